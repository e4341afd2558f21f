#pragma once

#include <QFont>

namespace vorl::ui {

// The face the window was designed with. It is not installed on Linux; the
// application maps it to a metric-close scalable face so the window looks the
// same on every machine rather than on whatever fallback fontconfig picks.
inline constexpr const char* kDesignFamily = "MS Sans Serif";
inline constexpr const char* kInstalledFamily = "Liberation Sans";

// Each display glyph stands in a cell of this width, so that glyph k of a
// picture lies under box k whatever the face's advance widths are.
inline constexpr int kDisplayCellWidth = 16;

void mapDesignFamily();
QFont windowFont();   // characters 11 pixels high
QFont displayFont();  // characters 67 pixels high, bold

}  // namespace vorl::ui
