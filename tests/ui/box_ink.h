#pragma once

#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

// A dark palette as desktops give it in dark mode: light text on a dark
// window, with a base a little lighter than the window.
inline QPalette darkPalette() {
    QPalette palette(QColor(0x3c, 0x3c, 0x3c));
    palette.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    return palette;
}

// The share of a box's inside (within its frame) that stands out from the
// window's background, as the box is drawn now in its window: next to none
// for a clear box, the tick's strokes for a ticked one.
inline double boxInk(const QCheckBox* box) {
    // Apart by more than the base of a box from the window behind it, in
    // light and in dark palettes.
    constexpr int kInkDistance = 64;
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QRect inside = indicator.adjusted(2, 2, -2, -2).translated(box->mapTo(box->window(), QPoint()));
    const QImage image = box->window()->grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
    const QColor background = option.palette.color(QPalette::Window);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance =
                std::max({std::abs(pixel.red() - background.red()), std::abs(pixel.green() - background.green()),
                          std::abs(pixel.blue() - background.blue())});
            ink += distance > kInkDistance ? 1 : 0;
        }
    }
    return static_cast<double>(ink) / (image.width() * image.height());
}
