#include "virtual_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>

namespace {

constexpr std::chrono::seconds kStartTimeout{15};

// Xvfb writes its display number to the -displayfd pipe once it is ready, and
// the pipe closes without a number if it gives up.
std::string readDisplayNumber(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    std::string number;
    while (number.empty() || number.back() != '\n') {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            throw std::runtime_error("Xvfb did not report a display in time");
        }
        char buffer[16];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0) {
            throw std::runtime_error("Xvfb ended without reporting a display");
        }
        number.append(buffer, static_cast<std::size_t>(count));
    }
    number.pop_back();
    return number;
}

}  // namespace

VirtualScreen::VirtualScreen(WhenEmpty whenEmpty) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    std::vector<std::string> command{XVFB_PROGRAM, "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen,
                                     "-nolisten",  "tcp"};
    if (whenEmpty == WhenEmpty::keepState) {
        command.emplace_back("-noreset");
    }
    server_ = std::make_unique<ChildProcess>(command, pipeFds[1]);
    close(pipeFds[1]);
    try {
        const std::string number = readDisplayNumber(pipeFds[0]);
        displayName_.push_back(':');
        displayName_.append(number);
    } catch (...) {
        close(pipeFds[0]);
        throw;
    }
    close(pipeFds[0]);
}

void VirtualScreen::stop() {
    server_->sendSignal(SIGSTOP);
}

void VirtualScreen::resume() {
    server_->sendSignal(SIGCONT);
}
