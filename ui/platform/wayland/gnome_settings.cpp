/*
 * Reads single GSettings values through GIO functions looked up at run time. The two public
 * readers each pass a typed lambda to readSetting, which checks the schema and the key, opens a
 * settings object, runs the lambda on it and releases what it took. The table of functions is
 * filled once, at the first read, and shared by later ones; a failed load is kept too, and makes
 * every later read return nothing.
 */
#include "gnome_settings.h"

#include <gio/gio.h>

#include <QLibrary>

namespace vorl::ui {
namespace {

template <class Function>
bool resolve(QLibrary& library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

struct Gio {
    decltype(&g_settings_schema_source_get_default) defaultSource = nullptr;
    decltype(&g_settings_schema_source_lookup) lookup = nullptr;
    decltype(&g_settings_schema_has_key) hasKey = nullptr;
    decltype(&g_settings_schema_unref) unrefSchema = nullptr;
    decltype(&g_settings_new_full) newSettings = nullptr;
    decltype(&g_settings_get_string) getString = nullptr;
    decltype(&g_settings_get_boolean) getBoolean = nullptr;
    decltype(&g_object_unref) unrefObject = nullptr;
    decltype(&g_free) free = nullptr;
    // True only when all nine entries resolved. The chain in loadGio stops at the first miss and
    // leaves the rest null, so check this before calling through any of them.
    bool loaded = false;
};

Gio loadGio() {
    // Version 0 makes QLibrary look for libgio-2.0.so.0, the runtime name. Its destructor does not
    // unload the library, so the pointers outlive this local.
    QLibrary library(QStringLiteral("gio-2.0"), 0);
    Gio gio;
    gio.loaded = library.load() && resolve(library, gio.defaultSource, "g_settings_schema_source_get_default") &&
                 resolve(library, gio.lookup, "g_settings_schema_source_lookup") &&
                 resolve(library, gio.hasKey, "g_settings_schema_has_key") &&
                 resolve(library, gio.unrefSchema, "g_settings_schema_unref") &&
                 resolve(library, gio.newSettings, "g_settings_new_full") &&
                 resolve(library, gio.getString, "g_settings_get_string") &&
                 resolve(library, gio.getBoolean, "g_settings_get_boolean") &&
                 resolve(library, gio.unrefObject, "g_object_unref") && resolve(library, gio.free, "g_free");
    return gio;
}

const Gio& gio() {
    static const Gio loaded = loadGio();
    return loaded;
}

// GSettings ends the program when asked for a schema that is not installed,
// or for a key the installed schema lacks, so both are looked up first.
template <class Read>
auto readSetting(const char* schemaName, const char* key, Read read) -> std::optional<decltype(read(nullptr))> {
    const Gio& g = gio();
    GSettingsSchemaSource* source = g.loaded ? g.defaultSource() : nullptr;
    // TRUE searches the parent sources as well. The default source itself may be null, where no
    // schemas are installed.
    GSettingsSchema* schema = source != nullptr ? g.lookup(source, schemaName, TRUE) : nullptr;
    if (schema == nullptr) {
        return std::nullopt;
    }
    // Stays empty where the key is missing; that path still runs on to release the schema.
    std::optional<decltype(read(nullptr))> value;
    if (g.hasKey(schema, key) != FALSE) {
        GSettings* settings = g.newSettings(schema, nullptr, nullptr);
        value = read(settings);
        g.unrefObject(settings);
    }
    g.unrefSchema(schema);
    return value;
}

}  // namespace

std::optional<std::string> gnomeSettingText(const char* schema, const char* key) {
    return readSetting(schema, key, [key](GSettings* settings) {
        gchar* text = gio().getString(settings, key);
        // g_settings_get_string returns a newly allocated string, so it is copied and then freed
        // here.
        std::string value(text);
        gio().free(text);
        return value;
    });
}

std::optional<bool> gnomeSettingSwitch(const char* schema, const char* key) {
    return readSetting(schema, key, [key](GSettings* settings) { return gio().getBoolean(settings, key) != FALSE; });
}

}  // namespace vorl::ui
