#include "TGroupBox.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

// Qt starts a painter in the application's direction, not the frame's, and
// QGroupBox draws its caption in it: under a right-to-left language the
// caption would read ":Config1". It reads in the frame's own direction.
void TGroupBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
