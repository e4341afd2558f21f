#pragma once

#include <QRect>
#include <QString>
#include <optional>

// A toplevel window as weston's scene-graph dump describes it.
struct SceneToplevel {
    QString title;
    QString appId;
    QRect surface;  // on the output: the whole surface, with any title bar the client draws
    QRect opaque;   // on the output: the client area of a window without alpha
};

std::optional<SceneToplevel> findToplevel(const QString& sceneGraph, const QString& title);
