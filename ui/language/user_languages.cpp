#include "user_languages.h"

#include <QLocale>

namespace vorl::ui {

namespace {

bool isSourceLanguage(const QLocale& language) {
    return language.language() == QLocale::English;
}

}  // namespace

bool loadForUserLanguages(QTranslator& translator, const QString& name, const QString& folder) {
    for (const QString& tag : QLocale::system().uiLanguages()) {
        const QLocale language(tag);
        if (isSourceLanguage(language)) {
            return false;
        }
        // The C locale stands for a tag Qt does not know: nothing to load.
        if (language.language() != QLocale::C && translator.load(language, name, QStringLiteral("_"), folder)) {
            return true;
        }
    }
    return false;
}

}  // namespace vorl::ui
