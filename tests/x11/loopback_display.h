#pragma once

#include <atomic>
#include <string>
#include <thread>

// A TCP X display on 127.0.0.1 with no X server behind it, only a listening
// socket: one that takes connections into its queue and never answers, as a
// hung or unreachable server looks to a client, or one that drops every
// connection as soon as it comes, as a server in the middle of a reset does.
class LoopbackDisplay {
public:
    enum class Answer { never, dropsTheConnection };

    explicit LoopbackDisplay(Answer answer);
    ~LoopbackDisplay();
    LoopbackDisplay(const LoopbackDisplay&) = delete;
    LoopbackDisplay& operator=(const LoopbackDisplay&) = delete;

    // "127.0.0.1:N": the port is 6000 + N, as X11 counts.
    const std::string& displayName() const { return displayName_; }
    int connectionsDropped() const { return dropped_; }

private:
    void dropConnections();

    int listener_ = -1;
    std::string displayName_;
    std::atomic<int> dropped_{0};
    std::atomic<bool> stopping_{false};
    std::thread dropper_;
};
