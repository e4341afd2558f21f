#pragma once

namespace vorl::ui {

// From now on, holds every window to its minimum and maximum size when the
// Wayland compositor configures another (a tiling compositor's tile,
// fullscreen). Up to Qt 6.6 Qt did so itself; from 6.7 on it takes whatever
// size it is given, and a window of fixed size would be stretched. A window of
// fixed size that the compositor maximises asks to be restored. Does nothing
// where Qt still holds windows to their sizes.
void keepWindowsWithinTheirSizes();

}  // namespace vorl::ui
