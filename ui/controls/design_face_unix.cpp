/*
 * Names the one font family the window asks for here.
 */
#include "fonts.h"

namespace vorl::ui {

QStringList windowFamilies() {
    return {QString::fromLatin1(kWindowFamily)};
}

}  // namespace vorl::ui
