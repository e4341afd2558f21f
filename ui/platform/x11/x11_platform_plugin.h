#pragma once

namespace vorl::ui {

// Loads Qt's X11 platform plugin, with the libraries it brings, ahead of Qt,
// which loads it next as the application object is made: work the start needs
// anyway, done while the X server answers the display's hold. Nothing where
// the user points Qt at plugins elsewhere (QT_PLUGIN_PATH,
// QT_QPA_PLATFORM_PLUGIN_PATH): Qt might then load another file.
void loadQtX11PlatformPlugin();

}  // namespace vorl::ui
