#include "x11_connection_loss.h"

#include <X11/Xlib.h>

namespace vorl::ui {
namespace {

void (*endProgram)() = nullptr;

int handleIOError(Display*) {
    endProgram();
    return 0;  // not reached: Xlib exits itself should a handler return
}

}  // namespace

void onX11ConnectionLoss(void (*end)()) {
    endProgram = end;
    XSetIOErrorHandler(handleIOError);
}

}  // namespace vorl::ui
