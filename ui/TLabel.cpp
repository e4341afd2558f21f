/*
 * Shows a caption in one of two ways: with a cell width of 0, QLabel measures and paints it;
 * otherwise each character gets a cell of that width and is painted here. Setting the caption or
 * the cell width resizes the label to sizeHint(), so measuring and painting must agree on the same
 * cell width.
 */
#include "TLabel.h"

#include <QFontMetricsF>
#include <QPainter>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const std::string& caption) {
    setCaption(QString::fromStdString(caption));
}

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    resize(sizeHint());
}

void TLabel::setCharacterCell(int width) {
    cellWidth_ = width;
    resize(sizeHint());
    update();
}

QSize TLabel::sizeHint() const {
    if (cellWidth_ == 0) {
        return QLabel::sizeHint();
    }
    return {static_cast<int>(text().size()) * cellWidth_, fontMetrics().height()};
}

void TLabel::paintEvent(QPaintEvent* event) {
    if (cellWidth_ == 0) {
        QLabel::paintEvent(event);
        return;
    }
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
        // With cells 10 wide, character 2 with ink 4 wide that starts 1 right of its origin goes
        // to 20 + 3 - 1 = 22, and its ink fills 23 to 27.
        const qreal x = static_cast<qreal>(i * cellWidth_) + (cellWidth_ - ink.width()) / 2 - ink.left();
        painter.drawText(QPointF(x, metrics.ascent()), glyph);
    }
}
