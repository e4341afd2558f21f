// GoogleTest first: Xlib defines None and Bool as macros, which break its headers.
#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "error_output.h"
#include "virtual_screen.h"
#include "vorl_program.h"
#include "x_client.h"

// The program started again and again on one X server that no other client
// holds, the way a desktop session or a test harness starts it: such a server
// resets each time its last client leaves, and a start must not be lost to that.
namespace {

using std::chrono::milliseconds;

constexpr std::chrono::seconds kEndTimeout{10};
constexpr milliseconds kLookAgain{10};

// The test looks through connections of a moment only: one held open would
// keep the server from ever resetting.
std::optional<Window> shownWindow(const std::string& display, milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        try {
            XClient x(display.c_str());
            if (const std::optional<Window> window = x.waitForWindow("Vorl", milliseconds(0))) {
                return window;
            }
        } catch (const std::runtime_error&) {
            // The server dropped the test's own connection as it reset.
        }
        std::this_thread::sleep_for(kLookAgain);
    }
    return std::nullopt;
}

bool askToClose(const std::string& display, Window window) {
    try {
        XClient x(display.c_str());
        x.askToClose(window);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// What each thread of the process is doing: the number of the system call it
// waits in, or nothing while it runs; none for a process that has ended.
// Nothing at all where the kernel does not let the test read it.
std::optional<std::vector<std::optional<long>>> threadSyscalls(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    std::vector<std::optional<long>> syscalls;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream file(task.path() / "syscall");
        std::string first;
        if (!(file >> first)) {
            if (!std::filesystem::exists(task.path())) {
                continue;  // the thread ended as it was read
            }
            return std::nullopt;
        }
        std::optional<long> number;
        if (first != "running") {
            number = std::stol(first);
        }
        syscalls.push_back(number);
    }
    return syscalls;
}

// Whether a thread of the process waits in poll(), as it does for the X
// server's answer to its first request.
bool waitsInPoll(const std::vector<std::optional<long>>& syscalls) {
    return std::any_of(syscalls.begin(), syscalls.end(), [](const std::optional<long>& number) {
#ifdef SYS_poll
        if (number == SYS_poll) {
            return true;
        }
#endif
        return number == SYS_ppoll;
    });
}

struct Start {
    std::unique_ptr<ErrorOutput> errors = std::make_unique<ErrorOutput>();
    std::unique_ptr<ChildProcess> process;
};

Start startProgram(const std::string& display) {
    Start start;
    ProgramLaunch launch = programLaunch();
    launch.setup.environment.emplace_back("DISPLAY", display);
    launch.setup.errorFd = start.errors->fd();
    start.process = std::make_unique<ChildProcess>(launch.command, launch.setup);
    return start;
}

// Two in three starts are closed as a user closes the window, the rest ended
// as a session ends its programs; either way the next start follows at once,
// while the server may still be taking leave of the last one. A start lost one
// time in fifteen survives this many in a row with a chance of 1.6 %.
TEST(RepeatedStarts, EveryStartInARowShowsItsWindow) {
    constexpr int kStarts = 60;
    VirtualScreen screen(VirtualScreen::WhenEmpty::reset);
    const std::string display = screen.displayName();
    Start previous;
    for (int number = 1; number <= kStarts; ++number) {
        Start current = startProgram(display);
        if (previous.process) {
            ASSERT_TRUE(previous.process->waitForExit(kEndTimeout)) << "start " << number - 1 << " did not end";
        }
        const std::optional<Window> window = shownWindow(display, programLaunch().startTimeout);
        ASSERT_TRUE(window) << "start " << number << " of " << kStarts << " showed no window; it said: \""
                            << current.errors->text() << "\"";
        if (number % 3 != 0) {
            ASSERT_TRUE(askToClose(display, *window));
        } else {
            current.process->sendSignal(SIGTERM);
        }
        previous = std::move(current);
    }
}

// The race made certain: the server is stopped while the last client ends and
// the next start sends its first request, so that it learns of both at once.
TEST(RepeatedStarts, AStartSurvivesTheResetOfAServerItReachedFirst) {
    VirtualScreen screen(VirtualScreen::WhenEmpty::reset);
    const std::string display = screen.displayName();
    Start previous = startProgram(display);
    ASSERT_TRUE(shownWindow(display, programLaunch().startTimeout)) << previous.errors->text();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        screen.stop();
        previous.process->sendSignal(SIGTERM);
        const std::optional<int> status = previous.process->waitForExit(kEndTimeout);
        Start next = startProgram(display);
        const auto deadline = std::chrono::steady_clock::now() + programLaunch().startTimeout;
        std::optional<std::vector<std::optional<long>>> syscalls;
        while ((syscalls = threadSyscalls(next.process->pid())) && !waitsInPoll(*syscalls) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kLookAgain);
        }
        screen.resume();
        if (!syscalls) {
            GTEST_SKIP() << "/proc/PID/task/TID/syscall cannot be read here, so the race cannot be forced";
        }
        ASSERT_TRUE(waitsInPoll(*syscalls)) << "the start never waited for the stopped server";
        ASSERT_TRUE(status) << "the last start did not end";
        ASSERT_TRUE(shownWindow(display, programLaunch().startTimeout))
            << "no window; the program said: \"" << next.errors->text() << "\"";
        previous = std::move(next);
    }
}

}  // namespace
