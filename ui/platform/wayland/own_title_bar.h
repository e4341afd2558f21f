#pragma once

#include "title_bar_actions.h"

namespace vorl::ui {

// From now on, windows draw their own title bar, with the buttons where the
// desktop's layout puts them, the compositor's window menu on a right click,
// and a click the desktop sets to lower the window handed to GNOME's
// compositor. For compositors that leave the title bar to the client, where
// Qt's would load a graphics stack.
void drawOwnTitleBars();

// The desktop's title bar settings, as first read or as changed: the title
// bars drawn follow them at once, and those made later start from them.
// Until they are told, GNOME's defaults.
void followDesktopTitleBars(const TitleBarSettings& settings);

}  // namespace vorl::ui
