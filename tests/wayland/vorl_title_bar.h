#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

// Vorl's own title bar, where the compositor leaves the title bar to the
// client and the user has not asked for Qt's: 37 pixels high across the top
// of the surface, above the client area. Its buttons are circles of 24
// pixels, centred in the bar's height, the outermost 7 pixels in from the
// bar's end; in GNOME's default layout the close button stands alone on the
// right.
inline constexpr QMargins kVorlTitleBar(0, 37, 0, 0);
inline constexpr int kVorlButtonSize = 24;
inline constexpr int kVorlButtonInset = 7;

// The middle of the close button, on a surface with Vorl's title bar.
inline QPoint vorlCloseButton(const QRect& surface) {
    return {surface.right() - kVorlButtonInset - kVorlButtonSize / 2 + 1, surface.top() + kVorlTitleBar.top() / 2};
}
