#pragma once

namespace vorl::ui {

class PortalSettings;

// Whether the user has chosen the window's look for Qt: a platform theme
// (QT_QPA_PLATFORMTHEME, which may set a palette of its own) or a style
// (QT_STYLE_OVERRIDE). The desktop's style is then left to that choice.
bool lookChosenForQt();

// From now on the window is drawn light or dark as the desktop prefers
// (org.freedesktop.appearance color-scheme), where Qt does not already do it:
// in a dark palette of Vorl's own while the desktop prefers dark and Qt's
// palette is light, and in Qt's own palette otherwise. No portal, or no
// preference, leaves Qt's palette as it is.
void followDesktopStyle(const PortalSettings& settings);

}  // namespace vorl::ui
