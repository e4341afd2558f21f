#pragma once

namespace vorl::ui {

// Ends the program once its event loop has returned. On Wayland it ends at
// once, without the platform tearing down its connection: Qt's Wayland client
// can hang for ever in that teardown (6.4; 6.8's event thread still leaves the
// same way). When its event thread is told to quit just after the main thread
// prepared a read for it, the read is never cancelled, and the frame-callback
// thread then waits in wl_display_read_events for a reader that is gone,
// while the main thread waits for that thread. The window is gone by then and
// nothing is left to save; the compositor drops whatever the program still
// offered.
// Elsewhere it returns the exit code for main to return.
int endAfterEventLoop(int exitCode);

}  // namespace vorl::ui
