// GoogleTest first: Xlib defines None and Bool as macros, which break its headers.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "child_process.h"
#include "vorl_program.h"
#include "x11_session.h"

// The input-method plugin Qt loads on X11 costs the start a library and
// brings nothing to a window that takes no composed text; a user who names
// one still gets it.
namespace {

// The plugin's file as the program's memory map names it, or nothing.
std::optional<std::string> loadedInputMethodPlugin(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t folder = line.find("/platforminputcontexts/");
        if (folder != std::string::npos) {
            return line.substr(line.rfind('/') + 1);
        }
    }
    return std::nullopt;
}

struct SessionCase {
    const char* what;
    ChildEnvironment environment;
    // A part of the plugin's file name, or nothing for no plugin.
    std::optional<std::string> plugin;
};

TEST(InputMethod, OnX11NoneIsLoadedUnlessTheUserNamesOne) {
    XClient* x = X11Session::client();
    ASSERT_NE(x, nullptr) << "no X server";
    const ChildEnvironment x11Session{{"QT_IM_MODULE", std::nullopt},
                                      {"QT_QPA_PLATFORM", std::nullopt},
                                      {"WAYLAND_DISPLAY", std::nullopt},
                                      {"XDG_SESSION_TYPE", "x11"}};
    auto with = [&x11Session](ChildEnvironment changes) {
        ChildEnvironment environment = x11Session;
        environment.insert(environment.end(), changes.begin(), changes.end());
        return environment;
    };
    const SessionCase cases[] = {
        {"an X11 session", x11Session, std::nullopt},
        {"the user's own input method", with({{"QT_IM_MODULE", "compose"}}), "compose"},
        {"X11 by name, a Wayland display announced",
         with({{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "vorl-none"}}), std::nullopt},
        {"X11 by name in a Wayland session", with({{"QT_QPA_PLATFORM", "xcb"}, {"XDG_SESSION_TYPE", "wayland"}}),
         std::nullopt},
    };
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramLaunch launch = programLaunch();
        launch.setup.environment = c.environment;
        VorlProgram program(*x, launch);
        ASSERT_TRUE(program.window()) << "no window";
        const std::optional<std::string> plugin = loadedInputMethodPlugin(program.process().pid());
        if (c.plugin) {
            ASSERT_TRUE(plugin) << "no input-method plugin loaded";
            EXPECT_NE(plugin->find(*c.plugin), std::string::npos) << *plugin;
        } else {
            EXPECT_EQ(plugin, std::nullopt);
        }
    }
}

}  // namespace
