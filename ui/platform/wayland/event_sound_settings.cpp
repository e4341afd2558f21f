#include "event_sound_settings.h"

#include <gio/gio.h>

#include <QLibrary>

namespace {

// GIO is loaded only where a bell sound is played, not at every start: it
// brings half a dozen libraries that the program otherwise never uses.
struct SoundSettings {
    decltype(&g_settings_get_boolean) getBoolean = nullptr;
    decltype(&g_settings_get_string) getString = nullptr;
    decltype(&g_free) free = nullptr;
    GSettings* settings = nullptr;
};

template <class Function>
bool resolve(QLibrary& library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

SoundSettings openSoundSettings() {
    QLibrary gio(QStringLiteral("gio-2.0"), 0);
    SoundSettings sound;
    decltype(&g_settings_schema_source_get_default) defaultSource = nullptr;
    decltype(&g_settings_schema_source_lookup) lookup = nullptr;
    decltype(&g_settings_new_full) newSettings = nullptr;
    decltype(&g_settings_schema_unref) unrefSchema = nullptr;
    if (!gio.load() || !resolve(gio, defaultSource, "g_settings_schema_source_get_default") ||
        !resolve(gio, lookup, "g_settings_schema_source_lookup") || !resolve(gio, newSettings, "g_settings_new_full") ||
        !resolve(gio, unrefSchema, "g_settings_schema_unref") ||
        !resolve(gio, sound.getBoolean, "g_settings_get_boolean") ||
        !resolve(gio, sound.getString, "g_settings_get_string") || !resolve(gio, sound.free, "g_free")) {
        return {};
    }
    // GSettings ends the program when asked for a schema that is not
    // installed, so it is looked up first.
    GSettingsSchemaSource* source = defaultSource();
    GSettingsSchema* schema = source != nullptr ? lookup(source, "org.gnome.desktop.sound", TRUE) : nullptr;
    if (schema == nullptr) {
        return {};
    }
    sound.settings = newSettings(schema, nullptr, nullptr);
    unrefSchema(schema);
    return sound;
}

}  // namespace

EventSoundSettings readEventSoundSettings() {
    static const SoundSettings sound = openSoundSettings();
    if (sound.settings == nullptr) {
        return {};
    }
    gchar* theme = sound.getString(sound.settings, "theme-name");
    EventSoundSettings settings{sound.getBoolean(sound.settings, "event-sounds") != FALSE, theme};
    sound.free(theme);
    return settings;
}
