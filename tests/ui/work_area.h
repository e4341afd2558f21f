#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>
#include <cstdlib>

// Set by the runs on screens/small_work_area.json, whose work area the window
// cannot fit: a run that lost its screen file would otherwise pass on the
// centred case alone.
inline bool workAreaIsSmallerThanTheWindow() {
    return qEnvironmentVariableIsSet("VORL_WORK_AREA_SMALLER_THAN_WINDOW");
}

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
    const bool fits = window.width() <= area.width() && window.height() <= area.height();
    if (fits == workAreaIsSmallerThanTheWindow()) {
        return describe(fits ? QStringLiteral("larger than the work area") : QStringLiteral("within the work area"));
    }
    if (fits) {
        const QPoint off = window.center() - area.center();
        return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1 ? QString() : describe(QStringLiteral("centred"));
    }
    const bool rightOn =
        window.width() <= area.width() ? area.contains(window.topRight()) : window.right() == area.right();
    const bool topOn = window.height() <= area.height() ? area.contains(window.topLeft()) : window.top() == area.top();
    return rightOn && topOn ? QString() : describe(QStringLiteral("with its title bar and close button on it"));
}
