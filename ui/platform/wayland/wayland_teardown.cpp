/*
 * On Wayland it leaves through _Exit, which runs no destructors or exit handlers, so buffered
 * output is flushed first.
 */
#include "wayland_teardown.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace vorl::ui {

int endAfterEventLoop(int exitCode) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}

}  // namespace vorl::ui
