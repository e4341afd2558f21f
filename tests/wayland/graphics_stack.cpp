/*
 * Lists the files a process has mapped whose paths contain one of a fixed set of name parts, each
 * file once, in the order of /proc/PID/maps.
 */
#include "graphics_stack.h"

#include <QFile>
#include <algorithm>

namespace {

const QStringList kGraphicsStack{
    QStringLiteral("wayland-egl"), QStringLiteral("EglClientHwIntegration"),
    QStringLiteral("libEGL_mesa"), QStringLiteral("/dri/"),
    QStringLiteral("libgallium"),  QStringLiteral("libglapi"),
    QStringLiteral("libgbm"),      QStringLiteral("libLLVM"),
};

}  // namespace

QStringList graphicsStackMapped(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        // An entry instead of an empty list, so that a failed read does not pass for a process
        // without the stack.
        return {QStringLiteral("(cannot read %1)").arg(maps.fileName())};
    }
    QStringList mapped;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        // Mappings without a path give an empty string, which matches no part.
        const QString file = path < 0 ? QString() : QString::fromLocal8Bit(line.mid(path));
        if (!mapped.contains(file) && std::any_of(kGraphicsStack.begin(), kGraphicsStack.end(),
                                                  [&](const QString& part) { return file.contains(part); })) {
            mapped << file;
        }
    }
    return mapped;
}
