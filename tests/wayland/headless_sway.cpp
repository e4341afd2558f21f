/*
 * Starts sway as a child process in throwaway folders, waits until its desktop can be seen, and
 * then questions and steers it through swaymsg and grim, each run as a short-lived tool. The
 * constructor picks the account, writes the configuration, launches sway and polls for its
 * sockets. Two values found on the way serve the later calls: socket_ reaches clients through
 * clientEnvironment(), and session_ tells stop() what has to be gone. Window queries fetch a fresh
 * tree from sway, so nothing about windows is cached. A start that fails early throws nothing;
 * callers ask isRunning().
 */
#include "headless_sway.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "private_session.h"
#include "window_geometry.h"

namespace {

// Milliseconds, each for one wait. stop() can use kStopMillis twice, so 5000 + 5000 may pass
// before it kills what is left of the session.
constexpr int kStartMillis = 15000;
constexpr int kToolMillis = 10000;
constexpr int kStopMillis = 5000;

struct Account {
    uid_t uid;
    gid_t gid;
};

// sway will not run as root: then it runs as an account of its own, which
// the script makes where it is missing. Anyone else runs it as themselves.
std::optional<Account> swayAccount() {
    if (::geteuid() != 0) {
        return Account{::geteuid(), ::getegid()};
    }
    QProcess script;
    script.start(QStringLiteral(SWAY_USER_SCRIPT), {});
    if (!script.waitForFinished(kToolMillis) || script.exitCode() != 0) {
        return std::nullopt;
    }
    // The line break has to go, as getpwnam() matches the whole name.
    const QByteArray name = script.readAllStandardOutput().trimmed();
    const passwd* entry = ::getpwnam(name.constData());
    if (entry == nullptr) {
        return std::nullopt;
    }
    // The ids are copied out at once, since getpwnam() returns storage that a later call may
    // overwrite.
    return Account{entry->pw_uid, entry->pw_gid};
}

// With the class's constants the output line reads "resolution 1024x768 position 0 0 bg #00ff00
// solid_color". The constructor waits for that same colour at pixel (0, 0), so the two have to
// stay in step.
QString configuration(const QColor& desktop) {
    return QStringLiteral(
               "xwayland disable\n"
               "output HEADLESS-1 resolution %1x%2 position 0 0 bg %3 solid_color\n"
               "default_border normal\n"
               "default_floating_border normal\n"
               "focus_follows_mouse no\n")
        .arg(HeadlessSway::kOutputSize.width())
        .arg(HeadlessSway::kOutputSize.height())
        .arg(desktop.name());
}

// With "csd" the client decorates its own window, with "normal" sway draws the title bar.
// clientAreaShown() holds the same mapping, so a change here is needed there too.
QString borderName(TitleBar titleBar) {
    return titleBar == TitleBar::Qt ? QStringLiteral("csd") : QStringLiteral("normal");
}

// Searches depth first, a node before its children and tiled children before floating ones, and
// returns the first match. A node without an app_id reads as an empty string, so appId must not be
// empty.
std::optional<QJsonObject> findWindow(const QJsonObject& node, const QString& appId) {
    if (node.value(QStringLiteral("app_id")).toString() == appId) {
        return node;
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray()) {
            if (auto found = findWindow(child.toObject(), appId)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

// A missing field reads as 0, so an absent object gives an empty rectangle at the origin.
QRect rectOf(const QJsonObject& rect) {
    return QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                 rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt());
}

}  // namespace

// Each early return comes before session_ is set; it stays at -1, and stop() then has no session
// to end.
HeadlessSway::HeadlessSway() : sway_(std::make_unique<QProcess>()) {
    adoptOrphans();
    const std::optional<Account> account = swayAccount();
    if (!account || !swayRuntimeDir_.isValid() || !clientRuntimeDir_.isValid()) {
        return;
    }
    // sway's folder is sway's; its clients may reach in only as root does.
    const QString config = swayRuntimeDir_.filePath(QStringLiteral("config"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(configuration(kDesktop).toUtf8()) < 0) {
        return;
    }
    file.close();
    // QTemporaryDir makes its folder for the test's own user alone, so under another account sway
    // could neither read the configuration nor create its sockets there. Where sway runs as the
    // same user, the owner stays as it is.
    for (const QString& path : {swayRuntimeDir_.path(), config}) {
        if (::chown(QFile::encodeName(path).constData(), account->uid, account->gid) != 0) {
            return;
        }
    }

    // Built from nothing, with only PATH taken over, so that the display variables of a desktop
    // running the tests do not reach sway. The WLR_ settings ask for outputs without hardware,
    // software rendering and a start without input devices.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("HOME"), swayRuntimeDir_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), swayRuntimeDir_.path());
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    sway_->setProcessEnvironment(environment);
    sway_->setWorkingDirectory(swayRuntimeDir_.path());
    sway_->setProcessChannelMode(QProcess::MergedChannels);
    const bool changeAccount = account->uid != ::geteuid();
    // Runs in the child between fork and exec. The values are captured by copy, because the
    // QProcess keeps the modifier beyond the life of this constructor's locals.
    sway_->setChildProcessModifier([account = *account, changeAccount] {
        // A session of its own, so that its helpers can be found and ended with it.
        ::setsid();
        // Groups go first and the user id last: after setuid() the process has lost the right to
        // change its groups. A failure at any step ends the child, so sway does not start with
        // half-changed ids.
        if (changeAccount &&
            (::setgroups(0, nullptr) != 0 || ::setgid(account.gid) != 0 || ::setuid(account.uid) != 0)) {
            ::_exit(127);
        }
        // Set last: a change of account clears it. Killed with the test,
        // should the test die first.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    sway_->start(QStringLiteral(SWAY_PROGRAM), {QStringLiteral("--config"), config});
    if (!sway_->waitForStarted(kStartMillis)) {
        return;
    }
    // setsid() made the child a session leader, so its process id is also the id of its session
    // and its process group.
    session_ = sway_->processId();
    // Up once it listens to clients and to commands, and the desktop shows its colour.
    waitFor(
        [this] {
            // An early exit ends the wait at once instead of using up the 15 seconds.
            if (sway_->state() != QProcess::Running) {
                return true;
            }
            // QDir::System is the filter that lists sockets, which are not regular files. The
            // expression lets wayland-1 through and rejects a name such as wayland-1.lock, which
            // the wildcard alone would accept.
            const QStringList sockets = QDir(swayRuntimeDir_.path())
                                            .entryList({QStringLiteral("wayland-*")}, QDir::System)
                                            .filter(QRegularExpression(QStringLiteral("^wayland-\\d+$")));
            if (sockets.isEmpty() || ipcSocket().isEmpty()) {
                return false;
            }
            // Has to be set before screenshot(), as grim finds the compositor through
            // clientEnvironment().
            socket_ = swayRuntimeDir_.filePath(sockets.front());
            const QImage shot = screenshot();
            return !shot.isNull() && shot.pixelColor(0, 0) == kDesktop;
        },
        kStartMillis);
}

HeadlessSway::~HeadlessSway() {
    stop();
}

bool HeadlessSway::isRunning() const {
    return sway_->state() == QProcess::Running && !socket_.isEmpty() && QFile::exists(socket_);
}

// Reading drains the buffer, so a second call returns only what sway has written since the first.
QString HeadlessSway::log() const {
    return QString::fromLocal8Bit(sway_->readAll());
}

QProcessEnvironment HeadlessSway::clientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), clientRuntimeDir_.path());
    // A path, so that the client needs no access to sway's runtime folder by name.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("SWAYSOCK"));
    return environment;
}

void HeadlessSway::becomeClientEnvironment() const {
    const QProcessEnvironment environment = clientEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
    }
    qunsetenv("DISPLAY");
}

// Looked up afresh on each call and empty until the socket exists, which the constructor's polling
// relies on.
QString HeadlessSway::ipcSocket() const {
    const QStringList sockets =
        QDir(swayRuntimeDir_.path()).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
    return sockets.isEmpty() ? QString() : swayRuntimeDir_.filePath(sockets.front());
}

// Returns the output only of a tool that ended in time with exit code 0. Other outcomes give an
// empty string, which parses to empty JSON: command() then returns false and window() finds
// nothing.
QString HeadlessSway::runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(clientEnvironment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(kToolMillis)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return tool.exitCode() == 0 ? QString::fromUtf8(tool.readAllStandardOutput()) : QString();
}

// The reply is a JSON array with one result for each command in the string, so two commands joined
// by a semicolon must both succeed. The test for an empty array matters, since all_of() over
// nothing is true and would turn a failed run into success.
bool HeadlessSway::command(const QString& command) {
    const QString reply = runTool(QStringLiteral(SWAYMSG_PROGRAM), {QStringLiteral("-s"), ipcSocket(), command});
    const QJsonArray results = QJsonDocument::fromJson(reply.toUtf8()).array();
    return !results.isEmpty() && std::all_of(results.begin(), results.end(), [](const QJsonValue& result) {
        return result.toObject().value(QStringLiteral("success")).toBool();
    });
}

bool HeadlessSway::handNewWindowsTitleBarsToQt() {
    return command(QStringLiteral("for_window [app_id=\".*\"] border %1").arg(borderName(TitleBar::Qt)));
}

bool HeadlessSway::setTitleBar(const QString& appId, TitleBar titleBar) {
    return command(QStringLiteral("[app_id=\"%1\"] border %2").arg(appId, borderName(titleBar)));
}

std::optional<QJsonObject> HeadlessSway::window(const QString& appId) {
    const QString tree = runTool(QStringLiteral(SWAYMSG_PROGRAM),
                                 {QStringLiteral("-s"), ipcSocket(), QStringLiteral("-t"), QStringLiteral("get_tree")});
    return findWindow(QJsonDocument::fromJson(tree.toUtf8()).object(), appId);
}

// With the container at (100, 80) and window_rect at (2, 25), the surface stands at (102, 105) and
// keeps window_rect's size. A window that exists but is not visible counts as having no area.
std::optional<QRect> HeadlessSway::surfaceArea(const QString& appId) {
    const std::optional<QJsonObject> found = window(appId);
    if (!found || !found->value(QStringLiteral("visible")).toBool()) {
        return std::nullopt;
    }
    // The window's own place is given within its container's.
    const QRect container = rectOf(found->value(QStringLiteral("rect")).toObject());
    return rectOf(found->value(QStringLiteral("window_rect")).toObject()).translated(container.topLeft());
}

QImage HeadlessSway::screenshot() {
    QProcess grim;
    grim.setProcessEnvironment(clientEnvironment());
    grim.start(QStringLiteral(GRIM_PROGRAM), {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")});
    if (!grim.waitForFinished(kToolMillis) || grim.exitCode() != 0) {
        // Reached after a timeout and after a failed exit alike; a grim that has already ended is
        // not affected by the kill.
        grim.kill();
        grim.waitForFinished();
        return {};
    }
    return QImage::fromData(grim.readAllStandardOutput(), "PPM");
}

bool HeadlessSway::stop() {
    if (stopped_) {
        return true;
    }
    // Set before the work, so that the destructor does nothing more after an explicit stop().
    stopped_ = true;
    if (session_ < 0) {
        return true;
    }
    sway_->terminate();
    if (!sway_->waitForFinished(kStopMillis)) {
        sway_->kill();
        sway_->waitForFinished();
    }
    // sway's own exit does not mean that its helpers are gone, so the whole session is watched. If
    // something outlasts the wait, the group that sway led is killed, and the result is false
    // because the kill was needed.
    if (waitFor([this] { return sessionIsEmpty(session_); }, kStopMillis)) {
        return true;
    }
    ::kill(-static_cast<pid_t>(session_), SIGKILL);
    return false;
}

// Polls until sway reports the wanted border, the surface is visible, and the surface less Qt's
// margins has the expected client size. The size test covers the time when sway has switched the
// border but Qt has not yet adapted its frame.
QRect HeadlessSway::clientAreaShown(const QString& appId, const QWindow& window, TitleBar titleBar) {
    const QString border = titleBar == TitleBar::Qt ? QStringLiteral("csd") : QStringLiteral("normal");
    const QSize clientSize(geometry::kClientWidth, geometry::kClientHeight);
    QRect client;
    const bool shown = QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            const std::optional<QJsonObject> shownWindow = this->window(appId);
            const std::optional<QRect> surface = surfaceArea(appId);
            if (!shownWindow || !surface || shownWindow->value(QStringLiteral("border")).toString() != border) {
                return false;
            }
            // Qt's own title bar and frame are part of the surface.
            client = surface->marginsRemoved(window.frameMargins());
            // A 608x434 surface at (10, 20), with margins of 4 left, 30 top, 4 right and 4 bottom,
            // gives a 600x400 client area at (14, 50).
            return client.size() == clientSize;
        },
        10000);
    // client may still hold the area of an attempt that did not match, so a timeout returns an
    // empty rectangle instead.
    return shown ? client : QRect();
}
