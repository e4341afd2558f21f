/*
 * Shows captions literally, never as markup, and refits the label after each setCaption().
 */
#include "TLabel.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    resize(sizeHint());
}
