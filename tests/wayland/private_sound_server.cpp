/*
 * Runs a PulseAudio server as a child process and questions it through pactl, one short-lived
 * process per question. The constructor writes the server's script, starts it and polls until the
 * null sink shows; a failure is seen in isRunning, not in the constructor. Server and clients meet
 * at the socket "native" in the private folder, which therefore has to outlast both.
 */
#include "private_sound_server.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

constexpr int kStartMillis = 10000;
constexpr int kClientMillis = 10000;
constexpr int kStopMillis = 5000;

}  // namespace

PrivateSoundServer::PrivateSoundServer() : server_(std::make_unique<QProcess>()) {
    const QString script = folder_.filePath(QStringLiteral("server.pa"));
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("load-module module-null-sink sink_name=nowhere\n"
                              "load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n")
                   .arg(folder_.filePath(QStringLiteral("native")))
                   .toLocal8Bit());
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its cookie, state and runtime files go to the private folder, and it
    // looks for no session bus.
    environment.insert(QStringLiteral("HOME"), folder_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    server_->setProcessEnvironment(environment);
    server_->setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before the server's program does. A session of its own keeps the
    // terminal's signals from it, and the kernel kills it if the thread that started it ends
    // first.
    server_->setChildProcessModifier([] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    // -n: none of the system's own modules, which would look for sound cards.
    server_->start(QStringLiteral(PULSEAUDIO_PROGRAM),
                   {QStringLiteral("-n"), QStringLiteral("--file=") + script, QStringLiteral("--daemonize=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--log-target=stderr")});
    if (!server_->waitForStarted(kStartMillis)) {
        return;
    }
    const QDeadlineTimer deadline(kStartMillis);
    // A started process may not have its socket yet, so the sink's name in pactl's answer is what
    // counts as ready. The deadline is checked between clients, each of which may itself take up
    // to 10 s.
    while (server_->state() == QProcess::Running && !runClient({QStringLiteral("info")}).contains("nowhere")) {
        if (deadline.hasExpired()) {
            return;
        }
        QThread::msleep(20);
    }
}

PrivateSoundServer::~PrivateSoundServer() {
    stop();
}

bool PrivateSoundServer::isRunning() {
    return server_->state() == QProcess::Running && runClient({QStringLiteral("info")}).contains("nowhere");
}

QString PrivateSoundServer::log() const {
    // Reading empties the buffer: a second call gives only what the server printed since.
    return QString::fromLocal8Bit(server_->readAll());
}

QProcessEnvironment PrivateSoundServer::clientEnvironment() const {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PULSE_SERVER"),
                       QStringLiteral("unix:") + folder_.filePath(QStringLiteral("native")));
    // A client keeps its cookie here rather than in the user's home.
    environment.insert(QStringLiteral("PULSE_COOKIE"), folder_.filePath(QStringLiteral("client-cookie")));
    return environment;
}

void PrivateSoundServer::becomeClientEnvironment() const {
    const QProcessEnvironment environment = clientEnvironment();
    for (const QString& name : environment.keys()) {
        qputenv(name.toLocal8Bit().constData(), environment.value(name).toLocal8Bit());
    }
}

QString PrivateSoundServer::runClient(const QStringList& arguments) {
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Goes over the system's environment, so that this PULSE_SERVER replaces one the user has set.
    environment.insert(clientEnvironment());
    environment.insert(QStringLiteral("HOME"), folder_.path());
    // playbacks splits the output at English words, which a translated pactl would not print.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    client.setProcessEnvironment(environment);
    client.start(QStringLiteral(PACTL_PROGRAM), arguments);
    // False also when pactl could not start; the empty answer then reads as not running, or as no
    // streams.
    if (!client.waitForFinished(kClientMillis)) {
        client.kill();
        client.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(client.readAllStandardOutput());
}

QStringList PrivateSoundServer::playbacks() {
    // One block per stream, each beginning "Sink Input #".
    QStringList streams = runClient({QStringLiteral("list"), QStringLiteral("sink-inputs")})
                              .split(QStringLiteral("Sink Input #"), Qt::SkipEmptyParts);
    // With streams 4 and 7 the blocks begin "4" and "7", as the split takes the heading's words
    // away. Blank text before the first heading would otherwise count as a stream.
    streams.removeIf([](const QString& block) { return block.trimmed().isEmpty(); });
    return streams;
}

bool PrivateSoundServer::stop() {
    // Also true for a server that never started, and for the destructor's call after an earlier
    // stop.
    if (server_->state() == QProcess::NotRunning) {
        return true;
    }
    server_->terminate();
    if (server_->waitForFinished(kStopMillis)) {
        return true;
    }
    server_->kill();
    // Reaps the server before its folder is removed.
    server_->waitForFinished();
    return false;
}
