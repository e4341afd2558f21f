#pragma once

namespace vorl::ui {

// What every window needs on Wayland beyond what Qt does: a whole repaint when
// the title bar is handed over (title_bar_handover.h), and its size held to
// its minimum and maximum (fixed_size_keeper.h). The program and the tests
// that show its window on a compositor call this once, after the application
// object is made.
void watchWaylandWindows();

}  // namespace vorl::ui
