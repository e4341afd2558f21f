#include "x11_start_hold.h"

#include <xcb/xcb.h>

#include <chrono>
#include <thread>

namespace vorl::ui {
namespace {

xcb_connection_t* held = nullptr;

// A reset is over in a few milliseconds on an idle server and in tens on a
// busy one. A display with no server behind it fails each try at once, so its
// report is delayed by no more than these pauses together.
constexpr std::chrono::milliseconds kPausesBetweenTries[] = {
    std::chrono::milliseconds(5), std::chrono::milliseconds(20), std::chrono::milliseconds(50),
    std::chrono::milliseconds(100)};

xcb_connection_t* connectOnce() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        return connection;
    }
    xcb_disconnect(connection);
    return nullptr;
}

}  // namespace

void holdX11DisplayThroughStart() {
    held = connectOnce();
    for (const std::chrono::milliseconds pause : kPausesBetweenTries) {
        if (held != nullptr) {
            return;
        }
        std::this_thread::sleep_for(pause);
        held = connectOnce();
    }
}

void releaseX11DisplayHold() {
    if (held != nullptr) {
        xcb_disconnect(held);
        held = nullptr;
    }
}

}  // namespace vorl::ui
