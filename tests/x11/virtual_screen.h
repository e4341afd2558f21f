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

    VirtualScreen();  // returns once the server accepts connections
    const std::string& displayName() const { return displayName_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string displayName_;
};
