#pragma once

#include <QString>

// Reading a client's WAYLAND_DEBUG log. libwayland names an object
// "interface@id" up to 1.22 (Debian 12) and "interface#id" from 1.23 on
// (Debian 13); these read both.

// A regular expression for any object of the interface, e.g. xdg_toplevel@30.
QString waylandObjectPattern(const QString& interface);

// Whether the log shows the compositor ending the client for a protocol error.
bool showsProtocolError(const QString& log);

// Whether the client set the pointer's cursor in the log from `from` on: a
// cursor surface of its own (wl_pointer.set_cursor), or a shape the compositor
// draws (wp_cursor_shape_device_v1.set_shape, Qt 6.6 on, where offered).
bool setsACursor(const QString& log, qsizetype from);
