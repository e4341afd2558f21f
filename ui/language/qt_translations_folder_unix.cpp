#include <QLibraryInfo>

#include "user_languages.h"

namespace vorl::ui {

// Debian's qt6-translations-l10n puts them where Qt itself looks.
QString qtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

}  // namespace vorl::ui
