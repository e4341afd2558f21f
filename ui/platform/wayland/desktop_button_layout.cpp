#include "desktop_button_layout.h"

#include <gio/gio.h>

#include <QLibrary>

#include "window_buttons.h"

namespace vorl::ui {
namespace {

template <class Function>
bool resolve(QLibrary& library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

}  // namespace

// GIO is loaded only where Vorl draws its own title bar: it brings half a
// dozen libraries that the program otherwise never uses at its start.
std::string desktopButtonLayout() {
    std::string layout(kDefaultWindowButtonLayout);
    QLibrary gio(QStringLiteral("gio-2.0"), 0);
    decltype(&g_settings_schema_source_get_default) defaultSource = nullptr;
    decltype(&g_settings_schema_source_lookup) lookup = nullptr;
    decltype(&g_settings_new_full) newSettings = nullptr;
    decltype(&g_settings_schema_unref) unrefSchema = nullptr;
    decltype(&g_settings_get_string) getString = nullptr;
    decltype(&g_object_unref) unrefObject = nullptr;
    decltype(&g_free) free = nullptr;
    if (!gio.load() || !resolve(gio, defaultSource, "g_settings_schema_source_get_default") ||
        !resolve(gio, lookup, "g_settings_schema_source_lookup") || !resolve(gio, newSettings, "g_settings_new_full") ||
        !resolve(gio, unrefSchema, "g_settings_schema_unref") || !resolve(gio, getString, "g_settings_get_string") ||
        !resolve(gio, unrefObject, "g_object_unref") || !resolve(gio, free, "g_free")) {
        return layout;
    }
    // GSettings ends the program when asked for a schema that is not
    // installed, or a key the installed schema lacks, so both are looked up
    // first.
    GSettingsSchemaSource* source = defaultSource();
    GSettingsSchema* schema = source != nullptr ? lookup(source, "org.gnome.desktop.wm.preferences", TRUE) : nullptr;
    if (schema == nullptr) {
        return layout;
    }
    decltype(&g_settings_schema_has_key) hasKey = nullptr;
    if (resolve(gio, hasKey, "g_settings_schema_has_key") && hasKey(schema, "button-layout") != FALSE) {
        GSettings* settings = newSettings(schema, nullptr, nullptr);
        gchar* read = getString(settings, "button-layout");
        layout = read;
        free(read);
        unrefObject(settings);
    }
    unrefSchema(schema);
    return layout;
}

}  // namespace vorl::ui
