#pragma once

#include <QString>

namespace vorl::ui {

// Qt 6.4's Wayland platform has no bell: its beep does nothing. Installs the
// field's beep for a Wayland session: the compositor's bell where it offers
// one (the standard xdg_system_bell_v1 first, then GNOME's gtk_shell1), and
// otherwise the sound theme's bell. Call it once the application object is
// made.
//
// The bell lives in a module of its own, which the program loads only here:
// it needs Qt's Wayland client library, whose loading would cost every X11
// start some 2 M instructions. On Wayland, Qt's platform has loaded that
// library already.
void installWaylandBell();

// The same from the module at `path`, for tests that run the window in their
// own process. False, with Qt's warning, where the module cannot be loaded.
bool installWaylandBellFrom(const QString& path);

}  // namespace vorl::ui
