#pragma once

namespace vorl::ui {

// Before the application object is made: asks Qt for Windows' dark palette,
// unless the user chose the platform's options.
void requestDarkPalette();

// Once the application object is made: draws the window with a style that
// follows the palette whenever Windows is in dark mode, now and after a switch.
void followDarkMode();

}  // namespace vorl::ui
