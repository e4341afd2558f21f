#pragma once

#include "title_bar_actions.h"

namespace vorl::ui {

class PortalSettings;

// The namespace of GNOME's settings for title bars, which the portal offers
// on GNOME (and GTK applications follow on other desktops too).
extern const char* const kTitleBarNamespace;

// The desktop's title bar as the portal tells it: GNOME's button layout
// (button-layout) and what a double and a middle click do
// (action-double-click-titlebar, action-middle-click-titlebar); GNOME's
// default for each that it does not tell.
TitleBarSettings desktopTitleBar(const PortalSettings& settings);

}  // namespace vorl::ui
