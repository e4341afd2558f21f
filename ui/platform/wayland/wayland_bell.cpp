#include "wayland_bell.h"

#include <QCoreApplication>

#include "compositor_bells.h"
#include "system_beep.h"
#include "theme_bell.h"

namespace vorl::ui {
namespace {

// Owned by the application object, which outlives every beep.
XdgSystemBell* xdgSystemBell = nullptr;
GtkShell* gtkShell = nullptr;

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

void installWaylandBell() {
    xdgSystemBell = new XdgSystemBell(QCoreApplication::instance());
    gtkShell = new GtkShell(QCoreApplication::instance());
    installBeep(&ringWaylandBell);
}

}  // namespace vorl::ui
