#pragma once

namespace vorl::ui {

// Has `end` called, instead of Xlib's own three-line report and exit, when
// Xlib finds the X server gone. Kept apart from Qt: Xlib's header defines
// names that Qt's headers use.
void onX11ConnectionLoss(void (*end)());

}  // namespace vorl::ui
