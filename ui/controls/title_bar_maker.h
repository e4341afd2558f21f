#pragma once

#include <QWidget>

namespace vorl::ui {

// Where the window system leaves the title bar to the window and Qt's own is
// not wanted (it would load a graphics stack only to learn whether it may
// draw one), the platform layer installs a maker of the window's own title
// bar. The window knows no window system: it mounts whatever the maker gives.
using TitleBarMaker = QWidget* (*)(QWidget* window);

void installTitleBarMaker(TitleBarMaker maker);

// A title bar for `window`, made as its child and of its own fixed height, or
// nullptr where none is wanted.
QWidget* makeTitleBar(QWidget* window);

}  // namespace vorl::ui
