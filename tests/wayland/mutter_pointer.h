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

    // The kernel's codes for the buttons, as the service takes them.
    static constexpr int kLeftButton = 0x110;
    static constexpr int kRightButton = 0x111;
    static constexpr int kMiddleButton = 0x112;

    bool moveTo(const QPoint& to);
    bool press(int button = kLeftButton);
    bool release(int button = kLeftButton);

private:
    bool call(const QString& method, const QVariantList& arguments);

    QDBusConnection bus_;
    QString session_;
    QPoint position_;
    bool ready_ = false;
};
