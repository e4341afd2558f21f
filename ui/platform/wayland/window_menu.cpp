#include "window_menu.h"

#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>

#include "latest_press.h"
#include "wayland_client_library.h"
#include "xdg-shell-client-protocol.h"

namespace vorl::ui {

void openCompositorWindowMenu(QWidget* window, const QPoint& at) {
    QWindow* handle = window->windowHandle();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    const WaylandClientLibrary* client = waylandClientLibrary();
    const std::optional<LatestPress> press = latestPress();
    if (handle == nullptr || handle->handle() == nullptr || native == nullptr || client == nullptr || !press) {
        return;
    }
    auto* toplevel = static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", handle));
    if (toplevel == nullptr) {
        return;
    }
    // The compositor's units for the window, which Qt's own scale factor
    // (QT_SCALE_FACTOR) sets apart from Qt's.
    const double toCompositor = double(handle->handle()->geometry().width()) / handle->width();
    const QPoint place = (QPointF(at) * toCompositor).toPoint();
    client->marshalFlags(toplevel, XDG_TOPLEVEL_SHOW_WINDOW_MENU, nullptr, client->version(toplevel), 0, press->seat,
                         press->serial, std::int32_t(place.x()), std::int32_t(place.y()));
    // At once, rather than whenever Qt next sends: the menu follows the press.
    client->flush(press->display);
}

}  // namespace vorl::ui
