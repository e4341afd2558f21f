#include "desktop_portal.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QFile>

namespace {

constexpr int kStartMillis = 10000;
constexpr int kStopMillis = 5000;

// Runs in the child before the program is loaded. The kernel sends the signal when the thread that
// started the child ends, so that thread must outlast the helper.
void dieWithTheTest() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

}  // namespace

PrivateSessionBus::PrivateSessionBus() : daemon_(std::make_unique<QProcess>()) {
    daemon_->setChildProcessModifier(&dieWithTheTest);
    daemon_->start(QStringLiteral(DBUS_DAEMON_PROGRAM),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                    QStringLiteral("--address=") + address()});
    daemon_->waitForStarted(kStartMillis);
    // A started daemon may not be listening yet, so this waits for its socket file. Waiting in
    // steps of 20 ms for the process to finish also notices a daemon that exits early.
    while (daemon_->state() == QProcess::Running && !QFile::exists(folder_.filePath(QStringLiteral("bus")))) {
        daemon_->waitForFinished(20);
    }
}

PrivateSessionBus::~PrivateSessionBus() {
    daemon_->terminate();
    if (!daemon_->waitForFinished(kStopMillis)) {
        daemon_->kill();
        daemon_->waitForFinished();
    }
}

bool PrivateSessionBus::isRunning() const {
    return daemon_->state() == QProcess::Running && QFile::exists(folder_.filePath(QStringLiteral("bus")));
}

QString PrivateSessionBus::address() const {
    return QStringLiteral("unix:path=") + folder_.filePath(QStringLiteral("bus"));
}

PortalStandIn::PortalStandIn(const QString& busAddress, const QStringList& settings)
    : process_(std::make_unique<QProcess>()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    process_->setProcessEnvironment(environment);
    process_->setChildProcessModifier(&dieWithTheTest);
    QStringList arguments;
    // Splits at the first two spaces only, so a value keeps its own: "a b s:x y" becomes "a", "b"
    // and "s:x y".
    for (const QString& setting : settings) {
        arguments << setting.section(QLatin1Char(' '), 0, 0) << setting.section(QLatin1Char(' '), 1, 1)
                  << setting.section(QLatin1Char(' '), 2);
    }
    process_->start(QStringLiteral(PORTAL_STAND_IN_PROGRAM), arguments);
    // Ready once it says so; its errors go to the test's own output.
    process_->setReadChannel(QProcess::StandardOutput);
    ready_ = process_->waitForReadyRead(kStartMillis) && process_->readLine().trimmed() == "ready";
}

PortalStandIn::~PortalStandIn() {
    process_->closeWriteChannel();
    if (!process_->waitForFinished(kStopMillis)) {
        process_->kill();
        process_->waitForFinished();
    }
}

QString PortalStandIn::log() const {
    // Reading empties the buffer, so each call returns only what arrived since the last.
    return QString::fromLocal8Bit(process_->readAllStandardError());
}

bool PortalStandIn::set(const QString& setting) {
    // True means that the line was handed over, not that the change has been announced on the bus.
    return process_->write((setting + QLatin1Char('\n')).toUtf8()) > 0 && process_->waitForBytesWritten(kStopMillis);
}

QString PortalStandIn::colorScheme(uint preference) {
    return QStringLiteral("org.freedesktop.appearance color-scheme u:%1").arg(preference);
}

QString PortalStandIn::buttonLayout(const QString& layout) {
    // The "s:" marks a string, and the layout may hold colons itself: "appmenu:close" gives
    // "s:appmenu:close".
    return QStringLiteral("org.gnome.desktop.wm.preferences button-layout s:") + layout;
}

QString PortalStandIn::doubleClickAction(const QString& action) {
    return QStringLiteral("org.gnome.desktop.wm.preferences action-double-click-titlebar s:") + action;
}

QString PortalStandIn::middleClickAction(const QString& action) {
    return QStringLiteral("org.gnome.desktop.wm.preferences action-middle-click-titlebar s:") + action;
}
