#include "vorl_program.h"

// The Windows program under Wine, in a Wine prefix of the test's own. Wine
// passes the environment on, so Qt must not be told to use X11 itself: on
// Windows it finds its own platform.
ProgramLaunch programLaunch() {
    return {{VORL_RUN_UNDER_WINE, VORL_WINE_PREFIX, VORL_WINDOWS_EXECUTABLE},
            {{{"QT_QPA_PLATFORM", std::nullopt}}},
            // Wine starts a program in seconds, and a fresh prefix in tens.
            std::chrono::seconds(120)};
}
