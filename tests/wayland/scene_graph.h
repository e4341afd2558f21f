#pragma once

#include <QRect>
#include <QString>
#include <optional>

// A toplevel window as weston's scene-graph dump describes it.
struct SceneToplevel {
    QString title;
    QString appId;
    QRect surface;  // on the output: the whole surface, with any title bar the client draws
    QRect opaque;   // on the output: what the client says is opaque (Qt: the client area, or all of a window
                    // whose title bar Vorl draws)
};

std::optional<SceneToplevel> findToplevel(const QString& sceneGraph, const QString& title);
