/*
 * Builds the window's two fonts from one family list.
 */
#include "fonts.h"

namespace vorl::ui {
namespace {

QFont designFont(int pixelHeight, QFont::Weight weight) {
    QFont font;
    font.setFamilies(windowFamilies());
    // Set in pixels, not points, so the screen's DPI does not change the height.
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont windowFont() {
    return designFont(11, QFont::Normal);
}

QFont displayFont() {
    return designFont(67, QFont::Bold);
}

}  // namespace vorl::ui
