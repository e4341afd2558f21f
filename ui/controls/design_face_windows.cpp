#include "fonts.h"

namespace vorl::ui {

// Microsoft Sans Serif is the scalable MS Sans Serif, on every Windows since
// 2000; the bitmap original has no 67-pixel size and DirectWrite cannot draw
// it. Where it is missing (under Wine) the Linux stand-in follows, if there.
QStringList windowFamilies() {
    return {QStringLiteral("Microsoft Sans Serif"), QString::fromLatin1(kWindowFamily)};
}

}  // namespace vorl::ui
