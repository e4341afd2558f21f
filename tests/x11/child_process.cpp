/*
 * Starts a program with fork and execve, follows it with waitpid and ends it with SIGKILL. Both
 * constructors go through start(), which leaves the child's pid in pid_; waitForExit(),
 * sendSignal() and kill() then ask isRunning() before they act. Once the child is reaped its wait
 * status stays in status_, and from then on pid_ may belong to another process, so it must not be
 * signalled or waited for again.
 */
#include "child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

// Inherited entries named in changes are dropped before the new values are appended: with
// DISPLAY=:0 inherited, a change to ":5" leaves only DISPLAY=:5. A name listed first as unset and
// later with a value ends up set.
std::vector<std::string> changedEnvironment(const ChildEnvironment& changes) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        const bool changed =
            std::any_of(changes.begin(), changes.end(), [&name](const auto& change) { return change.first == name; });
        if (!changed) {
            environment.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            environment.push_back(name + "=" + *value);
        }
    }
    return environment;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, int inheritedFd) {
    start(argv, inheritedFd, {});
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ChildSetup& setup) {
    start(argv, -1, setup);
}

void ChildProcess::start(const std::vector<std::string>& argv, int inheritedFd, const ChildSetup& setup) {
    // Everything the child touches is prepared before fork: between fork and
    // exec only async-signal-safe calls are allowed.
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    // envp points into these strings, so they must stay alive and unchanged until execve.
    const std::vector<std::string> environment = changedEnvironment(setup.environment);
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    const pid_t parent = getpid();

    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(127);  // the test died before the line above took effect
        }
        // CI runs without a terminal on stdin; so does every program we start.
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
        }
        if (inheritedFd >= 0) {
            // Clears close-on-exec in the child alone, so the parent's descriptor keeps its flag.
            fcntl(inheritedFd, F_SETFD, 0);
        }
        if (setup.errorFd >= 0) {
            dup2(setup.errorFd, STDERR_FILENO);
        }
        // As from a terminal, whatever the test's own parent ignores or blocks:
        // a shell's background job, as CI may be, ignores SIGINT.
        for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE}) {
            ::signal(signal, SIG_DFL);
        }
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // No PATH search takes place, so argv must begin with a path. execve returns only on
        // failure, and _exit then skips the exit handlers and stdio buffers copied from the test.
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    kill();
}

bool ChildProcess::isRunning() {
    if (status_) {
        return false;
    }
    int status = 0;
    // waitpid gives 0 while the child runs. Once it gives the pid the child is reaped and the
    // status cannot be fetched again.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
    }
    return !status_;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The child is checked before the clock, so a zero timeout still notices one that has ended.
    while (isRunning() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPollInterval);
    }
    return status_;
}

void ChildProcess::kill() {
    if (isRunning()) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = status;
    }
}

// A child that ends just after the check stays unreaped and keeps its pid, so the signal cannot
// reach a stranger.
void ChildProcess::sendSignal(int signal) {
    if (isRunning()) {
        ::kill(pid_, signal);
    }
}

bool runToCompletion(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) {
    // If the timeout passes, the destructor kills the helper on return.
    ChildProcess helper(argv);
    const std::optional<int> status = helper.waitForExit(timeout);
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

// Takes the raw status from waitpid, not an exit code: on Linux 256 reads as "exit code 1" and 9
// as "killed by signal 9".
std::string describeWaitStatus(int status) {
    if (WIFEXITED(status)) {
        return "exit code " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status));
    }
    return "wait status " + std::to_string(status);
}
