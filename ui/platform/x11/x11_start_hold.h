#pragma once

#include <functional>

namespace vorl::ui {

// An X server resets when its last client leaves, and in doing so drops every
// connection still in its opening handshake: a program started just as the
// previous client ends can have its connection closed before the server has
// answered, and Qt then reports that the display cannot be opened. A
// connection of the program's own, opened before Qt's (tried again while a
// reset is under way) and held until Qt's stands, keeps the server from
// resetting under Qt.
//
// Returns false when the server had not answered by a deadline: Qt would wait
// for it without end, so the program should give up on the display instead.
// `meanwhile` runs while the server answers the first try: work of the start
// that needs no display, so that the answer's wait costs the start nothing.
bool holdX11DisplayThroughStart(const std::function<void()>& meanwhile);
void releaseX11DisplayHold();

}  // namespace vorl::ui
