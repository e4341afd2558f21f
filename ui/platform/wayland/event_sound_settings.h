#pragma once

#include <string>

// What the desktop says of event sounds, in GNOME's settings
// (org.gnome.desktop.sound), which GTK applications follow on any Wayland
// desktop too. Where they cannot be read (no GLib settings library, no such
// schema) sounds stay on, in the theme every other theme falls back to.
struct EventSoundSettings {
    bool enabled = true;
    std::string theme = "freedesktop";
};

// Read anew at each call: the user may change them while the window is open.
EventSoundSettings readEventSoundSettings();
