#include "scene_graph.h"

#include <QRegularExpression>

// A view's heading names its window, the lines under it give its places:
//   View 0 (role xdg_toplevel, PID 1, surface ID 7, top-level window 'Vorl' of io.github.vorl.Vorl, 0x5...):
//           position: (113, 477) -> (777, 703)
//           [opaque: (116, 507) -> (774, 700)]
std::optional<SceneToplevel> findToplevel(const QString& sceneGraph, const QString& title) {
    static const QRegularExpression heading(QStringLiteral("top-level window '([^']*)' of ([^,]*),"));
    static const QRegularExpression opaque(
        QStringLiteral(R"(\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\])"));
    for (const QRegularExpressionMatch& view : heading.globalMatch(sceneGraph)) {
        if (view.captured(1) != title) {
            continue;
        }
        SceneToplevel toplevel{view.captured(1), view.captured(2), {}};
        const qsizetype nextView = sceneGraph.indexOf(QStringLiteral("View "), view.capturedEnd());
        const QRegularExpressionMatch region = opaque.match(sceneGraph, view.capturedEnd());
        if (region.hasMatch() && (nextView < 0 || region.capturedStart() < nextView)) {
            toplevel.opaque = QRect(QPoint(region.captured(1).toInt(), region.captured(2).toInt()),
                                    QPoint(region.captured(3).toInt() - 1, region.captured(4).toInt() - 1));
        }
        return toplevel;
    }
    return std::nullopt;
}
