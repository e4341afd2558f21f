#pragma once

#include <optional>
#include <string>

namespace vorl::ui {

// One of GNOME's settings (GSettings), which GTK applications follow on any
// Wayland desktop too; nothing where it cannot be read: no GLib settings
// library, no such schema or key. Read anew at each call, as the user may
// change it while the window is open.
//
// GIO is loaded at the first read, not at every start: it brings half a
// dozen libraries that the program otherwise never uses.
std::optional<std::string> gnomeSettingText(const char* schema, const char* key);
std::optional<bool> gnomeSettingSwitch(const char* schema, const char* key);

}  // namespace vorl::ui
