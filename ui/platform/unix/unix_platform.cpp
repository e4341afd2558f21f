/*
 * Runs the Unix steps around Qt's application object: prepareSession before it is made,
 * sessionStarted once it is, endSession with the exit code. The first settles what Qt finds in the
 * environment, such as the bus address and whether it may draw title bars. The second goes by the
 * platform Qt really took, which may not be the one tried first.
 */
#include <QGuiApplication>

#include "compositor_title_bars.h"
#include "desktop_style.h"
#include "desktop_title_bar.h"
#include "frame_extents_watch.h"
#include "frame_watch.h"
#include "own_title_bar.h"
#include "platform.h"
#include "platform_start.h"
#include "portal_settings.h"
#include "session_bus.h"
#include "wayland_bell.h"
#include "wayland_teardown.h"
#include "wayland_windows.h"
#include "x11_input_method.h"
#include "x11_platform_plugin.h"
#include "x11_start_hold.h"

namespace vorl::ui {
namespace {

// The desktop's settings the window follows, asked of the portal before the
// window is made, so that an answer that comes at once is in before its
// first frame; nothing is asked where nothing would follow them.
void followDesktopSettings(bool ownTitleBar) {
    QStringList namespaces;
    if (!lookChosenForQt()) {
        namespaces << QStringLiteral("org.freedesktop.appearance");
    }
    if (ownTitleBar) {
        namespaces << QString::fromLatin1(kTitleBarNamespace);
    }
    if (namespaces.isEmpty()) {
        return;
    }
    auto* settings = new PortalSettings(namespaces, qApp);
    followDesktopStyle(*settings);
    if (ownTitleBar) {
        // The signal does not say which setting changed, so the title bar is worked out anew each
        // time.
        QObject::connect(settings, &PortalSettings::changed, settings,
                         [settings] { followDesktopTitleBars(desktopTitleBar(*settings)); });
    }
}

}  // namespace

void prepareSession(const WindowFacts& window) {
    declineToLaunchASessionBus();
    // May wait for the compositor's answer, which is kept for sessionStarted.
    if (waylandIsTriedFirst()) {
        chooseTitleBarDrawer({window.appId, window.clientWidth, window.clientHeight});
    }
    watchPlatformStart();
    if (x11IsTriedFirst()) {
        declineInputMethodPlugin();
        if (!holdX11DisplayThroughStart(&loadQtX11PlatformPlugin)) {
            endAsAFailedStart();
        }
    }
}

void sessionStarted() {
    releaseX11DisplayHold();
    platformStarted();
    const QString platform = QGuiApplication::platformName();
    bool ownTitleBar = false;
    if (platform == QLatin1String("xcb")) {
        installFrameWatchMaker(&watchX11FrameExtents);
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        installWaylandBell();
        watchWaylandWindows();
        // Where Wayland was not tried first, the compositor was not asked and the drawer is still
        // Qt, so this is false.
        ownTitleBar = titleBarDrawer() == TitleBarDrawer::Vorl;
        if (ownTitleBar) {
            drawOwnTitleBars();
        }
    }
    followDesktopSettings(ownTitleBar);
}

int endSession(int exitCode) {
    return endAfterEventLoop(exitCode);
}

}  // namespace vorl::ui
