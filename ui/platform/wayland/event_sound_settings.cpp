/*
 * Overlays each setting that can be read on the struct's own defaults, so one unreadable key
 * leaves the other's value intact.
 */
#include "event_sound_settings.h"

#include "gnome_settings.h"

EventSoundSettings readEventSoundSettings() {
    constexpr const char* kSchema = "org.gnome.desktop.sound";
    EventSoundSettings settings;
    settings.enabled = vorl::ui::gnomeSettingSwitch(kSchema, "event-sounds").value_or(settings.enabled);
    settings.theme = vorl::ui::gnomeSettingText(kSchema, "theme-name").value_or(settings.theme);
    return settings;
}
