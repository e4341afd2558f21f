#include "program_words.h"

#include <QTranslator>

#include "translations_internal.h"
#include "user_languages.h"

namespace vorl::ui {

QTranslator& programTranslator() {
    // Never deleted: the start failure line may be written from Qt's message
    // handler at any time until the display is up, and again when it is lost.
    static QTranslator* const translator = [] {
        auto* loaded = new QTranslator();
        loadForUserLanguages(*loaded, QStringLiteral("vorl"), QStringLiteral(":/vorl/translations"));
        return loaded;
    }();
    return *translator;
}

QString programWords(const char* context, const char* sourceText) {
    const QString translated = programTranslator().translate(context, sourceText);
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

}  // namespace vorl::ui
