#pragma once

#include <QString>

namespace vorl::ui {

// Vorl's own words in the user's language, also before the application
// object exists (the start failure line is written while Qt is still looking
// for a display). Mark the source text with QT_TRANSLATE_NOOP(context, text).
QString programWords(const char* context, const char* sourceText);

}  // namespace vorl::ui
