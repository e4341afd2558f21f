#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

// Vorl's own title bar, where the compositor leaves the title bar to the
// client and the user has not asked for Qt's: 37 pixels high across the top
// of the surface, above the client area, with the close button, a circle of
// 24 pixels, 7 pixels in from the right end and centred in the bar's height
// (GNOME's default layout, close alone on the right).
inline constexpr QMargins kVorlTitleBar(0, 37, 0, 0);
inline constexpr int kVorlCloseButtonSize = 24;
inline constexpr int kVorlCloseButtonInset = 7;

// The middle of the close button, on a surface with Vorl's title bar.
inline QPoint vorlCloseButton(const QRect& surface) {
    return {surface.right() - kVorlCloseButtonInset - kVorlCloseButtonSize / 2 + 1,
            surface.top() + kVorlTitleBar.top() / 2};
}
