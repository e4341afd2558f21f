#include <QGuiApplication>

#include "compositor_title_bars.h"
#include "frame_extents_watch.h"
#include "frame_watch.h"
#include "own_title_bar.h"
#include "platform.h"
#include "platform_start.h"
#include "session_bus.h"
#include "wayland_bell.h"
#include "wayland_teardown.h"
#include "wayland_windows.h"
#include "x11_input_method.h"
#include "x11_start_hold.h"

namespace vorl::ui {

void prepareSession() {
    declineToLaunchASessionBus();
    if (waylandIsTriedFirst()) {
        chooseTitleBarDrawer();
    }
    watchPlatformStart();
    if (x11IsTriedFirst()) {
        declineInputMethodPlugin();
        if (!holdX11DisplayThroughStart()) {
            endAsAFailedStart();
        }
    }
}

void sessionStarted() {
    releaseX11DisplayHold();
    platformStarted();
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        installFrameWatchMaker(&watchX11FrameExtents);
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        installWaylandBell();
        watchWaylandWindows();
        if (titleBarDrawer() == TitleBarDrawer::Vorl) {
            drawOwnTitleBars();
        }
    }
}

int endSession(int exitCode) {
    return endAfterEventLoop(exitCode);
}

}  // namespace vorl::ui
