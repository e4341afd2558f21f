/*
 * Builds the window's two fonts from one design family and registers the installed face that Qt
 * substitutes for it.
 */
#include "fonts.h"

namespace vorl::ui {
namespace {

QFont designFont(int pixelHeight, QFont::Weight weight) {
    QFont font(QString::fromLatin1(kDesignFamily));
    // Pixels rather than points, so the size does not follow the screen's DPI.
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

void mapDesignFamily() {
    QFont::insertSubstitution(QString::fromLatin1(kDesignFamily), QString::fromLatin1(kInstalledFamily));
}

QFont windowFont() {
    return designFont(11, QFont::Normal);
}

QFont displayFont() {
    return designFont(67, QFont::Bold);
}

}  // namespace vorl::ui
