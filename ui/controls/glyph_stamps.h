#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>

class QPainter;

// Draws a line of text one character per cell of fixed width, each centred in
// its cell by its ink. Qt fills characters taller than 64 pixels from their
// outlines on every paint, hinting each one anew; here each distinct character
// is drawn once into a picture and then stamped, until the face, the ink or
// the screen's pixel ratio changes.
class GlyphStamps {
public:
    void drawCells(QPainter& painter, const QString& text, int cellWidth, const QFont& font, const QColor& ink);

private:
    struct Stamp {
        QImage picture;  // null for a character without ink
        QPoint topLeft;  // of the picture within its cell
    };

    const Stamp& stampFor(QChar character);

    QFont font_;
    QColor ink_;
    int cellWidth_ = 0;
    qreal pixelRatio_ = 0;
    QHash<QChar, Stamp> stamps_;
};
