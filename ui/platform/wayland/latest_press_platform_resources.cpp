#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>

#include "latest_press.h"

namespace vorl::ui {

std::optional<LatestPress> latestPress() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr) {
        return std::nullopt;
    }
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* seat = static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"));
    // The serial of the seat's latest button press, enter or release, carried
    // in the pointer's place.
    const auto serial =
        static_cast<std::uint32_t>(reinterpret_cast<quintptr>(native->nativeResourceForIntegration("serial")));
    if (display == nullptr || seat == nullptr || serial == 0) {
        return std::nullopt;
    }
    return LatestPress{display, seat, serial};
}

}  // namespace vorl::ui
