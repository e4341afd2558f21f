#pragma once

#include <QFont>
#include <QStringList>

namespace vorl::ui {

// The window was designed in MS Sans Serif, which Linux lacks (and where some
// bitmap copy of it is installed, it cannot draw 67-pixel glyphs). Its
// metric-close scalable stand-in is named outright, so the window looks the
// same on every machine, and start-up skips fontconfig's fallback search.
inline constexpr const char* kWindowFamily = "Liberation Sans";

// The faces the window asks for, the first that is installed drawing it: each
// system names its own (design_face_*.cpp).
QStringList windowFamilies();

QFont windowFont();   // characters 11 pixels high
QFont displayFont();  // characters 67 pixels high, bold

}  // namespace vorl::ui
