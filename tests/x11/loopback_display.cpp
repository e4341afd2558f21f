#include "loopback_display.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

constexpr int kFirstX11Port = 6000;
constexpr int kFirstDisplayTried = 100;
constexpr int kLastDisplayTried = 999;

}  // namespace

LoopbackDisplay::LoopbackDisplay(Answer answer) {
    // Display 100 means port 6100; if that is taken, bind or listen fails and 101 is tried, until
    // displayName_ is set.
    for (int display = kFirstDisplayTried; display <= kLastDisplayTried && displayName_.empty(); ++display) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener_ < 0) {
            throw std::runtime_error("no socket");
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(kFirstX11Port + display));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            listen(listener_, SOMAXCONN) == 0) {
            displayName_ = "127.0.0.1:" + std::to_string(display);
        } else {
            close(listener_);
            listener_ = -1;
        }
    }
    if (displayName_.empty()) {
        throw std::runtime_error("no free X11 port on 127.0.0.1");
    }
    if (answer == Answer::dropsTheConnection) {
        dropper_ = std::thread(&LoopbackDisplay::dropConnections, this);
    }
}

LoopbackDisplay::~LoopbackDisplay() {
    stopping_ = true;
    if (dropper_.joinable()) {
        dropper_.join();
    }
    close(listener_);
}

void LoopbackDisplay::dropConnections() {
    constexpr int kLookAgainMs = 10;
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // Waits at most 10 ms at a time, since a blocking accept would not notice stopping_.
        if (poll(&waiting, 1, kLookAgainMs) > 0) {
            const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                close(connection);
                ++dropped_;
            }
        }
    }
}
