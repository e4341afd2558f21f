#include "wayland_startup_probe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <regex>
#include <thread>

#include "process_probe.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTimeout = std::chrono::seconds(20);
constexpr auto kMemorySettle = std::chrono::seconds(1);

// sway's IPC: a magic string, the payload's length and the message type,
// then the payload. Events are the types with the high bit set.
constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::uint32_t kSubscribe = 2;
constexpr std::uint32_t kWindowEvent = 0x80000003;

struct Message {
    std::uint32_t type = 0;
    std::string payload;
};

class SwayIpc {
public:
    explicit SwayIpc(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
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
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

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
    static const std::regex change(R"re("change"\s*:\s*"new")re");
    static const std::regex owner(R"re("pid"\s*:\s*(\d+))re");
    std::smatch match;
    return std::regex_search(payload, change) && std::regex_search(payload, match, owner) &&
           std::stol(match[1].str()) == pid;
}

double millisSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

std::optional<StartupSample> probeWaylandStartup(const std::string& swaySocket, const ProbedProgram& program,
                                                 const std::string& smapsCopy) {
    SwayIpc ipc(swaySocket);
    const Clock::time_point subscribed = Clock::now();
    if (!ipc.send(kSubscribe, R"(["window"])") || !ipc.receive(subscribed + kTimeout)) {
        return std::nullopt;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawnQuietly(program.argv);
    if (pid < 0) {
        return std::nullopt;
    }
    const Clock::time_point deadline = start + kTimeout;
    std::optional<Clock::time_point> mapped;
    while (!mapped) {
        const std::optional<Message> message = ipc.receive(deadline);
        if (!message) {
            break;
        }
        if (message->type == kWindowEvent && mapsWindowOf(message->payload, pid)) {
            mapped = Clock::now();
        }
    }
    StartupSample sample;
    if (mapped) {
        sample.mapMs = sample.contentMs = millisSince(start, *mapped);
        std::this_thread::sleep_until(*mapped + kMemorySettle);
        const Memory memory = memoryOf(pid, smapsCopy);
        sample.rssMiB = memory.rssMiB;
        sample.pssMiB = memory.pssMiB;
    }
    sample.cpuMs = endProgram(pid);
    if (!mapped || sample.rssMiB <= 0) {
        return std::nullopt;
    }
    return sample;
}
