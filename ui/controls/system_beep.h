#pragma once

namespace vorl::ui {

// The beep with which the field refuses input. Qt's own reaches the X
// server's bell; where a window system's Qt platform has none, the platform
// layer installs one of its own. The controls know no window system.
using Beep = void (*)();

void installBeep(Beep beep);
void beep();

}  // namespace vorl::ui
