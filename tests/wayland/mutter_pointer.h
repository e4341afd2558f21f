#pragma once

#include <QDBusConnection>
#include <QPoint>
#include <QString>

// A pointer on a headless mutter, through its remote-desktop service on the
// compositor's session bus: the way GNOME's own remote desktop moves the
// pointer and presses its buttons. Without a screen cast it moves only by
// steps, so it keeps its own account of where it is: it starts in the top
// left corner, where a long step up and left pins it.
class MutterPointer {
public:
    explicit MutterPointer(const QString& busAddress);
    ~MutterPointer();
    MutterPointer(const MutterPointer&) = delete;
    MutterPointer& operator=(const MutterPointer&) = delete;

    bool isReady() const { return ready_; }
    QPoint position() const { return position_; }

    bool moveTo(const QPoint& to);
    bool press();
    bool release();

private:
    bool call(const QString& method, const QVariantList& arguments);

    QDBusConnection bus_;
    QString session_;
    QPoint position_;
    bool ready_ = false;
};
