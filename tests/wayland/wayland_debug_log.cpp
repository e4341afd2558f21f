/*
 * Searches a client's protocol log with regular expressions that accept either separator between
 * an object's interface and its number.
 */
#include "wayland_debug_log.h"

#include <QRegularExpression>

QString waylandObjectPattern(const QString& interface) {
    return QRegularExpression::escape(interface) + QStringLiteral(R"([@#]\d+)");
}

bool showsProtocolError(const QString& log) {
    static const QRegularExpression error(QStringLiteral(R"(wl_display[@#]1\.error\()"));
    return error.match(log).hasMatch();
}

bool setsACursor(const QString& log, qsizetype from) {
    // The arrow marks requests the client sent, so events from the compositor do not match.
    static const QRegularExpression set(QStringLiteral(R"(-> (?:%1\.set_cursor|%2\.set_shape)\()")
                                            .arg(waylandObjectPattern(QStringLiteral("wl_pointer")),
                                                 waylandObjectPattern(QStringLiteral("wp_cursor_shape_device_v1"))));
    return set.match(log, from).hasMatch();
}
