#pragma once

#include <QCoreApplication>

namespace vorl::ui {

// Installs Qt's translations and Vorl's own for the user's languages, each
// taken from the first of QLocale::system().uiLanguages() it has; English,
// the language of the sources, is the fallback.
void installTranslations(QCoreApplication& application);

}  // namespace vorl::ui
