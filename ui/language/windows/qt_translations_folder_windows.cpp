#include "user_languages.h"

namespace vorl::ui {

// Built into the program (cmake/QtTranslationsShown.cmake).
QString qtTranslationsFolder() {
    return QStringLiteral(":/qt/translations");
}

}  // namespace vorl::ui
