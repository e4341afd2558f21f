/*
 * Watches for a program's window through sway's IPC socket. Each begin() opens a fresh connection
 * and subscribes to window events on it; awaitMap() then reads messages from that same connection
 * until one reports a new window owned by the wanted process. SwayIpc frames the messages and
 * bounds each read by a deadline, and SwayMapWatch keeps the connection between the two calls, so
 * begin() has to succeed before awaitMap() is called.
 */
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <utility>

#include "map_watch.h"

namespace {

using Clock = MapWatch::Clock;

// sway's IPC: a magic string, the payload's length and the message type,
// then the payload. Events are the types with the high bit set.
constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr auto kReplyTimeout = std::chrono::seconds(20);
constexpr std::uint32_t kSubscribe = 2;
constexpr std::uint32_t kWindowEvent = 0x80000003;

struct Message {
    std::uint32_t type = 0;
    std::string payload;
};

class SwayIpc {
public:
    // A failed socket() or connect() leaves fd_ at -1 rather than throwing; send() then returns
    // false, which is how begin() learns of it.
    explicit SwayIpc(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts zeroed and the last byte is never copied into, so the path stays
        // terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        if (fd_ >= 0 && connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~SwayIpc() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    // The descriptor has one owner: a copy would close it a second time.
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    // Length and type go out in the machine's own byte order. The subscription's payload has 10
    // bytes, so its message is 6 + 4 + 4 + 10 = 24 bytes long.
    bool send(std::uint32_t type, const std::string& payload) {
        std::string message(kMagic, sizeof(kMagic));
        const auto length = static_cast<std::uint32_t>(payload.size());
        message.append(reinterpret_cast<const char*>(&length), sizeof(length));
        message.append(reinterpret_cast<const char*>(&type), sizeof(type));
        message += payload;
        return fd_ >= 0 && write(fd_, message.data(), message.size()) == static_cast<ssize_t>(message.size());
    }

    // The next message, or nothing at the deadline.
    std::optional<Message> receive(Clock::time_point deadline) {
        char header[sizeof(kMagic) + 2 * sizeof(std::uint32_t)];
        if (!readFully(header, sizeof(header), deadline)) {
            return std::nullopt;
        }
        std::uint32_t length = 0;
        Message message;
        std::memcpy(&length, header + sizeof(kMagic), sizeof(length));
        std::memcpy(&message.type, header + sizeof(kMagic) + sizeof(length), sizeof(message.type));
        message.payload.resize(length);
        if (!readFully(message.payload.data(), length, deadline)) {
            return std::nullopt;
        }
        return message;
    }

private:
    // A stream socket may hand over a message in pieces, so this reads on until size bytes are
    // there. The wait is recomputed each round, so many small pieces cannot stretch the deadline;
    // less than a millisecond left counts as expired. A size of 0 succeeds at once, which lets an
    // empty payload through.
    bool readFully(char* into, std::size_t size, Clock::time_point deadline) {
        std::size_t done = 0;
        while (done < size) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd connection{fd_, POLLIN, 0};
            if (left.count() <= 0 || poll(&connection, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            const ssize_t got = read(fd_, into + done, size - done);
            if (got <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

    int fd_;
};

// A window event's payload names the change and the window, whose process
// comes first among the numbers named pid.
bool mapsWindowOf(const std::string& payload, pid_t pid) {
    // Static, so that the patterns are compiled once and not for each event.
    static const std::regex change(R"re("change"\s*:\s*"new")re");
    static const std::regex owner(R"re("pid"\s*:\s*(\d+))re");
    std::smatch match;
    return std::regex_search(payload, change) && std::regex_search(payload, match, owner) &&
           std::stol(match[1].str()) == pid;
}

class SwayMapWatch : public MapWatch {
public:
    explicit SwayMapWatch(std::string socket) : socket_(std::move(socket)) {}

    bool begin() override {
        // Replacing the connection drops events still queued from an earlier program.
        ipc_ = std::make_unique<SwayIpc>(socket_);
        const Clock::time_point subscribed = Clock::now();
        // Waiting for the reply ensures sway has handled the request before the caller starts its
        // program.
        return ipc_->send(kSubscribe, R"(["window"])") && ipc_->receive(subscribed + kReplyTimeout);
    }

    std::optional<Clock::time_point> awaitMap(pid_t pid, Clock::time_point deadline) override {
        // Other windows' events are skipped under the same deadline. A closed connection ends the
        // loop early, with the same empty result as a timeout.
        while (const std::optional<Message> message = ipc_->receive(deadline)) {
            if (message->type == kWindowEvent && mapsWindowOf(message->payload, pid)) {
                // The moment the event was read, not a time taken from the event.
                return Clock::now();
            }
        }
        return std::nullopt;
    }

private:
    std::string socket_;
    std::unique_ptr<SwayIpc> ipc_;
};

}  // namespace

std::unique_ptr<MapWatch> watchSwayMaps(const std::string& swaySocket) {
    return std::make_unique<SwayMapWatch>(swaySocket);
}
