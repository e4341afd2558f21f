#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "switch_picture.h"
#include "x_client.h"

// How the program under test is started, and how long its window may take to
// show: each test program that links this says which program it drives.
struct ProgramLaunch {
    std::vector<std::string> command;
    ChildSetup setup;
    std::chrono::seconds startTimeout{20};
    // How long a change may take to show, in the window or on the clipboard.
    std::chrono::seconds responseTimeout{5};
};
ProgramLaunch programLaunch();

// The real program on the test's display, used the way a person uses it: key
// presses and clicks go through the X server (XTEST, by xdotool), and what the
// program shows is read back from the server, never from inside the program.
class VorlProgram {
public:
    explicit VorlProgram(XClient& x, const ProgramLaunch& launch = programLaunch());
    ~VorlProgram();  // closes the window, and kills the program if it hangs

    // Nothing when no window turned up in time.
    std::optional<Window> window() const { return window_; }
    ChildProcess& process() { return process_; }
    std::chrono::seconds responseTimeout() const { return responseTimeout_; }

    // Positions are in the window's client pixels.
    bool click(int x, int y);
    // The left button goes down here and stays down until release().
    bool press(int x, int y);
    bool move(int x, int y);  // after press(), a drag
    bool release();
    bool type(const std::string& text);
    bool keys(const std::string& names);  // xdotool key names, e.g. "ctrl+a"

    // Copies the field's text through the clipboard; the field must have the
    // keyboard focus.
    std::optional<std::string> fieldText();

    // The picture as soon as it equals the expected one, or as it last was
    // when it never does: the window repaints at its own pace.
    SwitchPicture settledPicture(const SwitchPicture& expected);
    // The window's pixels as soon as they show what `shown` looks for, or as
    // they last were when they never do.
    WindowImage imageOnceShown(const std::function<bool(const WindowImage&)>& shown);

private:
    void restPointer();

    XClient& x_;
    ChildProcess process_;
    std::optional<Window> window_;
    XRectangle geometry_{};
    std::chrono::seconds responseTimeout_;
};
