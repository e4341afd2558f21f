#pragma once

#include <string_view>

#include "window_buttons.h"

namespace vorl {

// What a click on a title bar drawn by the window itself does, of what the
// desktop lets a user choose for a double or a middle click: only what a
// window of fixed size can do. Maximising, in any direction, and shading do
// nothing.
enum class TitleBarAction { None, Minimise, Lower, Menu };

// Reads an action as GNOME names it (org.gnome.desktop.wm.preferences
// action-double-click-titlebar and action-middle-click-titlebar: "minimize",
// "lower", "menu", "toggle-maximize", "none", ...); a name it does not know
// does nothing.
TitleBarAction readTitleBarAction(std::string_view action);

// The desktop's title bar as the window's own bar follows it: its buttons,
// and what a double and a middle click do. A right click always opens the
// window menu, as it does on every desktop's title bars.
struct TitleBarSettings {
    WindowButtonLayout buttons = readWindowButtonLayout(kDefaultWindowButtonLayout);
    // GNOME's defaults: a double click maximises, which this window cannot,
    // and a middle click does nothing.
    TitleBarAction doubleClick = TitleBarAction::None;
    TitleBarAction middleClick = TitleBarAction::None;

    bool operator==(const TitleBarSettings&) const = default;
};

}  // namespace vorl
