#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QtTest>
#include <atomic>
#include <cstring>
#include <thread>

#include "client_side_decorations_compositor.h"
#include "compositor_title_bars.h"
#include "headless_mutter.h"
#include "headless_sway.h"
#include "headless_weston.h"
#include "window_geometry.h"

namespace {

using vorl::ui::TitleBarDrawer;

// The program's window, as Qt's window will tell the compositor of it.
const vorl::ui::ToplevelFacts kWindow{VORL_APP_ID, geometry::kClientWidth, geometry::kClientHeight};

constexpr char kDisableQtDecorations[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
// Far above what the wait itself may overrun by on a busy machine, far
// below a wait that ignores its bound.
constexpr std::chrono::milliseconds kMargin(1500);

// A socket where no compositor answers: it takes connections into its queue
// and leaves them there, or takes each and hangs up at once.
class MuteCompositor {
public:
    enum class Manner { Silent, HangsUp };

    MuteCompositor(const QString& path, Manner manner) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), name.size() + 1);
        listening_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                     listen(fd_, 4) == 0;
        if (listening_ && manner == Manner::HangsUp) {
            hangingUp_ = std::thread([this] {
                while (!stopping_) {
                    pollfd listener{fd_, POLLIN, 0};
                    if (poll(&listener, 1, 20) > 0) {
                        const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
                        if (client >= 0) {
                            close(client);
                        }
                    }
                }
            });
        }
    }
    ~MuteCompositor() {
        stopping_ = true;
        if (hangingUp_.joinable()) {
            hangingUp_.join();
        }
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    MuteCompositor(const MuteCompositor&) = delete;
    MuteCompositor& operator=(const MuteCompositor&) = delete;

    bool isListening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
    std::atomic<bool> stopping_ = false;
    std::thread hangingUp_;
};

// Gives this process a compositor's client environment with some variables
// set or cleared, for the length of one case.
class ScopedEnvironment {
public:
    using Changes = QMap<QString, std::optional<QString>>;  // nothing: cleared

    ScopedEnvironment(const QProcessEnvironment& environment, const Changes& changes) {
        for (const char* name : {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_WAYLAND_SHELL_INTEGRATION",
                                 kDisableQtDecorations}) {
            const QString key = QString::fromLatin1(name);
            saved_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            const std::optional<QString> value = changes.contains(key)       ? changes.value(key)
                                                 : environment.contains(key) ? std::optional(environment.value(key))
                                                                             : std::nullopt;
            if (value) {
                qputenv(name, value->toLocal8Bit());
            } else {
                qunsetenv(name);
            }
        }
    }
    ~ScopedEnvironment() {
        for (auto saved = saved_.cbegin(); saved != saved_.cend(); ++saved) {
            if (saved.value()) {
                qputenv(saved.key().constData(), *saved.value());
            } else {
                qunsetenv(saved.key().constData());
            }
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    QMap<QByteArray, std::optional<QByteArray>> saved_;
};

std::optional<QString> disableQtDecorations() {
    return qEnvironmentVariableIsSet(kDisableQtDecorations) ? std::optional(qEnvironmentVariable(kDisableQtDecorations))
                                                            : std::nullopt;
}

// A client environment whose display is a socket at this path.
QProcessEnvironment socketEnvironment(const QString& path) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), path);
    return environment;
}

}  // namespace

Q_DECLARE_METATYPE(ScopedEnvironment::Changes)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(TitleBarDrawer)
Q_DECLARE_METATYPE(std::optional<MuteCompositor::Manner>)

// The question the program asks the compositor before Qt starts, to learn
// who draws its window's title bar, and what it makes of the answer.
class CompositorTitleBarsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void asksWhoDrawsTheTitleBar_data();
    void asksWhoDrawsTheTitleBar();
    void asksAsQtsWindowWill();
    void leavesQtAsItIsWhereNoAnswerComes_data();
    void leavesQtAsItIsWhereNoAnswerComes();
    void turnsQtsDecorationsOffOnlyWhereItMay_data();
    void turnsQtsDecorationsOffOnlyWhereItMay();

private:
    QProcessEnvironment environmentOf(const QString& compositor) const;

    std::unique_ptr<HeadlessSway> sway_;
    std::unique_ptr<HeadlessWeston> weston_;
    std::unique_ptr<HeadlessMutter> mutter_;
    QTemporaryDir folder_;
    std::unique_ptr<ClientSideDecorationsCompositor> clientSide_;
};

void CompositorTitleBarsTest::initTestCase() {
    sway_ = std::make_unique<HeadlessSway>();
    QVERIFY2(sway_->isRunning(), qPrintable(sway_->log()));
    weston_ = std::make_unique<HeadlessWeston>();
    QVERIFY2(weston_->isRunning(), qPrintable(weston_->log()));
    mutter_ = std::make_unique<HeadlessMutter>();
    QVERIFY2(mutter_->isRunning(), qPrintable(mutter_->log()));
    QVERIFY(folder_.isValid());
    clientSide_ = std::make_unique<ClientSideDecorationsCompositor>(folder_.filePath(QStringLiteral("client-side")));
    QVERIFY(clientSide_->isListening());
}

void CompositorTitleBarsTest::cleanupTestCase() {
    QVERIFY2(sway_->stop(), "sway left processes behind");
    QVERIFY2(weston_->stop(), "weston left processes behind");
    QVERIFY2(mutter_->stop(), "mutter left processes behind");
}

QProcessEnvironment CompositorTitleBarsTest::environmentOf(const QString& compositor) const {
    if (compositor == QLatin1String("sway")) {
        return sway_->clientEnvironment();
    }
    if (compositor == QLatin1String("weston")) {
        return weston_->clientEnvironment();
    }
    if (compositor == QLatin1String("mutter")) {
        return mutter_->clientEnvironment();
    }
    return socketEnvironment(folder_.filePath(QStringLiteral("client-side")));
}

void CompositorTitleBarsTest::asksWhoDrawsTheTitleBar_data() {
    QTest::addColumn<QString>("compositor");
    QTest::addColumn<TitleBarDrawer>("expected");
    QTest::newRow("sway draws it") << QStringLiteral("sway") << TitleBarDrawer::Compositor;
    QTest::newRow("weston offers no decorations") << QStringLiteral("weston") << TitleBarDrawer::Vorl;
    QTest::newRow("mutter offers no decorations") << QStringLiteral("mutter") << TitleBarDrawer::Vorl;
    QTest::newRow("offers decorations, prefers client side") << QStringLiteral("client-side") << TitleBarDrawer::Vorl;
}

void CompositorTitleBarsTest::asksWhoDrawsTheTitleBar() {
    QFETCH(QString, compositor);
    QFETCH(TitleBarDrawer, expected);
    const ScopedEnvironment scoped(environmentOf(compositor), {{QString::fromLatin1(kDisableQtDecorations), {}}});
    vorl::ui::chooseTitleBarDrawer(kWindow);
    QCOMPARE(vorl::ui::titleBarDrawer(), expected);
    // Qt's title bar goes where Vorl draws its own. Where the compositor
    // draws it, Qt's goes too up to Qt 6.7, which would load its graphics
    // stack to learn whether it may draw one; from Qt 6.8 on, which draws
    // its own in software, it stays for a compositor that hands it over.
    const bool qtKept = expected == TitleBarDrawer::Compositor && QLibraryInfo::version() >= QVersionNumber(6, 8);
    QCOMPARE(disableQtDecorations(), qtKept ? std::nullopt : std::optional(QStringLiteral("1")));
}

// Qt's window leaves the decoration's mode to the compositor, and tells its
// app id and fixed size: the question is the same, so that a compositor that
// grants a mode asked for outright, or chooses by a window's rules, answers
// as it will for the window.
void CompositorTitleBarsTest::asksAsQtsWindowWill() {
    const ScopedEnvironment scoped(environmentOf(QStringLiteral("client-side")),
                                   {{QString::fromLatin1(kDisableQtDecorations), {}}});
    vorl::ui::chooseTitleBarDrawer(kWindow);
    const QSize fixed(geometry::kClientWidth, geometry::kClientHeight);
    const ClientSideDecorationsCompositor::Asked expected{VORL_APP_ID, fixed, fixed, std::nullopt};
    QCOMPARE(clientSide_->lastAsked(), std::optional(expected));
}

void CompositorTitleBarsTest::leavesQtAsItIsWhereNoAnswerComes_data() {
    using Manner = MuteCompositor::Manner;
    QTest::addColumn<std::optional<Manner>>("listening");
    QTest::newRow("nothing at the path") << std::optional<Manner>();
    QTest::newRow("a compositor that never answers") << std::optional(Manner::Silent);
    QTest::newRow("a compositor that hangs up") << std::optional(Manner::HangsUp);
}

void CompositorTitleBarsTest::leavesQtAsItIsWhereNoAnswerComes() {
    QFETCH(std::optional<MuteCompositor::Manner>, listening);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("wayland-0"));
    std::optional<MuteCompositor> mute;
    if (listening) {
        mute.emplace(path, *listening);
        QVERIFY(mute->isListening());
    }
    const ScopedEnvironment scoped(socketEnvironment(path), {});
    QElapsedTimer elapsed;
    elapsed.start();
    vorl::ui::chooseTitleBarDrawer(kWindow);
    const std::chrono::milliseconds waited(elapsed.elapsed());
    QCOMPARE(vorl::ui::titleBarDrawer(), TitleBarDrawer::Qt);
    QCOMPARE(disableQtDecorations(), std::nullopt);
    QVERIFY2(waited < vorl::ui::kCompositorPatience + kMargin, qPrintable(QString::number(waited.count())));
}

void CompositorTitleBarsTest::turnsQtsDecorationsOffOnlyWhereItMay_data() {
    QTest::addColumn<QString>("compositor");
    QTest::addColumn<ScopedEnvironment::Changes>("changes");
    QTest::addColumn<TitleBarDrawer>("drawer");
    QTest::addColumn<std::optional<QString>>("expected");  // Qt's variable afterwards

    const QString disable = QString::fromLatin1(kDisableQtDecorations);
    const QString shell = QStringLiteral("QT_WAYLAND_SHELL_INTEGRATION");
    const std::optional<QString> unset;
    // The user's own setting stands, whatever it is, and the program draws nothing.
    for (const QString& compositor : {QStringLiteral("sway"), QStringLiteral("weston")}) {
        for (const QString& setting : {QStringLiteral("0"), QStringLiteral("1"), QString(QLatin1String(""))}) {
            QTest::addRow("%s, the user's setting \"%s\"", qPrintable(compositor), qPrintable(setting))
                << compositor << ScopedEnvironment::Changes{{disable, setting}} << TitleBarDrawer::Qt
                << std::optional(setting);
        }
    }
    QTest::newRow("another shell than xdg-shell")
        << QStringLiteral("weston") << ScopedEnvironment::Changes{{disable, unset}, {shell, QStringLiteral("wl-shell")}}
        << TitleBarDrawer::Qt << unset;
    QTest::newRow("xdg-shell named") << QStringLiteral("weston")
                                     << ScopedEnvironment::Changes{{disable, unset},
                                                                   {shell, QStringLiteral("xdg-shell")}}
                                     << TitleBarDrawer::Vorl << std::optional(QStringLiteral("1"));
    // Such a socket can be used once, and it is Qt's.
    QTest::newRow("a socket handed over")
        << QStringLiteral("weston")
        << ScopedEnvironment::Changes{{disable, unset}, {QStringLiteral("WAYLAND_SOCKET"), QStringLiteral("3")}}
        << TitleBarDrawer::Qt << unset;
}

void CompositorTitleBarsTest::turnsQtsDecorationsOffOnlyWhereItMay() {
    QFETCH(QString, compositor);
    QFETCH(ScopedEnvironment::Changes, changes);
    QFETCH(TitleBarDrawer, drawer);
    QFETCH(std::optional<QString>, expected);
    const ScopedEnvironment scoped(environmentOf(compositor), changes);
    vorl::ui::chooseTitleBarDrawer(kWindow);
    QCOMPARE(vorl::ui::titleBarDrawer(), drawer);
    QCOMPARE(disableQtDecorations(), expected);
}

QTEST_GUILESS_MAIN(CompositorTitleBarsTest)
#include "tst_wayland_compositor_title_bars.moc"
