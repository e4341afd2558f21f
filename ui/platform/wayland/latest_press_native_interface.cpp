#include <QGuiApplication>

#include "latest_press.h"

namespace vorl::ui {

std::optional<LatestPress> latestPress() {
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    if (wayland == nullptr) {
        return std::nullopt;
    }
    // The serial of the latest press or key, of any seat; the seat it came from.
    wl_display* display = wayland->display();
    wl_seat* seat = wayland->lastInputSeat();
    const std::uint32_t serial = wayland->lastInputSerial();
    if (display == nullptr || seat == nullptr || serial == 0) {
        return std::nullopt;
    }
    return LatestPress{display, seat, serial};
}

}  // namespace vorl::ui
