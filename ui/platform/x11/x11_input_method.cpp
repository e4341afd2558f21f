/*
 * Defaults QT_IM_MODULE to none; the overwrite flag 0 keeps a value already set.
 */
#include "x11_input_method.h"

#include <cstdlib>

namespace vorl::ui {

void declineInputMethodPlugin() {
    setenv("QT_IM_MODULE", "none", 0);
}

}  // namespace vorl::ui
