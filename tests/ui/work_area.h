#pragma once

#include <QRect>
#include <QString>
#include <cstdlib>

// Where a window of the given outline (its frame, or its client area where no
// frame is known) must open on a work area: centred when it fits; otherwise
// with its top (the title bar) and its right edge (the close button) on the
// area's. Returns what is wrong, or nothing.
inline QString workAreaFault(const QRect& window, const QRect& area) {
    const auto describe = [&](const QString& expected) {
        return QStringLiteral("%1, %2 %3x%4 on a work area at %5, %6 %7x%8: not %9")
            .arg(window.x())
            .arg(window.y())
            .arg(window.width())
            .arg(window.height())
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height())
            .arg(expected);
    };
    if (window.width() <= area.width() && window.height() <= area.height()) {
        const QPoint off = window.center() - area.center();
        return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1 ? QString() : describe(QStringLiteral("centred"));
    }
    const bool rightOn =
        window.width() <= area.width() ? area.contains(window.topRight()) : window.right() == area.right();
    const bool topOn = window.height() <= area.height() ? area.contains(window.topLeft()) : window.top() == area.top();
    return rightOn && topOn ? QString() : describe(QStringLiteral("with its title bar and close button on it"));
}
