// GoogleTest first: Xlib defines None and Bool as macros, which break its headers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "child_process.h"
#include "error_output.h"
#include "loopback_display.h"
#include "virtual_screen.h"
#include "vorl_program.h"
#include "x11_session.h"

// How the program ends when it has no display, loses it, or is told to stop.
namespace {

constexpr std::chrono::seconds kEndTimeout{10};

// A display number that no server holds: neither its lock file nor its socket exists.
std::string displayWithoutServer() {
    for (int number = 190;; ++number) {
        const std::string n = std::to_string(number);
        if (!std::filesystem::exists("/tmp/.X" + n + "-lock") && !std::filesystem::exists("/tmp/.X11-unix/X" + n)) {
            return ":" + n;
        }
    }
}

// A private runtime directory, so that neither Qt nor libwayland complain of a missing one.
class RuntimeDirectory {
public:
    RuntimeDirectory() {
        char path[] = "/tmp/vorl-runtime-XXXXXX";
        path_ = mkdtemp(path);
    }
    ~RuntimeDirectory() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Polls until no viewable window of that name stands.
bool windowGone(XClient& x, const std::string& name) {
    const auto deadline = std::chrono::steady_clock::now() + kEndTimeout;
    while (x.waitForWindow(name, std::chrono::milliseconds(0))) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

struct StartCase {
    const char* what;
    ChildEnvironment environment;
    std::string line;
};

// No display of the session's, and none of its settings, reach the program.
ChildEnvironment bareEnvironment(const RuntimeDirectory& runtime) {
    return {{"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"QT_QPA_PLATFORM", std::nullopt},
            {"XDG_SESSION_TYPE", std::nullopt},
            {"XDG_RUNTIME_DIR", runtime.path()},
            // The lines in English, whatever the machine's language.
            {"LANGUAGE", std::nullopt},
            {"LC_ALL", std::nullopt},
            {"LC_MESSAGES", std::nullopt},
            {"LANG", std::nullopt}};
}

std::string cannotOpen(const std::string& display) {
    return "Vorl: cannot open display \"" + display + "\"\n";
}

TEST(ProgramEnding, WithoutAUsableDisplayItSaysWhichOnOneLineAndExitsWithOne) {
    const RuntimeDirectory runtime;
    const std::string absent = displayWithoutServer();
    const ChildEnvironment bare = bareEnvironment(runtime);
    auto with = [&bare](ChildEnvironment changes) {
        ChildEnvironment environment = bare;
        environment.insert(environment.end(), changes.begin(), changes.end());
        return environment;
    };
    const StartCase cases[] = {
        {"no display named", bare, "Vorl: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"a display without a server", with({{"DISPLAY", absent}}), "Vorl: cannot open display \"" + absent + "\""},
        {"an unknown Qt platform", with({{"DISPLAY", absent}, {"QT_QPA_PLATFORM", "nonexistent"}}),
         "Vorl: cannot start the Qt platform \"nonexistent\""},
        {"a Wayland display without a compositor",
         with({{"WAYLAND_DISPLAY", "vorl-none"}, {"QT_QPA_PLATFORM", "wayland"}}),
         "Vorl: cannot open Wayland display \"vorl-none\""},
        {"Wayland, then X11, neither there", with({{"WAYLAND_DISPLAY", "vorl-none"}, {"DISPLAY", absent}}),
         "Vorl: cannot open Wayland display \"vorl-none\" or open display \"" + absent + "\""},
        // Qt's X11 platform opens nothing without DISPLAY: it was not tried.
        {"Wayland without a compositor, no X display named", with({{"WAYLAND_DISPLAY", "vorl-none"}}),
         "Vorl: cannot open Wayland display \"vorl-none\""},
        {"X11 chosen, no X display named", with({{"WAYLAND_DISPLAY", "vorl-none"}, {"QT_QPA_PLATFORM", "xcb"}}),
         "Vorl: no X display: DISPLAY is not set"},
        // In the user's language where Vorl has it.
        {"no display named, in German", with({{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}}),
         "Vorl: keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"},
        {"a display without a server, in German",
         with({{"DISPLAY", absent}, {"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}}),
         "Vorl: Öffnen der Anzeige „" + absent + "“ fehlgeschlagen"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ErrorOutput errors;
        ChildProcess vorl({VORL_EXECUTABLE}, ChildSetup{c.environment, errors.fd()});
        const std::optional<int> status = vorl.waitForExit(kEndTimeout);
        ASSERT_TRUE(status) << "still running";
        EXPECT_EQ(describeWaitStatus(*status), "exit code 1");
        EXPECT_EQ(errors.text(), c.line + "\n");
    }
}

// The report a bug report asks for: Qt's own account of the failure, held back
// from users, above the program's one line.
TEST(ProgramEnding, TheStartReportShowsQtsReasonsAboveTheOneLine) {
    const RuntimeDirectory runtime;
    const std::string absent = displayWithoutServer();
    ChildEnvironment environment = bareEnvironment(runtime);
    environment.emplace_back("DISPLAY", absent);
    environment.emplace_back("QT_LOGGING_RULES", "vorl.start=true");
    const ErrorOutput errors;
    ChildProcess vorl({VORL_EXECUTABLE}, ChildSetup{environment, errors.fd()});
    const std::optional<int> status = vorl.waitForExit(kEndTimeout);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(describeWaitStatus(*status), "exit code 1");
    const std::string text = errors.text();
    const std::string line = cannotOpen(absent);
    ASSERT_TRUE(text.ends_with(line)) << text;
    const std::string above = text.substr(0, text.size() - line.size());
    // Qt names the display it could not reach, and says that it gave up.
    EXPECT_NE(above.find("display " + absent), std::string::npos) << text;
    EXPECT_NE(above.find("no Qt platform plugin could be initialized"), std::string::npos) << text;
}

// Neither xcb nor Qt puts a time limit on opening a display: a server that
// takes the connection and never answers would keep the start waiting for
// good. The bound is only far from that, and from the kernel's two minutes
// for a host that never answers.
TEST(ProgramEnding, ADisplayThatNeverAnswersIsGivenUpWithTheOneLine) {
    const RuntimeDirectory runtime;
    const LoopbackDisplay silent(LoopbackDisplay::Answer::never);
    ChildEnvironment environment = bareEnvironment(runtime);
    environment.emplace_back("DISPLAY", silent.displayName());
    const ErrorOutput errors;
    ChildProcess vorl({VORL_EXECUTABLE}, ChildSetup{environment, errors.fd()});
    const std::optional<int> status = vorl.waitForExit(programLaunch().startTimeout);
    ASSERT_TRUE(status) << "still waiting for a display that never answers";
    EXPECT_EQ(describeWaitStatus(*status), "exit code 1");
    EXPECT_EQ(errors.text(), cannotOpen(silent.displayName()));
}

// A server drops connections in their handshake while it resets, and answers
// again a moment later: a dropped connection is tried again before the start
// is given up.
TEST(ProgramEnding, ADroppedConnectionIsTriedAgainBeforeTheOneLine) {
    const RuntimeDirectory runtime;
    const LoopbackDisplay resetting(LoopbackDisplay::Answer::dropsTheConnection);
    ChildEnvironment environment = bareEnvironment(runtime);
    environment.emplace_back("DISPLAY", resetting.displayName());
    const ErrorOutput errors;
    ChildProcess vorl({VORL_EXECUTABLE}, ChildSetup{environment, errors.fd()});
    const std::optional<int> status = vorl.waitForExit(kEndTimeout);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(describeWaitStatus(*status), "exit code 1");
    EXPECT_EQ(errors.text(), cannotOpen(resetting.displayName()));
    // One try of the program's own and Qt's would make two.
    EXPECT_GT(resetting.connectionsDropped(), 2);
}

TEST(ProgramEnding, LosingTheDisplayEndsItWithOneLineAndStatusOne) {
    auto screen = std::make_unique<VirtualScreen>();
    const std::string display = screen->displayName();
    const RuntimeDirectory runtime;
    const ErrorOutput errors;
    ChildProcess vorl({VORL_EXECUTABLE},
                      ChildSetup{{{"DISPLAY", display}, {"XDG_RUNTIME_DIR", runtime.path()}}, errors.fd()});
    {
        XClient x(display.c_str());
        ASSERT_TRUE(x.waitForWindow("Vorl", programLaunch().startTimeout)) << "no window";
    }  // the test's own connection goes before the server does
    screen.reset();
    const std::optional<int> status = vorl.waitForExit(kEndTimeout);
    ASSERT_TRUE(status) << "still running after its X server ended";
    EXPECT_EQ(describeWaitStatus(*status), "exit code 1");
    // Qt may warn of a drawing request the dying server refused before it
    // sees the connection gone; the program's own word is the last.
    const std::string text = errors.text();
    const std::string line = "Vorl: lost the connection to display \"" + display + "\"\n";
    EXPECT_TRUE(text.ends_with(line)) << text;
    EXPECT_EQ(text.find("connection broke"), std::string::npos) << text;
}

TEST(ProgramEnding, TermIntAndHupEndItAtOnceWithoutACoreDump) {
    XClient* x = X11Session::client();
    ASSERT_NE(x, nullptr) << "no X server";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        VorlProgram program(*x);
        ASSERT_TRUE(program.window()) << "no window";
        program.process().sendSignal(signal);
        const std::optional<int> status = program.process().waitForExit(std::chrono::seconds(2));
        ASSERT_TRUE(status) << "still running 2 s after the signal";
        EXPECT_EQ(describeWaitStatus(*status), "killed by signal " + std::to_string(signal));
        EXPECT_FALSE(WCOREDUMP(*status));
        // The next run must not find this run's window still standing.
        ASSERT_TRUE(windowGone(*x, "Vorl"));
    }
}

}  // namespace
