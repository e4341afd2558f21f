#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>

// A plain window of another program, as the user would drag text onto: the
// test's own, on a connection of its own. It takes text dropped on it over
// XDND with the action the source proposes, as most programs do, and counts
// the mouse presses that reach it.
class DropWindow {
public:
    DropWindow(int x, int y, int width, int height);  // returns once the window is viewable
    ~DropWindow();
    DropWindow(const DropWindow&) = delete;
    DropWindow& operator=(const DropWindow&) = delete;

    // Each of these answers the drag source while it waits, and is false,
    // or empty, if the timeout passes first.
    bool waitForDragOver(std::chrono::milliseconds timeout);
    std::optional<std::string> waitForDrop(std::chrono::milliseconds timeout);
    bool waitForPress(std::chrono::milliseconds timeout);

    // Answers the drag source for a while, as a person lingers over a target.
    void serveFor(std::chrono::milliseconds time);

private:
    template <class Done>
    bool serveUntil(std::chrono::milliseconds timeout, Done done);
    void handle(const XEvent& event);
    void answerPosition(const XClientMessageEvent& message);
    void fetchDrop(const XClientMessageEvent& message);
    void finishDrop();
    void sendToSource(Atom type, std::initializer_list<long> rest);
    Atom atom(const char* name) const;

    Display* display_ = nullptr;
    Window window_ = 0;
    Window source_ = 0;
    Atom action_ = 0;
    int positions_ = 0;
    int presses_ = 0;
    std::optional<std::string> dropped_;
};
