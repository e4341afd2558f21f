#pragma once

#include <QMargins>

// Qt 6.4's own title bar and frame around a window's client area: a title
// bar 30 pixels high and edges of 3, with its close button, 18 pixels square,
// 8 pixels in from the frame's right edge.
inline constexpr QMargins kQtFrame(3, 30, 3, 3);
inline constexpr int kQtCloseButtonSize = 18;
inline constexpr int kQtCloseButtonInset = 8;
