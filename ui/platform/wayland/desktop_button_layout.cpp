/*
 * Falls back to kDefaultWindowButtonLayout when the read yields nothing; an empty layout that was
 * read is kept.
 */
#include "desktop_button_layout.h"

#include "gnome_settings.h"
#include "window_buttons.h"

namespace vorl::ui {

std::string desktopButtonLayout() {
    return gnomeSettingText("org.gnome.desktop.wm.preferences", "button-layout")
        .value_or(std::string(kDefaultWindowButtonLayout));
}

}  // namespace vorl::ui
