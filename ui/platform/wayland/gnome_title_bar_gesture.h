#pragma once

#include <QWidget>

#include "window_title_bar.h"

namespace vorl::ui {

// GNOME's compositor does, for a click on a title bar, what the desktop's
// settings tie to it, when the window hands it the click
// (gtk_surface1.titlebar_gesture, gtk_shell1 version 5, which mutter 43.8 and
// later offer). No request of xdg-shell lowers a window; this one does, where
// the desktop sets a click to lower it.
//
// Listens for GNOME's shell on Qt's connection, on a queue of the program's
// own: call once the application object is made, before any click.
void listenForGnomeShell();

// Hands the click being handled to the compositor, in the name of its press.
// Nothing where the compositor offers no such request.
void handTitleBarGestureToCompositor(QWidget* window, TitleBarGesture gesture);

}  // namespace vorl::ui
