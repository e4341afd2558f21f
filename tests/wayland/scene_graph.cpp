#include "scene_graph.h"

#include <QRegularExpression>

// A view's heading names its window, the lines under it give its places:
//   View 0 (role xdg_toplevel, PID 1, surface ID 7, top-level window 'Vorl' of io.github.vorl.Vorl, 0x5...):
//           position: (113, 477) -> (777, 703)
//           [opaque: (116, 507) -> (774, 700)]
// or, for a surface opaque throughout, "[fully opaque]".
std::optional<SceneToplevel> findToplevel(const QString& sceneGraph, const QString& title) {
    static const QRegularExpression heading(QStringLiteral("top-level window '([^']*)' of ([^,]*),"));
    static const QRegularExpression position(
        QStringLiteral(R"(position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"));
    static const QRegularExpression opaque(
        QStringLiteral(R"(\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\])"));
    // The corners given are the first pixel in and the first one past.
    const auto rectOf = [](const QRegularExpressionMatch& corners) {
        return QRect(QPoint(corners.captured(1).toInt(), corners.captured(2).toInt()),
                     QPoint(corners.captured(3).toInt() - 1, corners.captured(4).toInt() - 1));
    };
    for (const QRegularExpressionMatch& view : heading.globalMatch(sceneGraph)) {
        if (view.captured(1) != title) {
            continue;
        }
        SceneToplevel toplevel{view.captured(1), view.captured(2), {}, {}};
        const qsizetype nextView = sceneGraph.indexOf(QStringLiteral("View "), view.capturedEnd());
        const auto inView = [&](const QRegularExpressionMatch& match) {
            return match.hasMatch() && (nextView < 0 || match.capturedStart() < nextView);
        };
        if (const QRegularExpressionMatch place = position.match(sceneGraph, view.capturedEnd()); inView(place)) {
            toplevel.surface = rectOf(place);
        }
        if (const QRegularExpressionMatch region = opaque.match(sceneGraph, view.capturedEnd()); inView(region)) {
            toplevel.opaque = rectOf(region);
        } else if (const qsizetype whole = sceneGraph.indexOf(QStringLiteral("[fully opaque]"), view.capturedEnd());
                   whole >= 0 && (nextView < 0 || whole < nextView)) {
            toplevel.opaque = toplevel.surface;
        }
        return toplevel;
    }
    return std::nullopt;
}
