#pragma once

#include <cstdint>
#include <optional>

struct wl_display;
struct wl_seat;

namespace vorl::ui {

// The seat of the latest press Qt's Wayland platform heard, and the serial
// the compositor gave it: what a request that needs the user's own press
// (a window menu, a move) must name. Nothing where Qt has heard none.
//
// No public Qt API gives them on Qt 6.4: Qt's native interface does, as
// resources of the platform. From Qt 6.5 on, QNativeInterface::
// QWaylandApplication gives them publicly. Each Qt is built with its own.
struct LatestPress {
    wl_display* display;
    wl_seat* seat;
    std::uint32_t serial;
};

std::optional<LatestPress> latestPress();

}  // namespace vorl::ui
