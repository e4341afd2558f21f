// Draws the oracle's glyphs in the picture's face, each as the window shows it
// at position 1 of a bank, and writes them for the switch reader to learn
// from: a new glyph is read without new reading code.
//
// Output, one block a glyph: a line "CODE WIDTH HEIGHT" (CODE the glyph's
// character as a number), then HEIGHT lines of WIDTH pixels, each its 0xRRGGBB in decimal,
// covering a glyph and its blank from the picture's top left corner.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "address_oracle.h"
#include "fonts.h"
#include "window_geometry.h"

namespace {

// As the design places every character: its ink centred in its cell, on the
// face's baseline below the picture's top.
QImage drawnGlyph(char character, const QFont& face) {
    const QFontMetricsF metrics(face);
    QImage image(geometry::kGlyphPitch, static_cast<int>(metrics.height()) + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(face);
    painter.setPen(Qt::black);
    const QString text(QChar::fromLatin1(character));
    const QRectF ink = metrics.boundingRect(text);
    painter.drawText(QPointF((geometry::kGlyphCell - ink.width()) / 2 - ink.left(), metrics.ascent()), text);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1]);
    for (std::string_view glyph : {vorl::oracle::kSetGlyph, vorl::oracle::kClearGlyph}) {
        const QImage image = drawnGlyph(glyph.front(), vorl::ui::displayFont());
        out << static_cast<int>(static_cast<unsigned char>(glyph.front())) << ' ' << image.width() << ' '
            << image.height() << '\n';
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                out << (image.pixel(x, y) & 0xffffffu) << (x + 1 < image.width() ? ' ' : '\n');
            }
        }
    }
    out.close();
    return out ? 0 : 1;
}
