/*
 * Runs mutter without a screen under dbus-run-session, with its sockets, settings and bus
 * configuration in one temporary directory. The constructor returns early on failure and otherwise
 * waits until both sockets exist, so callers check isRunning(). Clients reach the compositor and
 * its bus through clientEnvironment(), or the test process itself does through
 * becomeClientEnvironment(). The child leads a session of its own, whose id stop() uses to end
 * everything started in it.
 */
#include "headless_mutter.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "private_session.h"

namespace {

constexpr int kStartMillis = 15000;
constexpr int kStopMillis = 5000;
const QString kSocket = QStringLiteral("wayland-vorl");
const QString kBus = QStringLiteral("bus");

// The desktop's own session bus configuration, listening also where a
// client of this compositor finds it by the usual path.
QString busConfiguration(const QString& busPath) {
    // The path is escaped because it becomes text inside an XML element.
    return QStringLiteral(
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n"
               "  <include>/usr/share/dbus-1/session.conf</include>\n"
               "  <listen>unix:path=%1</listen>\n"
               "</busconfig>\n")
        .arg(busPath.toHtmlEscaped());
}

}  // namespace

HeadlessMutter::HeadlessMutter() : mutter_(std::make_unique<QProcess>()) {
    adoptOrphans();
    if (!runtimeDir_.isValid()) {
        return;
    }
    // The XDG rules want a runtime directory that only its owner can access.
    QFile::setPermissions(runtimeDir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString config = runtimeDir_.filePath(QStringLiteral("session-bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(busConfiguration(runtimeDir_.filePath(kBus)).toUtf8()) < 0) {
        return;
    }
    // Closing flushes the configuration to disk before dbus-run-session reads it.
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    // Its settings and monitor configuration, and those of the services the bus starts.
    environment.insert(QStringLiteral("HOME"), runtimeDir_.path());
    // Keeps mutter and its bus away from the desktop the test was started from. Without
    // XDG_CONFIG_HOME, settings fall back to .config under the HOME set above, the folder
    // clientEnvironment() names.
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_CONFIG_HOME"}) {
        environment.remove(QString::fromLatin1(name));
    }
    mutter_->setProcessEnvironment(environment);
    mutter_->setWorkingDirectory(runtimeDir_.path());
    mutter_->setProcessChannelMode(QProcess::MergedChannels);
    mutter_->setChildProcessModifier([] {
        // A session of its own, so that the bus can be found and ended with
        // it; and killed with the test, should the test die first.
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    mutter_->start(QStringLiteral(DBUS_RUN_SESSION_PROGRAM),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--"), QStringLiteral(MUTTER_PROGRAM),
                    QStringLiteral("--wayland"), QStringLiteral("--headless"), QStringLiteral("--no-x11"),
                    QStringLiteral("--wayland-display=") + kSocket, QStringLiteral("--virtual-monitor"),
                    QStringLiteral("1280x800")});
    if (!mutter_->waitForStarted(kStartMillis)) {
        return;
    }
    // After setsid() the child's process id is also the id of its session and process group.
    // stop() takes a negative value to mean that nothing was started.
    session_ = mutter_->processId();
    // Also ends when the process exits, so a failed start does not take the full 15 seconds.
    waitFor([this] { return mutter_->state() != QProcess::Running || isRunning(); }, kStartMillis);
}

HeadlessMutter::~HeadlessMutter() {
    stop();
}

bool HeadlessMutter::isRunning() const {
    return mutter_->state() == QProcess::Running && QFileInfo::exists(runtimeDir_.filePath(kSocket)) &&
           QFileInfo::exists(runtimeDir_.filePath(kBus));
}

QString HeadlessMutter::log() const {
    // Holds errors as well, as the channels are merged; reading empties the buffer, so a second
    // call returns only newer output.
    return QString::fromLocal8Bit(mutter_->readAll());
}

QProcessEnvironment HeadlessMutter::clientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + runtimeDir_.filePath(kBus));
    // GNOME's settings are read from the files the bus's settings service writes.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtimeDir_.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // Leaves a client no X11 display to fall back to.
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

// Changes the calling process itself, so it has to come before a QGuiApplication is created, which
// picks its platform from these variables. The list repeats the names clientEnvironment() inserts:
// one added there is needed here too.
void HeadlessMutter::becomeClientEnvironment() const {
    const QProcessEnvironment environment = clientEnvironment();
    for (const char* name :
         {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_CONFIG_HOME", "QT_QPA_PLATFORM"}) {
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
    }
    qunsetenv("DISPLAY");
}

// Returns false when processes of the session outlived the SIGTERM and the wait, and had to be
// killed. Only the first call reports this; later ones, the destructor's included, return true at
// once.
bool HeadlessMutter::stop() {
    if (stopped_) {
        return true;
    }
    stopped_ = true;
    if (session_ < 0) {
        return true;
    }
    // dbus-run-session does not pass a signal on: mutter and the bus are ended together.
    ::kill(-static_cast<pid_t>(session_), SIGTERM);
    // Covers dbus-run-session alone, the direct child. Others in the session may still be ending,
    // which the wait below is for.
    if (!mutter_->waitForFinished(kStopMillis)) {
        mutter_->kill();
        mutter_->waitForFinished();
    }
    if (waitFor([this] { return sessionIsEmpty(session_); }, kStopMillis)) {
        return true;
    }
    ::kill(-static_cast<pid_t>(session_), SIGKILL);
    return false;
}
