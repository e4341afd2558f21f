/*
 * Starts both window watches, for repaints and for sizes, in one call.
 */
#include "wayland_windows.h"

#include "fixed_size_keeper.h"
#include "title_bar_handover.h"

namespace vorl::ui {

void watchWaylandWindows() {
    repaintAfterTitleBarHandovers();
    keepWindowsWithinTheirSizes();
}

}  // namespace vorl::ui
