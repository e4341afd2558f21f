#pragma once

#include <QPalette>

namespace vorl::ui {

// The window's colours where the desktop prefers a dark style and Qt gives
// none: GNOME's dark colours, with the field and the boxes a shade lighter
// than the window, as GNOME's entries are, so that they stand out from it.
QPalette darkPalette();

}  // namespace vorl::ui
