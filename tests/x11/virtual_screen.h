#pragma once

#include <memory>
#include <string>

#include "child_process.h"

// An Xvfb server of our own on a display number nobody else uses, so that the
// test neither needs nor disturbs a real screen.
class VirtualScreen {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 1024;

    // What the server does when its last client leaves: keep its state, or
    // reset, as an X server does by default (a session's, xvfb-run's).
    enum class WhenEmpty { keepState, reset };

    // Returns once the server accepts connections.
    explicit VirtualScreen(WhenEmpty whenEmpty = WhenEmpty::keepState);
    const std::string& displayName() const { return displayName_; }

    // A stopped server takes connections into its queue but handles nothing,
    // as a busy one may for a moment.
    void stop();
    void resume();

private:
    std::unique_ptr<ChildProcess> server_;
    std::string displayName_;
};
