/*
 * Runs weston as a child process in a private runtime folder and offers the test ways to look at
 * it, drive its pointer and end it. The constructor sets up the environment and plugins, launches
 * weston and waits for the shell's background. After that, pictures and the scene graph come from
 * weston's own tools, while pointer commands and bell records pass through files in the runtime
 * folder that the plugins share with the test. Pointer gestures are built from single steps with a
 * pause after each, and where timing matters the plugin is asked for its state before the next
 * step.
 */
#include "headless_weston.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "close_windows_signal.h"
#include "private_session.h"

namespace {

constexpr int kStartMillis = 10000;
constexpr int kToolMillis = 10000;
constexpr int kStopMillis = 5000;
// Follows each pointer command, so the 8 moves of a drag take at least 8 * 50 = 400 ms.
constexpr int kPointerStepMillis = 50;

}  // namespace

HeadlessWeston::HeadlessWeston(int outputScale, const QStringList& offeredBells, bool withPointer)
    : socket_(QStringLiteral("vorl-test-%1").arg(QCoreApplication::applicationPid())),
      weston_(std::make_unique<QProcess>()) {
    adoptOrphans();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    // The display variables of a desktop running the tests are not passed on to weston or to what
    // it launches.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("VORL_TEST_BELLS"), offeredBells.join(QLatin1Char(',')));
    environment.insert(QStringLiteral("VORL_TEST_BELL_LOG"), runtimeDir_.filePath(QStringLiteral("bell-rings")));
    // The macros are string literals that the compiler joins, commas included, into the single
    // list that --modules takes. The pointer plugin is added only on request, because loading it
    // gives the compositor a seat.
    QString modules = QStringLiteral(CLOSE_WINDOWS_MODULE "," BELLS_MODULE);
    if (withPointer) {
        environment.insert(QStringLiteral("VORL_TEST_POINTER"), runtimeDir_.filePath(QStringLiteral("pointer")));
        modules += QStringLiteral("," POINTER_MODULE);
    }
    weston_->setProcessEnvironment(environment);
    weston_->setProcessChannelMode(QProcess::MergedChannels);
    weston_->setChildProcessModifier([] {
        // A session of its own, so that its helpers can be found and ended
        // with it; and killed with the test, should the test die first.
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    // A runtime folder is meant to be open to its owner alone.
    QFile::setPermissions(runtimeDir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // --debug opens the debug protocol that sceneGraph() reads, --no-config keeps a weston.ini on
    // the machine from changing the result, and --idle-time=0 stops the output from going idle
    // during a long test.
    weston_->start(QStringLiteral(WESTON_PROGRAM),
                   {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                    QStringLiteral("--socket=") + socket_, QStringLiteral("--debug"), QStringLiteral("--no-config"),
                    QStringLiteral("--idle-time=0"), QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                    QStringLiteral("--scale=%1").arg(outputScale), QStringLiteral("--modules=") + modules});
    if (!weston_->waitForStarted(kStartMillis)) {
        return;
    }
    // The child called setsid(), so its process id also names the session that stop() watches.
    session_ = weston_->processId();
    // Up once it listens, and its shell has put up the desktop.
    waitFor(
        [this] {
            // Ends early if weston has exited. The scene graph is asked for only once the socket
            // exists, since the debug tool has nothing to connect to before that.
            return weston_->state() != QProcess::Running ||
                   (isRunning() && sceneGraph().contains(QStringLiteral("background for output")));
        },
        kStartMillis);
}

HeadlessWeston::~HeadlessWeston() {
    stop();
}

bool HeadlessWeston::isRunning() const {
    return weston_->state() == QProcess::Running && QFileInfo::exists(runtimeDir_.filePath(socket_));
}

// Each call drains the buffer and returns only the output since the one before.
QString HeadlessWeston::log() const {
    return QString::fromLocal8Bit(weston_->readAll());
}

QProcessEnvironment HeadlessWeston::clientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // The desktop's settings as a new user has them, whatever the machine
    // running the tests has set (the title bar's buttons follow them).
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtimeDir_.filePath(QStringLiteral(".config")));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

void HeadlessWeston::becomeClientEnvironment() const {
    const QProcessEnvironment environment = clientEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME"}) {
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
    }
    qunsetenv("DISPLAY");
}

// Returns standard output and errors together, whatever the exit code; only a tool that overruns
// the time limit is killed and gives an empty string.
QString HeadlessWeston::runTool(const QString& program, const QStringList& arguments, const QString& workingDirectory) {
    QProcess tool;
    tool.setProcessEnvironment(clientEnvironment());
    tool.setWorkingDirectory(workingDirectory);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(kToolMillis)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(tool.readAll());
}

// The newline ends a command for the plugin's reader. Unbuffered, so that the line is in the pipe
// before the pause begins and does not wait in QFile for the close.
bool HeadlessWeston::point(const QByteArray& command) {
    QFile pointer(runtimeDir_.filePath(QStringLiteral("pointer")));
    if (!pointer.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || pointer.write(command + '\n') < 0) {
        return false;
    }
    // weston takes each step in its own turn of its loop, and the client
    // answers in between.
    QTest::qWait(kPointerStepMillis);
    return true;
}

bool HeadlessWeston::move(const QPoint& to) {
    return point(QStringLiteral("move %1 %2").arg(to.x()).arg(to.y()).toLatin1());
}

// Asks for a new report on each try and compares whole lines, so "focus 12" is not taken for
// "focus 123".
bool HeadlessWeston::waitForPointer(const QString& state) {
    const QString path = runtimeDir_.filePath(QStringLiteral("pointer.state"));
    return waitFor(
        [&] {
            // The old report goes first, so that a file found afterwards is the answer to this
            // request. The plugin renames it into place complete, so it can be read as soon as it
            // exists.
            QFile::remove(path);
            QFile report(path);
            return point("report") && waitFor([&] { return report.exists(); }, kToolMillis) &&
                   report.open(QIODevice::ReadOnly) &&
                   QString::fromLatin1(report.readAll()).split(QLatin1Char('\n')).contains(state);
        },
        kStopMillis);
}

bool HeadlessWeston::click(const QPoint& at) {
    return move(at) && point("press") && point("release");
}

// The order matters: a press sent before the window has the pointer does not reach it, and motion
// sent before the grab is held would not move the window.
bool HeadlessWeston::dragWindow(qint64 owner, const QPoint& from, const QPoint& to) {
    constexpr int kSteps = 8;
    if (!move(from) || !waitForPointer(QStringLiteral("focus %1").arg(owner)) || !point("press") ||
        !waitForPointer(QStringLiteral("grab held"))) {
        return false;
    }
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplying before dividing makes the last step land exactly on the target. From (100,
        // 100) to (180, 140), step 1 gives (110, 105) and step 8 gives (180, 140).
        const QPoint at = from + (to - from) * step / kSteps;
        if (!point(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y()).toLatin1())) {
            return false;
        }
    }
    return point("release");
}

// A log that cannot be opened counts as no rings.
QStringList HeadlessWeston::bellRings() const {
    QFile log(runtimeDir_.filePath(QStringLiteral("bell-rings")));
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The tool picks the file name itself and saves to its working directory, so it runs in a new,
// empty folder where the only PNG is its own. The image is loaded before the folder is removed on
// return.
QImage HeadlessWeston::screenshot() {
    QTemporaryDir folder;
    runTool(QStringLiteral(WESTON_SCREENSHOOTER_PROGRAM), {}, folder.path());
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.front()));
}

QString HeadlessWeston::sceneGraph() {
    return runTool(QStringLiteral(WESTON_DEBUG_PROGRAM), {QStringLiteral("scene-graph")}, runtimeDir_.path());
}

void HeadlessWeston::closeWindows() {
    // Once weston has ended, processId() is 0, and kill() with 0 would signal the test's own
    // process group.
    if (weston_->state() == QProcess::Running) {
        ::kill(static_cast<pid_t>(weston_->processId()), vorl::test::closeWindowsSignal());
    }
}

bool HeadlessWeston::stop() {
    if (stopped_) {
        return true;
    }
    // Set first, so that the destructor's call does nothing after an explicit stop().
    stopped_ = true;
    if (session_ < 0) {
        return true;
    }
    weston_->terminate();
    if (!weston_->waitForFinished(kStopMillis)) {
        weston_->kill();
        weston_->waitForFinished();
    }
    // weston's shell and other helpers may outlast it, so the whole session has to empty. If it
    // does not, the group weston led is killed and the caller gets false.
    if (waitFor([this] { return sessionIsEmpty(session_); }, kStopMillis)) {
        return true;
    }
    ::kill(-static_cast<pid_t>(session_), SIGKILL);
    return false;
}
