#pragma once

#include <string>

namespace vorl::ui {

// The title bar buttons' layout as the desktop sets it for every window, in
// GNOME's settings (org.gnome.desktop.wm.preferences button-layout), which
// GTK applications follow on other Wayland desktops too; GNOME's default
// where it cannot be read (no GLib settings library, no such schema).
std::string desktopButtonLayout();

}  // namespace vorl::ui
