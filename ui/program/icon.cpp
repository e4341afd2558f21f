/*
 * Builds the program's icon from XPM data compiled in, so no file is read.
 */
#include "icon.h"

#include <QPixmap>

namespace vorl::ui {
namespace {
#include "vorl_icon.xpm"
}  // namespace

QIcon programIcon() {
    return QIcon(QPixmap(vorl_icon_xpm));
}

}  // namespace vorl::ui
