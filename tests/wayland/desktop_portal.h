#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A session bus of a test's own, for a compositor that brings none (weston):
// a dbus-daemon listening in a private folder, ended with the test.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool isRunning() const;
    // As DBUS_SESSION_BUS_ADDRESS gives it.
    QString address() const;

private:
    QTemporaryDir folder_;
    std::unique_ptr<QProcess> daemon_;
};

// The XDG desktop portal's settings on a session bus, as Debian 12's portal
// offers them (tests/wayland/portal_stand_in.cpp), starting from the settings
// given as "NAMESPACE KEY VALUE" (VALUE "u:1", "s:appmenu:close").
class PortalStandIn {
public:
    PortalStandIn(const QString& busAddress, const QStringList& settings);
    ~PortalStandIn();
    PortalStandIn(const PortalStandIn&) = delete;
    PortalStandIn& operator=(const PortalStandIn&) = delete;

    // Owns the portal's name on the bus.
    bool isReady() const { return ready_; }
    QString log() const;

    // Changes one, and tells of it as the portal does.
    bool set(const QString& setting);

    // GNOME's settings as the portal names them, for `settings` and set().
    static QString colorScheme(uint preference);  // 0 none, 1 dark, 2 light
    static QString buttonLayout(const QString& layout);
    static QString doubleClickAction(const QString& action);
    static QString middleClickAction(const QString& action);

private:
    std::unique_ptr<QProcess> process_;
    bool ready_ = false;
};
