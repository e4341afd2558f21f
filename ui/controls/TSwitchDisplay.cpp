/*
 * Paints the caption through a cache of glyph pictures kept from one paint to the next.
 */
#include "TSwitchDisplay.h"

#include <QPainter>

#include "fonts.h"
#include "glyphs.h"

TSwitchDisplay::TSwitchDisplay(QWidget* parent) : TLabel(parent) {
    setFont(vorl::ui::displayFont());
}

void TSwitchDisplay::setCaption(const std::string& caption) {
    setCaption(QString::fromStdString(caption));
}

QSize TSwitchDisplay::sizeHint() const {
    // Counts cells rather than glyph advances: five characters ask for five cell widths.
    return {static_cast<int>(text().size()) * vorl::kGlyphCellPixels, fontMetrics().height()};
}

void TSwitchDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    stamps_.drawCells(painter, text(), vorl::kGlyphCellPixels, font(), palette().color(foregroundRole()));
}
