#pragma once

#include <QIcon>

namespace vorl::ui {

QIcon programIcon();

}  // namespace vorl::ui
