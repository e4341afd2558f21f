#pragma once

#include <QWaylandClientExtensionTemplate>

#include "qwayland-gtk.h"
#include "qwayland-xdg-system-bell-v1.h"

// The compositor's own bells, each bound as soon as it is made if the
// compositor offers it (isActive() then tells). Ringing one leaves it to the
// compositor and the user's settings there: a sound, a flash, or nothing.
// Both are rung without a surface: naming the window would take Qt's private
// Wayland headers, and both protocols let the compositor choose without one.

// The standard bell, xdg_system_bell_v1.
class XdgSystemBell : public QWaylandClientExtensionTemplate<XdgSystemBell>, public QtWayland::xdg_system_bell_v1 {
public:
    explicit XdgSystemBell(QObject* parent);
};

// GNOME's bell before the standard one: gtk_shell1.system_bell, which mutter
// offers. Version 1 is all the bell needs.
class GtkShell : public QWaylandClientExtensionTemplate<GtkShell>, public QtWayland::gtk_shell1 {
public:
    explicit GtkShell(QObject* parent);
};
