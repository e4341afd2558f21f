// The bell's module, loaded by the program on a Wayland session only.
#include <QCoreApplication>
#include <QtGlobal>

#include "compositor_bells.h"
#include "theme_bell.h"

namespace {

// Owned by the application object, which outlives every beep.
XdgSystemBell* xdgSystemBell = nullptr;
GtkShell* gtkShell = nullptr;

// The standard bell first, then GNOME's, then the sound theme's. The choice is
// made at each beep, so a bell the compositor offers later is taken up.
void ringWaylandBell() {
    if (xdgSystemBell->isActive()) {
        xdgSystemBell->ring(nullptr);
    } else if (gtkShell->isActive()) {
        gtkShell->system_bell(nullptr);
    } else {
        ringThemeBell();
    }
}

}  // namespace

// Binds the compositor's bells, once the application object is made, and
// returns the beep that rings them.
extern "C" Q_DECL_EXPORT auto vorl_start_wayland_bell() -> void (*)() {
    xdgSystemBell = new XdgSystemBell(QCoreApplication::instance());
    gtkShell = new GtkShell(QCoreApplication::instance());
    return &ringWaylandBell;
}
