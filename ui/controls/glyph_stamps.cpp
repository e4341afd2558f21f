#include "glyph_stamps.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

void GlyphStamps::drawCells(QPainter& painter, const QString& text, int cellWidth, const QFont& font,
                            const QColor& ink) {
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    if (font != font_ || ink != ink_ || cellWidth != cellWidth_ || pixelRatio != pixelRatio_) {
        stamps_.clear();
        font_ = font;
        ink_ = ink;
        cellWidth_ = cellWidth;
        pixelRatio_ = pixelRatio;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Stamp& stamp = stampFor(text.at(i));
        if (!stamp.picture.isNull()) {
            painter.drawImage(QPoint(static_cast<int>(i) * cellWidth_, 0) + stamp.topLeft, stamp.picture);
        }
    }
}

const GlyphStamps::Stamp& GlyphStamps::stampFor(QChar character) {
    const auto found = stamps_.constFind(character);
    if (found != stamps_.constEnd()) {
        return *found;
    }
    const QString glyph(character);
    const QFontMetricsF metrics(font_);
    // Centre the ink, not the advance: ':' and '|' sit off-centre in their
    // advance boxes, and only the ink is seen under the box.
    const QRectF ink = metrics.boundingRect(glyph);
    const QPointF origin((cellWidth_ - ink.width()) / 2 - ink.left(), metrics.ascent());
    Stamp stamp;
    if (!ink.isEmpty()) {
        // Whole pixels round the ink, with room for its smoothed edges; the
        // origin keeps its fraction, so the stamp is the glyph as drawn in place.
        const QRect area = ink.translated(origin).toAlignedRect().adjusted(-1, -1, 1, 1);
        stamp.topLeft = area.topLeft();
        stamp.picture = QImage(area.size() * pixelRatio_, QImage::Format_ARGB32_Premultiplied);
        stamp.picture.setDevicePixelRatio(pixelRatio_);
        stamp.picture.fill(Qt::transparent);
        QPainter painter(&stamp.picture);
        painter.setFont(font_);
        painter.setPen(ink_);
        painter.drawText(origin - QPointF(area.topLeft()), glyph);
    }
    return *stamps_.insert(character, std::move(stamp));
}
