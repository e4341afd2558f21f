#include "translations.h"

#include <QTranslator>

#include "translations_internal.h"
#include "user_languages.h"

namespace vorl::ui {

// Qt's translation also carries the layout direction of its language, which
// Qt applies to the whole application when the translator is installed: the
// field's menu then opens mirrored in Arabic or Hebrew. The main window keeps
// its own direction (TMainForm).
void installTranslations(QCoreApplication& application) {
    auto* qt = new QTranslator(&application);
    if (loadForUserLanguages(*qt, QStringLiteral("qtbase"), qtTranslationsFolder())) {
        QCoreApplication::installTranslator(qt);
    }
    if (!programTranslator().isEmpty()) {
        QCoreApplication::installTranslator(&programTranslator());
    }
}

}  // namespace vorl::ui
