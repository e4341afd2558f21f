#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace vorl::ui {

// Qt 6.4's Wayland platform, at a window's first show, loads its EGL buffer
// integration only to learn whether it may draw a title bar, and asks that
// before it looks whether the compositor draws title bars itself. The widgets
// paint into shared memory and never use EGL, yet the start then maps Mesa
// (with LLVM on a machine without a GPU): twice the time to the first frame
// and some 50 MiB more resident.
//
// Where the compositor offers to draw title bars itself (it offers
// zxdg_decoration_manager_v1: KDE Plasma, sway and the other wlroots
// compositors), turns Qt's title bars off through Qt's own
// QT_WAYLAND_DISABLE_WINDOWDECORATION, so that the integration is never
// loaded. Where a compositor offers it yet leaves this window's title bar to
// the client (sway's `border csd`), the window then shows without one, as the
// user set the compositor to do for clients that draw none.
//
// Leaves everything as it is where the user set the variable, where Qt will
// not speak xdg-shell (the only shell it asks for the compositor's title bars
// on), where the display was handed over as an open socket (it can be used
// only once, by Qt), and where the compositor does not answer in time or
// cannot be reached: Qt then reports that as it always has.
//
// Where the compositor offers none (GNOME, weston), Qt's title bars go off all
// the same, and Vorl draws its own (TitleBarDrawer::Vorl).
//
// Call before the application object is made, and only where Qt will try
// Wayland first.
enum class TitleBarDrawer { Qt, Compositor, Vorl };
void chooseTitleBarDrawer();

// Who draws the window's title bar, as chosen; Qt until chooseTitleBarDrawer has run.
TitleBarDrawer titleBarDrawer();

// Whether the compositor listening at the socket offers to draw title bars;
// nothing where it cannot be reached, or does not list its globals within
// `patience`.
std::optional<bool> compositorOffersTitleBars(const std::string& socketPath, std::chrono::milliseconds patience);

}  // namespace vorl::ui
