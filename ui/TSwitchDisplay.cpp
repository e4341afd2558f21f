#include "TSwitchDisplay.h"

#include <QFontMetricsF>
#include <QPainter>

#include "fonts.h"

TSwitchDisplay::TSwitchDisplay(QWidget* parent) : TLabel(parent) {
    setFont(vorl::ui::displayFont());
}

void TSwitchDisplay::setCaption(const QString& caption) {
    TLabel::setCaption(caption);
}

void TSwitchDisplay::setCaption(const std::string& caption) {
    setCaption(QString::fromStdString(caption));
}

QSize TSwitchDisplay::sizeHint() const {
    return {static_cast<int>(text().size()) * kCellWidth, fontMetrics().height()};
}

void TSwitchDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    const QString caption = text();
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QString glyph(caption.at(i));
        // Centre the ink, not the advance: ':' and '|' sit off-centre in their
        // advance boxes, and only the ink is seen under the box.
        const QRectF ink = metrics.boundingRect(glyph);
        const qreal x = static_cast<qreal>(i * kCellWidth) + (kCellWidth - ink.width()) / 2 - ink.left();
        painter.drawText(QPointF(x, metrics.ascent()), glyph);
    }
}
