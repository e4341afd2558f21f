#pragma once

#include <QPoint>
#include <QWidget>

namespace vorl::ui {

// Asks the compositor to open its menu for the window (xdg_toplevel.
// show_window_menu) at a point of the window, in the name of the press being
// handled: a compositor opens it only for the latest press on the window
// (mutter checks its serial). Nothing where Qt's window is not an xdg-shell
// toplevel or has heard no press.
//
// Qt offers no public way to the toplevel: its native interface gives it,
// as a resource of the window, on Qt 6.4 as on later releases.
void openCompositorWindowMenu(QWidget* window, const QPoint& at);

}  // namespace vorl::ui
