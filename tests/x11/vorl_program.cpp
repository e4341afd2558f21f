#include "vorl_program.h"

#include <thread>

namespace {

constexpr std::chrono::milliseconds kRepaintPoll{20};
constexpr std::chrono::seconds kCloseTimeout{5};
// A spot of bare window, away from every control, for the pointer to rest
// on: a hovered box looks different, and without a window manager the
// keyboard may follow the pointer.
constexpr int kRestX = 6;
constexpr int kRestY = 6;
// A click as a person makes it: the pointer comes to rest, then the button
// stays down a moment. Under Wine a press sent the instant the pointer
// arrives, and let go 12 ms later (xdotool's own click), never reaches the
// window. Well below the first beat, after which a held step button repeats.
constexpr char kClickPause[] = "0.05";  // seconds, before the press and before the release

// xdotool ends with XCloseDisplay, which waits for the server to have
// carried out every request: once it has returned, its input is in the
// server's event queue. (Its own --sync hangs when the pointer already
// stands where it is sent.)
bool xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), XDOTOOL_PROGRAM);
    return runToCompletion(arguments);
}

}  // namespace

VorlProgram::VorlProgram(XClient& x, const ProgramLaunch& launch)
    : x_(x), process_(launch.command, launch.setup), responseTimeout_(launch.responseTimeout) {
    window_ = x_.waitForWindow("Vorl", launch.startTimeout);
    if (window_) {
        geometry_ = x_.geometry(*window_);
        x_.giveFocus(*window_);
        restPointer();
    }
}

VorlProgram::~VorlProgram() {
    if (window_ && process_.isRunning()) {
        x_.askToClose(*window_);
        process_.waitForExit(kCloseTimeout);
    }
}

bool VorlProgram::click(int x, int y) {
    return xdotool({"mousemove", std::to_string(geometry_.x + x), std::to_string(geometry_.y + y), "sleep", kClickPause,
                    "mousedown", "1", "sleep", kClickPause, "mouseup", "1"});
}

bool VorlProgram::press(int x, int y) {
    return xdotool({"mousemove", std::to_string(geometry_.x + x), std::to_string(geometry_.y + y), "sleep", kClickPause,
                    "mousedown", "1"});
}

bool VorlProgram::move(int x, int y) {
    return xdotool({"mousemove", std::to_string(geometry_.x + x), std::to_string(geometry_.y + y)});
}

bool VorlProgram::release() {
    return xdotool({"mouseup", "1"});
}

bool VorlProgram::type(const std::string& text) {
    return xdotool({"type", text});
}

bool VorlProgram::keys(const std::string& names) {
    return xdotool({"key", names});
}

std::optional<std::string> VorlProgram::fieldText() {
    x_.clearClipboard();
    if (!xdotool({"key", "ctrl+a", "ctrl+c"})) {
        return std::nullopt;
    }
    return x_.readClipboard(responseTimeout_);
}

SwitchPicture VorlProgram::settledPicture(const SwitchPicture& expected) {
    restPointer();
    return readSwitchPicture(
        imageOnceShown([&](const WindowImage& image) { return readSwitchPicture(image) == expected; }));
}

WindowImage VorlProgram::imageOnceShown(const std::function<bool(const WindowImage&)>& shown) {
    const auto deadline = std::chrono::steady_clock::now() + responseTimeout_;
    WindowImage image = x_.grab(*window_);
    while (!shown(image) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kRepaintPoll);
        image = x_.grab(*window_);
    }
    return image;
}

void VorlProgram::restPointer() {
    xdotool({"mousemove", std::to_string(geometry_.x + kRestX), std::to_string(geometry_.y + kRestY)});
}
