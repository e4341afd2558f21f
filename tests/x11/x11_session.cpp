#include "x11_session.h"

#include <sys/wait.h>

#include <cstdlib>
#include <exception>

namespace {

XClient* current = nullptr;

}  // namespace

void X11Session::SetUp() {
    try {
        screen_ = std::make_unique<VirtualScreen>();
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
    setenv("DISPLAY", screen_->displayName().c_str(), 1);
    // Whatever desktop the test was started from, the program must use ours.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    try {
        client_ = std::make_unique<XClient>();
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
    current = client_.get();
}

void X11Session::TearDown() {
    current = nullptr;
    client_.reset();
    screen_.reset();
    // Every program the test started, Xvfb last, has ended and been reaped.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a program started by the test is still running";
}

XClient* X11Session::client() {
    return current;
}
