/*
 * Reads three title bar settings from the portal, key by key, into a TitleBarSettings that starts
 * with its defaults, so an absent key leaves its default standing.
 */
#include "desktop_title_bar.h"

#include "portal_settings.h"

namespace vorl::ui {

const char* const kTitleBarNamespace = "org.gnome.desktop.wm.preferences";

TitleBarSettings desktopTitleBar(const PortalSettings& settings) {
    const auto text = [&settings](const char* key) {
        const QVariant value = settings.value(QString::fromLatin1(kTitleBarNamespace), QString::fromLatin1(key));
        // An invalid value, or one of another type, gives nullopt instead of being converted, so
        // the readers below see only real strings.
        return value.typeId() == QMetaType::QString ? std::optional(value.toString().toStdString()) : std::nullopt;
    };
    TitleBarSettings bar;
    if (const std::optional<std::string> layout = text("button-layout")) {
        bar.buttons = readWindowButtonLayout(*layout);
    }
    if (const std::optional<std::string> action = text("action-double-click-titlebar")) {
        bar.doubleClick = readTitleBarAction(*action);
    }
    if (const std::optional<std::string> action = text("action-middle-click-titlebar")) {
        bar.middleClick = readTitleBarAction(*action);
    }
    return bar;
}

}  // namespace vorl::ui
