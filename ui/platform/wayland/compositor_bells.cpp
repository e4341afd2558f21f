#include "compositor_bells.h"

XdgSystemBell::XdgSystemBell(QObject* parent) : QWaylandClientExtensionTemplate<XdgSystemBell>(1) {
    setParent(parent);
    // Binds now rather than from the event loop, so that the first refused
    // key already finds the bell.
    initialize();
}

GtkShell::GtkShell(QObject* parent) : QWaylandClientExtensionTemplate<GtkShell>(1) {
    setParent(parent);
    initialize();
}
