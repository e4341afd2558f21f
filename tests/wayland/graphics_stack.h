#pragma once

#include <QString>
#include <QStringList>

// The files of the graphics stack behind EGL that the process has mapped:
// Qt's EGL buffer integration, Mesa's EGL and its drivers, and what they
// bring. (libEGL.so.1 itself, the vendor-neutral dispatcher, is linked by
// Qt's GUI library and mapped on X11 too; it loads none of these until asked.)
QStringList graphicsStackMapped(qint64 pid);
