#pragma once

#include <QColor>
#include <QPalette>

namespace vorl::ui {

// The colours of the window's own title bar, taken from the palette so that
// it follows a light or a dark desktop, in the manner of GNOME's header bars
// beside which it shows: flat, a shade off the window's colour while the
// window is active, the window's own colour and faded ink while it is not.
struct TitleBarLook {
    QColor background;
    QColor ink;     // the title and the buttons' glyphs
    QColor circle;  // behind a button's glyph, at rest
    QColor circleHovered;
    QColor circlePressed;
    QColor edge;     // the line between the title bar and the client area
    QColor outline;  // round the whole window, where it meets the desktop
};

TitleBarLook titleBarLook(const QPalette& palette, bool active);

}  // namespace vorl::ui
