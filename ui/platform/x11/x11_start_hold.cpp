#include "x11_start_hold.h"

#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vorl::ui {
namespace {

using Clock = std::chrono::steady_clock;

xcb_connection_t* held = nullptr;

// A reset is over in a few milliseconds on an idle server and in tens on a
// busy one. A display with no server behind it fails each try at once, so its
// report is delayed by no more than these pauses together.
constexpr std::chrono::milliseconds kPausesBetweenTries[] = {
    std::chrono::milliseconds(5), std::chrono::milliseconds(20), std::chrono::milliseconds(50),
    std::chrono::milliseconds(100)};

// A reset drops a connection within milliseconds, even on a loaded machine.
// A failure that took longer came from the network (a failed name lookup,
// the kernel giving up on a host): trying again would only wait as long again.
constexpr std::chrono::seconds kFailedAtOnce{1};

// xcb_connect has no time limit of its own: a host that never answers holds it
// for the kernel's connect timeout (about two minutes), and a server that
// takes the connection and never replies holds it for good, as it would hold
// Qt's connection after it. A server that lives answers in milliseconds, one
// started on demand (Xwayland) in about a second; this leaves room for a slow
// machine or link.
constexpr std::chrono::seconds kAnswerDeadline{5};

xcb_connection_t* connectOnce() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        return connection;
    }
    xcb_disconnect(connection);
    return nullptr;
}

struct Attempt {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    xcb_connection_t* connection = nullptr;
};

// The connection, or a null one when the try failed; nothing when the server
// had not answered by the deadline. That try is left to itself: the program
// ends without waiting for it. `meanwhile` runs while the server answers.
std::optional<xcb_connection_t*> connectBefore(Clock::time_point deadline, const std::function<void()>& meanwhile) {
    auto attempt = std::make_shared<Attempt>();
    std::thread([attempt] {
        xcb_connection_t* connection = connectOnce();
        const std::lock_guard lock(attempt->mutex);
        attempt->connection = connection;
        attempt->done = true;
        attempt->finished.notify_one();
    }).detach();
    if (meanwhile) {
        meanwhile();
    }
    std::unique_lock lock(attempt->mutex);
    if (!attempt->finished.wait_until(lock, deadline, [&attempt] { return attempt->done; })) {
        return std::nullopt;
    }
    return attempt->connection;
}

}  // namespace

bool holdX11DisplayThroughStart(const std::function<void()>& meanwhile) {
    const Clock::time_point deadline = Clock::now() + kAnswerDeadline;
    for (std::size_t tries = 0;; ++tries) {
        const Clock::time_point start = Clock::now();
        const std::optional<xcb_connection_t*> connection =
            connectBefore(deadline, tries == 0 ? meanwhile : std::function<void()>());
        if (!connection) {
            return false;
        }
        held = *connection;
        const bool failedAtOnce = Clock::now() - start < kFailedAtOnce;
        if (held != nullptr || !failedAtOnce || tries == std::size(kPausesBetweenTries)) {
            return true;
        }
        std::this_thread::sleep_for(kPausesBetweenTries[tries]);
    }
}

void releaseX11DisplayHold() {
    if (held != nullptr) {
        xcb_disconnect(held);
        held = nullptr;
    }
}

}  // namespace vorl::ui
