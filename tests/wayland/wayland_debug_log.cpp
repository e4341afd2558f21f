#include "wayland_debug_log.h"

#include <QRegularExpression>

QString waylandObjectPattern(const QString& interface) {
    return QRegularExpression::escape(interface) + QStringLiteral(R"([@#]\d+)");
}

bool showsProtocolError(const QString& log) {
    static const QRegularExpression error(QStringLiteral(R"(wl_display[@#]1\.error\()"));
    return error.match(log).hasMatch();
}
