#pragma once

namespace vorl::ui {

// Once the application object is made: draws the window with a style that
// follows the palette whenever Windows is in dark mode, now and after a switch.
void followDarkMode();

}  // namespace vorl::ui
