#pragma once

namespace vorl::ui {

// The window takes no composed text: its one field turns input methods off, as
// they would bypass its key filter, and the boxes take no text. Yet on X11 Qt
// loads an input-method plugin at every start (compose, or ibus with a bus
// connection); asked for none, it loads nothing. A user's own QT_IM_MODULE
// stands. Under Wayland Qt answers "none" with the compose plugin, so call
// this only where X11 is what Qt tries first, before the application object
// is made.
void declineInputMethodPlugin();

}  // namespace vorl::ui
