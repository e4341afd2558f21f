/*
 * Sends beep() through a replaceable function, which starts as Qt's own.
 */
#include "system_beep.h"

#include <QApplication>

namespace vorl::ui {
namespace {

Beep installedBeep = &QApplication::beep;

}  // namespace

void installBeep(Beep beep) {
    installedBeep = beep;
}

void beep() {
    installedBeep();
}

}  // namespace vorl::ui
