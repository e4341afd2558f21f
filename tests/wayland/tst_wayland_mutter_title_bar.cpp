#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <optional>

#include "graphics_stack.h"
#include "headless_mutter.h"
#include "mutter_pointer.h"
#include "vorl_title_bar.h"
#include "wayland_debug_log.h"
#include "window_geometry.h"

namespace {

const QSize kClientSize(geometry::kClientWidth, geometry::kClientHeight);
const QSize kWindowSize = kClientSize.grownBy(kVorlTitleBar);
// The monitor HeadlessMutter gives the compositor.
const QSize kMonitor(1280, 800);
constexpr int kSearchStep = 64;

}  // namespace

// The program under GNOME's compositor, which draws no title bars for its
// clients: one title bar, Vorl's own, drawn without a graphics stack; a drag
// on it moves the window and its close button ends the program with 0. The
// compositor tells no one where it put the window, so the test learns it
// from the client's own log: where the pointer entered its surface.
class WaylandMutterTitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void drawsOneTitleBarThatMovesAndCloses();
    void minimisesWhereTheDesktopsLayoutAsks();

private:
    void start();
    QString log();
    std::optional<QPoint> pointerOnSurface(qsizetype since);
    std::optional<QPoint> findWindow(MutterPointer& pointer);

    std::unique_ptr<HeadlessMutter> mutter_;
    std::unique_ptr<QProcess> vorl_;
    QString log_;
};

QString WaylandMutterTitleBarTest::log() {
    log_ += QString::fromLocal8Bit(vorl_->readAll());
    return log_;
}

// The pointer's place on the surface as the compositor last told the client,
// in the log from `since` on; nothing where it did not.
std::optional<QPoint> WaylandMutterTitleBarTest::pointerOnSurface(qsizetype since) {
    static const QRegularExpression told(
        QStringLiteral(R"(%1\.(?:enter\(\d+, %2, |motion\(\d+, )(-?[\d.]+), (-?[\d.]+)\))")
            .arg(waylandObjectPattern(QStringLiteral("wl_pointer")),
                 waylandObjectPattern(QStringLiteral("wl_surface"))));
    std::optional<QPoint> place;
    for (const QRegularExpressionMatch& match : told.globalMatch(log(), since)) {
        place = QPoint(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
    }
    return place;
}

// The window's top left corner on the monitor, found by moving the pointer
// across it until the client hears of it.
std::optional<QPoint> WaylandMutterTitleBarTest::findWindow(MutterPointer& pointer) {
    for (int y = kSearchStep / 2; y < kMonitor.height(); y += kSearchStep) {
        for (int x = kSearchStep / 2; x < kMonitor.width(); x += kSearchStep) {
            const qsizetype since = log().size();
            if (!pointer.moveTo({x, y})) {
                return std::nullopt;
            }
            if (const std::optional<QPoint> place = pointerOnSurface(since)) {
                return pointer.position() - *place;
            }
        }
    }
    return std::nullopt;
}

void WaylandMutterTitleBarTest::init() {
    mutter_ = std::make_unique<HeadlessMutter>();
    QVERIFY2(mutter_->isRunning(), qPrintable(mutter_->log()));
    vorl_ = std::make_unique<QProcess>();
    log_.clear();
}

void WaylandMutterTitleBarTest::cleanup() {
    if (vorl_->state() != QProcess::NotRunning) {
        vorl_->kill();
        vorl_->waitForFinished();
    }
    vorl_.reset();
    QVERIFY2(mutter_->stop(), "mutter left processes behind");
}

// As a GNOME session starts it: the session type alone picks the platform.
// The window is the client area and Vorl's title bar, with no frame of Qt's
// round it, and fixed at that size.
void WaylandMutterTitleBarTest::start() {
    QProcessEnvironment environment = mutter_->clientEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    vorl_->setProcessEnvironment(environment);
    vorl_->setProcessChannelMode(QProcess::MergedChannels);
    vorl_->start(QStringLiteral(VORL_EXECUTABLE), {});
    QVERIFY(vorl_->waitForStarted());

    const QString geometry =
        QStringLiteral("set_window_geometry(0, 0, %1, %2)").arg(kWindowSize.width()).arg(kWindowSize.height());
    const QString fixed = QStringLiteral("set_max_size(%1, %2)").arg(kWindowSize.width()).arg(kWindowSize.height());
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(geometry) && log_.contains(fixed), 20000);
    QVERIFY2(!showsProtocolError(log_), qPrintable(log_));
}

void WaylandMutterTitleBarTest::drawsOneTitleBarThatMovesAndCloses() {
    start();
    const QStringList mapped = graphicsStackMapped(vorl_->processId());
    QVERIFY2(mapped.isEmpty(), qPrintable(mapped.join(QStringLiteral(", "))));

    MutterPointer pointer(mutter_->clientEnvironment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
    QVERIFY2(pointer.isReady(), "mutter's remote desktop did not start");
    std::optional<QPoint> corner = findWindow(pointer);
    QVERIFY2(corner, "the pointer never met the window");

    // A drag on the title bar, clear of its title and its button, moves the
    // window with the pointer: afterwards the pointer is where it took hold.
    const QPoint hold(kVorlTitleBar.top(), kVorlTitleBar.top() / 2);
    const QPoint moved(-90, 70);
    QVERIFY(pointer.moveTo(*corner + hold));
    QVERIFY(pointer.press());
    for (int step = 1; step <= 8; ++step) {
        QVERIFY(pointer.moveTo(*corner + hold + moved * step / 8));
    }
    QVERIFY(pointer.release());
    const qsizetype released = log().size();
    QVERIFY(pointer.moveTo(pointer.position() + QPoint(1, 1)));
    QTRY_COMPARE_WITH_TIMEOUT(pointerOnSurface(released).value_or(QPoint()), hold + QPoint(1, 1), 5000);
    *corner += moved;

    QVERIFY(pointer.moveTo(vorlCloseButton(QRect(*corner, kWindowSize))));
    QVERIFY(pointer.press());
    QVERIFY(pointer.release());
    QTRY_COMPARE_WITH_TIMEOUT(vorl_->state(), QProcess::NotRunning, 10000);
    QCOMPARE(vorl_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(vorl_->exitCode(), 0);
}

// The desktop's layout as the user set it in GNOME's settings: minimise and
// close on the left. The minimise button, first from the left, asks the
// compositor to minimise the window.
void WaylandMutterTitleBarTest::minimisesWhereTheDesktopsLayoutAsks() {
    QProcess settings;
    settings.setProcessEnvironment(mutter_->clientEnvironment());
    settings.start(QStringLiteral(GSETTINGS_PROGRAM),
                   {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.wm.preferences"),
                    QStringLiteral("button-layout"), QStringLiteral("minimize,close:appmenu")});
    QVERIFY(settings.waitForFinished(10000));
    QCOMPARE(settings.exitCode(), 0);
    start();

    MutterPointer pointer(mutter_->clientEnvironment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
    QVERIFY2(pointer.isReady(), "mutter's remote desktop did not start");
    const std::optional<QPoint> corner = findWindow(pointer);
    QVERIFY2(corner, "the pointer never met the window");
    const QPoint minimise(kVorlButtonInset + kVorlButtonSize / 2, kVorlTitleBar.top() / 2);
    QVERIFY(pointer.moveTo(*corner + minimise));
    const qsizetype before = log().size();
    QVERIFY(pointer.press());
    QVERIFY(pointer.release());
    QTRY_VERIFY_WITH_TIMEOUT(log().indexOf(QStringLiteral(".set_minimized()"), before) >= 0, 5000);
    QCOMPARE(vorl_->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(WaylandMutterTitleBarTest)
#include "tst_wayland_mutter_title_bar.moc"
