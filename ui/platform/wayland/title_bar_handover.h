#pragma once

namespace vorl::ui {

// From now on, repaints every control of a window after the Wayland
// compositor hands its title bar over, between itself and Qt, while the window
// shows. Qt (6.4, and 6.8 still: wayland_title_bar fails without this) then
// draws into a new, blank buffer of the new size, and to fill it repaints the
// window alone: the controls that paint all their own pixels (the field, its
// text area, its step buttons) are taken to be in the buffer still, and show
// the desktop through them until each happens to repaint.
void repaintAfterTitleBarHandovers();

}  // namespace vorl::ui
