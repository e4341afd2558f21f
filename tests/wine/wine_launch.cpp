#include "wine_launch.h"

#include <chrono>
#include <optional>

#include "child_process.h"

namespace {

constexpr std::chrono::seconds kWineStartTimeout{VORL_WINE_START_SECONDS};
// Wine passes a copy on to the X clipboard on its own time, which on a busy
// machine has taken over 5 seconds.
constexpr std::chrono::seconds kWineResponseTimeout{15};

}  // namespace

// Wine passes the environment on, so Qt must not be told to use X11 itself: on
// Windows it finds its own platform.
ProgramLaunch programLaunchInPrefix(const std::string& prefix) {
    return {{VORL_RUN_UNDER_WINE, prefix, VORL_WINDOWS_EXECUTABLE},
            {{{"QT_QPA_PLATFORM", std::nullopt}}},
            kWineStartTimeout,
            kWineResponseTimeout};
}

ProgramLaunch programLaunch() {
    return programLaunchInPrefix(VORL_WINE_PREFIX);
}

bool runInPrefix(const std::string& prefix, const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{VORL_RUN_UNDER_WINE, prefix};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return runToCompletion(argv, kWineStartTimeout);
}
