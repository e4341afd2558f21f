#pragma once

#include <QString>
#include <QTranslator>

namespace vorl::ui {

// Loads `name`_LANGUAGE.qm from `folder` for the first of the user's
// languages that the folder has, and nothing once English comes first: a
// user who puts English before German reads English, though a German file
// would be found further down.
bool loadForUserLanguages(QTranslator& translator, const QString& name, const QString& folder);

// Where Qt's own translations are found on this system.
QString qtTranslationsFolder();

}  // namespace vorl::ui
