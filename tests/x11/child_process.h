#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program the test started. It never outlives the test: the destructor kills
// and reaps it if it is still running, and the kernel kills it should the test
// process die first (a crash, or CTest's timeout).
class ChildProcess {
public:
    // inheritedFd, when not -1, stays open in the program (Xvfb's -displayfd).
    explicit ChildProcess(const std::vector<std::string>& argv, int inheritedFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool isRunning();
    // The wait status, or nothing if the program still runs at the timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    void kill();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a short helper program to its end; false if it failed or hung.
bool runToCompletion(const std::vector<std::string>& argv);

// "exit code 0", "killed by signal 9", ...
std::string describeWaitStatus(int status);
