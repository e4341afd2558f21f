#pragma once

namespace vorl::ui {

// Qt 6.4's Wayland platform has no bell: its beep does nothing. Installs the
// field's beep for a Wayland session: the compositor's bell where it offers
// one (the standard xdg_system_bell_v1 first, then GNOME's gtk_shell1), and
// otherwise the sound theme's bell. The choice is made at each beep, so a
// bell the compositor offers later is taken up. Call it once the application
// object is made.
void installWaylandBell();

}  // namespace vorl::ui
