#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A private headless mutter (GNOME's compositor) for one test: its own
// runtime folder, home and session bus, one virtual monitor, no XWayland.
// mutter and its bus run in a session of their own, which the destructor
// ends and checks is empty.
class HeadlessMutter {
public:
    HeadlessMutter();
    ~HeadlessMutter();
    HeadlessMutter(const HeadlessMutter&) = delete;
    HeadlessMutter& operator=(const HeadlessMutter&) = delete;

    bool isRunning() const;
    QString log() const;

    // For a client: this compositor and its session bus (where GNOME's
    // settings live), the wayland platform, no X display.
    QProcessEnvironment clientEnvironment() const;
    // Points this process's own environment there, before a QGuiApplication exists.
    void becomeClientEnvironment() const;

    // Ends mutter and its bus; true if nothing is left behind.
    bool stop();

private:
    QTemporaryDir runtimeDir_;
    std::unique_ptr<QProcess> mutter_;
    qint64 session_ = -1;
    bool stopped_ = false;
};
