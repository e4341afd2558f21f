#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Changes to the environment a program starts with: each name is set to its
// value, or unset where there is none.
using ChildEnvironment = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct ChildSetup {
    ChildEnvironment environment;
    int errorFd = -1;  // when not -1, the program's stderr
};

// A program the test started. It never outlives the test: the destructor kills
// and reaps it if it is still running, and the kernel kills it should the test
// process die first (a crash, or CTest's timeout).
class ChildProcess {
public:
    // inheritedFd, when not -1, stays open in the program (Xvfb's -displayfd).
    explicit ChildProcess(const std::vector<std::string>& argv, int inheritedFd = -1);
    ChildProcess(const std::vector<std::string>& argv, const ChildSetup& setup);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool isRunning();
    // The wait status, or nothing if the program still runs at the timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    void kill();
    void sendSignal(int signal);

private:
    void start(const std::vector<std::string>& argv, int inheritedFd, const ChildSetup& setup);

    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a short helper program to its end; false if it failed or did not end
// within the timeout.
inline constexpr std::chrono::seconds kHelperTimeout{10};
bool runToCompletion(const std::vector<std::string>& argv, std::chrono::milliseconds timeout = kHelperTimeout);

// "exit code 0", "killed by signal 9", ...
std::string describeWaitStatus(int status);
