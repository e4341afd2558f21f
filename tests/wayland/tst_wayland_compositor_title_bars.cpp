#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "compositor_title_bars.h"
#include "headless_sway.h"
#include "headless_weston.h"

namespace {

using std::chrono::milliseconds;
using vorl::ui::compositorOffersTitleBars;

constexpr milliseconds kPatience(2000);
constexpr char kDisableQtTitleBars[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

// A socket that takes connections into its queue and never answers them.
class SilentCompositor {
public:
    explicit SilentCompositor(const QString& path) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), name.size() + 1);
        listening_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                     listen(fd_, 4) == 0;
    }
    ~SilentCompositor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    SilentCompositor(const SilentCompositor&) = delete;
    SilentCompositor& operator=(const SilentCompositor&) = delete;

    bool isListening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

// Gives this process a compositor's client environment with some variables
// set or cleared, for the length of one case.
class ScopedEnvironment {
public:
    using Changes = QMap<QString, std::optional<QString>>;  // nothing: cleared

    ScopedEnvironment(const QProcessEnvironment& environment, const Changes& changes) {
        for (const char* name : {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_WAYLAND_SHELL_INTEGRATION",
                                 kDisableQtTitleBars}) {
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

}  // namespace

// The look at the compositor's globals the program makes before Qt starts, to
// learn whether the compositor draws title bars itself.
Q_DECLARE_METATYPE(ScopedEnvironment::Changes)
Q_DECLARE_METATYPE(std::optional<QString>)

class CompositorTitleBarsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tellsWhoDrawsTitleBars();
    void givesUpOnACompositorThatCannotBeAsked_data();
    void givesUpOnACompositorThatCannotBeAsked();
    void turnsQtsTitleBarsOffOnlyWhereItMay_data();
    void turnsQtsTitleBarsOffOnlyWhereItMay();

private:
    std::unique_ptr<HeadlessSway> sway_;
    std::unique_ptr<HeadlessWeston> weston_;
};

void CompositorTitleBarsTest::initTestCase() {
    sway_ = std::make_unique<HeadlessSway>();
    QVERIFY2(sway_->isRunning(), qPrintable(sway_->log()));
    weston_ = std::make_unique<HeadlessWeston>();
    QVERIFY2(weston_->isRunning(), qPrintable(weston_->log()));
}

void CompositorTitleBarsTest::cleanupTestCase() {
    QVERIFY2(sway_->stop(), "sway left processes behind");
    QVERIFY2(weston_->stop(), "weston left processes behind");
}

void CompositorTitleBarsTest::tellsWhoDrawsTitleBars() {
    // The display as a client finds it: a path, or a name in the runtime folder.
    const auto socketOf = [](const QProcessEnvironment& client) {
        const QString display = client.value(QStringLiteral("WAYLAND_DISPLAY"));
        return QDir(client.value(QStringLiteral("XDG_RUNTIME_DIR"))).filePath(display).toStdString();
    };
    // sway draws them; weston leaves them to its clients.
    QCOMPARE(compositorOffersTitleBars(socketOf(sway_->clientEnvironment()), kPatience), std::optional<bool>(true));
    QCOMPARE(compositorOffersTitleBars(socketOf(weston_->clientEnvironment()), kPatience), std::optional<bool>(false));
}

void CompositorTitleBarsTest::givesUpOnACompositorThatCannotBeAsked_data() {
    QTest::addColumn<bool>("listening");
    QTest::newRow("nothing at the path") << false;
    QTest::newRow("a compositor that never answers") << true;
}

void CompositorTitleBarsTest::givesUpOnACompositorThatCannotBeAsked() {
    QFETCH(bool, listening);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("wayland-0"));
    std::optional<SilentCompositor> silent;
    if (listening) {
        silent.emplace(path);
        QVERIFY(silent->isListening());
    }
    QCOMPARE(compositorOffersTitleBars(path.toStdString(), milliseconds(200)), std::optional<bool>());
}

void CompositorTitleBarsTest::turnsQtsTitleBarsOffOnlyWhereItMay_data() {
    QTest::addColumn<ScopedEnvironment::Changes>("changes");
    QTest::addColumn<bool>("underSway");
    QTest::addColumn<std::optional<QString>>("expected");  // Qt's variable afterwards

    const QString disable = QString::fromLatin1(kDisableQtTitleBars);
    const QString shell = QStringLiteral("QT_WAYLAND_SHELL_INTEGRATION");
    const std::optional<QString> unset;
    const ScopedEnvironment::Changes userUnset{{disable, unset}};
    QTest::newRow("a compositor that draws title bars") << userUnset << true << std::optional(QStringLiteral("1"));
    // Vorl draws its own there.
    QTest::newRow("one that leaves them to the client") << userUnset << false << std::optional(QStringLiteral("1"));
    QTest::newRow("the user's own setting")
        << ScopedEnvironment::Changes{{disable, QStringLiteral("0")}} << true << std::optional(QStringLiteral("0"));
    QTest::newRow("the user's empty setting")
        << ScopedEnvironment::Changes{{disable, QString(QLatin1String(""))}} << true << std::optional(QString());
    QTest::newRow("another shell than xdg-shell")
        << ScopedEnvironment::Changes{{disable, unset}, {shell, QStringLiteral("wl-shell")}} << true << unset;
    QTest::newRow("xdg-shell named") << ScopedEnvironment::Changes{{disable, unset},
                                                                   {shell, QStringLiteral("xdg-shell")}}
                                     << true << std::optional(QStringLiteral("1"));
    // Such a socket can be used once, and it is Qt's.
    QTest::newRow("a socket handed over")
        << ScopedEnvironment::Changes{{disable, unset}, {QStringLiteral("WAYLAND_SOCKET"), QStringLiteral("3")}} << true
        << unset;
}

void CompositorTitleBarsTest::turnsQtsTitleBarsOffOnlyWhereItMay() {
    QFETCH(ScopedEnvironment::Changes, changes);
    QFETCH(bool, underSway);
    QFETCH(std::optional<QString>, expected);
    const ScopedEnvironment scoped(underSway ? sway_->clientEnvironment() : weston_->clientEnvironment(), changes);
    vorl::ui::chooseTitleBarDrawer();
    const std::optional<QString> now = qEnvironmentVariableIsSet(kDisableQtTitleBars)
                                           ? std::optional(qEnvironmentVariable(kDisableQtTitleBars))
                                           : std::nullopt;
    QCOMPARE(now, expected);
}

QTEST_GUILESS_MAIN(CompositorTitleBarsTest)
#include "tst_wayland_compositor_title_bars.moc"
