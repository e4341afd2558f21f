#pragma once

#include <QTranslator>

namespace vorl::ui {

// Vorl's own translation for the user's languages, loaded on first use and
// empty where Vorl has none.
QTranslator& programTranslator();

}  // namespace vorl::ui
