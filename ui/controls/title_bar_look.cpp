#include "title_bar_look.h"

namespace vorl::ui {
namespace {

// `from` moved the given share of the way towards `to`.
QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// GNOME's header bars stand a little apart from the window's colour: darker
// on a light desktop, lighter on a dark one. Moving towards the ink does both.
constexpr double kActiveShade = 0.07;
// An inactive window's title bar and its buttons fade to half.
constexpr double kInactiveInk = 0.5;
constexpr double kCircle = 0.1;
constexpr double kCircleHovered = 0.15;
constexpr double kCirclePressed = 0.3;
constexpr double kEdgeOnLight = 0.08;
constexpr double kEdgeOnDark = 0.36;
// A window has no shadow of its own to set it off from a desktop of its own
// colour: a line a quarter of the way to the ink, seen on light and dark.
constexpr double kOutline = 0.25;

}  // namespace

TitleBarLook titleBarLook(const QPalette& palette, bool active) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const bool dark = window.lightnessF() < text.lightnessF();
    TitleBarLook look;
    look.background = active ? mixed(window, text, kActiveShade) : window;
    look.ink = active ? text : mixed(text, look.background, kInactiveInk);
    look.circle = withAlpha(look.ink, kCircle);
    look.circleHovered = withAlpha(look.ink, kCircleHovered);
    look.circlePressed = withAlpha(look.ink, kCirclePressed);
    look.edge = withAlpha(Qt::black, dark ? kEdgeOnDark : kEdgeOnLight);
    look.outline = mixed(window, text, kOutline);
    return look;
}

}  // namespace vorl::ui
