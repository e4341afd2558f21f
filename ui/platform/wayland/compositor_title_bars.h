#pragma once

#include <chrono>
#include <string>

namespace vorl::ui {

// Who draws the window's title bar on Wayland. Qt: the program draws none,
// and Qt does what its own variables say.
enum class TitleBarDrawer { Qt, Compositor, Vorl };

// How long the program waits for the compositor's answer before Qt starts.
inline constexpr std::chrono::milliseconds kCompositorPatience(500);

// What the program's window will tell the compositor of itself: its
// application id and its fixed size. A compositor may choose who draws a
// window's title bar by them (its window rules, a dialog's fixed size).
struct ToplevelFacts {
    std::string appId;
    int width;
    int height;
};

// Qt 6.4's Wayland platform, at a window's first show, loads its EGL buffer
// integration only to learn whether it may draw decorations, and asks that
// before it looks whether the compositor draws them itself. The widgets paint
// into shared memory and never use EGL, yet the start then maps Mesa (with
// LLVM on a machine without a GPU): twice the time to the first frame and
// some 50 MiB more resident.
//
// So the program asks the compositor itself, on a connection of its own: an
// unmapped toplevel asks what Qt's window will ask (its app id and fixed
// size, a decoration whose mode it leaves to the compositor, as Qt does), and
// the mode the compositor configures tells who draws this window's title bar.
// A mode asked for outright would not do: a compositor may grant it and yet
// prefer client side when left to choose, as Qt's window leaves it. Offering
// zxdg_decoration_manager_v1 is not enough either: a compositor may offer it
// and still leave the title bar to the client. Where the program will draw it
// (the compositor offers no decorations, or configures client side), Qt's
// decorations are turned off through QT_WAYLAND_DISABLE_WINDOWDECORATION; so
// they are where the compositor draws it, up to Qt 6.7, so that the
// integration is never loaded. Qt 6.8 loads no EGL for its decorations, and is
// left to draw one where the compositor hands the title bar over later.
//
// Leaves everything as it is where the user set that variable (to anything),
// where Qt will not speak xdg-shell (the only shell it negotiates decorations
// on), where the display was handed over as an open socket (it can be used
// only once, by Qt), and where the compositor cannot be reached or does not
// answer within kCompositorPatience: Qt then does, and reports, what it
// always has.
//
// Call once before the application object is made, and only where Qt will
// try Wayland first.
void chooseTitleBarDrawer(const ToplevelFacts& window);

// What chooseTitleBarDrawer decided; TitleBarDrawer::Qt until it has run
// (and on X11 and Windows).
TitleBarDrawer titleBarDrawer();

// The compositor's answer at the socket: Compositor or Vorl; Qt where it
// cannot be reached, breaks the connection, or does not answer within
// `patience`.
TitleBarDrawer askWhoDrawsTitleBar(const std::string& socketPath, std::chrono::milliseconds patience,
                                   const ToplevelFacts& window);

}  // namespace vorl::ui
