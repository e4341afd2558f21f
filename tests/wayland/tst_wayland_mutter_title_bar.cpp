#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <optional>

#include "desktop_portal.h"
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
// on it moves the window and its close button ends the program with 0; a
// right click asks for the compositor's window menu; its buttons follow the
// layout GNOME's portal tells, as it changes. The compositor tells no one
// where it put the window, so the test learns it from the client's own log:
// where the pointer entered its surface.
class WaylandMutterTitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void drawsOneTitleBarThatMovesAndCloses();
    void followsTheDesktopsLayoutAsItChanges();
    void rightClickOpensTheCompositorsWindowMenu();
    void doubleClickSetToLowerIsHandedToTheCompositor();

private:
    void start();
    QString log();
    QString busAddress() const;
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

QString WaylandMutterTitleBarTest::busAddress() const {
    return mutter_->clientEnvironment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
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

    MutterPointer pointer(busAddress());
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
    // The compositor kept the button's release; the controls still hear the
    // pointer: over the field it takes the text cursor (a cursor of its own,
    // or from Qt 6.6 on a shape the compositor draws, where it offers them).
    const QPoint field(geometry::kFieldLeft + geometry::kFieldWidth / 2,
                       kVorlTitleBar.top() + geometry::kFieldTop + geometry::kFieldHeight / 2);
    const qsizetype overField = log().size();
    QVERIFY(pointer.moveTo(*corner + field));
    QTRY_VERIFY_WITH_TIMEOUT(setsACursor(log(), overField), 5000);

    QVERIFY(pointer.moveTo(vorlCloseButton(QRect(*corner, kWindowSize))));
    QVERIFY(pointer.press());
    QVERIFY(pointer.release());
    QTRY_COMPARE_WITH_TIMEOUT(vorl_->state(), QProcess::NotRunning, 10000);
    QCOMPARE(vorl_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(vorl_->exitCode(), 0);
}

// The window opens with GNOME's default layout, close alone; then the user
// puts minimise and close on the left. The minimise button, first from the
// left once the window has heard of the change, asks the compositor to
// minimise the window.
void WaylandMutterTitleBarTest::followsTheDesktopsLayoutAsItChanges() {
    PortalStandIn portal(busAddress(), {PortalStandIn::buttonLayout(QStringLiteral("appmenu:close"))});
    QVERIFY2(portal.isReady(), qPrintable(portal.log()));
    start();
    MutterPointer pointer(busAddress());
    QVERIFY2(pointer.isReady(), "mutter's remote desktop did not start");
    const std::optional<QPoint> corner = findWindow(pointer);
    QVERIFY2(corner, "the pointer never met the window");

    QVERIFY(portal.set(PortalStandIn::buttonLayout(QStringLiteral("minimize,close:appmenu"))));
    const QPoint minimise(kVorlButtonInset + kVorlButtonSize / 2, kVorlTitleBar.top() / 2);
    QVERIFY(pointer.moveTo(*corner + minimise));
    // A click before the buttons moved lands on the bar, which does nothing
    // a click there does not undo.
    const qsizetype before = log().size();
    QTRY_VERIFY_WITH_TIMEOUT(
        (pointer.press() && pointer.release() && log().indexOf(QStringLiteral(".set_minimized()"), before) >= 0),
        10000);
    QCOMPARE(vorl_->state(), QProcess::Running);
}

// GNOME's own windows open the compositor's window menu on a right click of
// their title bar. The request names the seat and the serial of the press,
// which mutter checks against the press it sent, and the place of the press.
void WaylandMutterTitleBarTest::rightClickOpensTheCompositorsWindowMenu() {
    start();
    MutterPointer pointer(busAddress());
    QVERIFY2(pointer.isReady(), "mutter's remote desktop did not start");
    const std::optional<QPoint> corner = findWindow(pointer);
    QVERIFY2(corner, "the pointer never met the window");
    const QPoint at(kVorlTitleBar.top() * 2, kVorlTitleBar.top() / 2);
    QVERIFY(pointer.moveTo(*corner + at));
    const qsizetype before = log().size();
    QVERIFY(pointer.press(MutterPointer::kRightButton));
    QVERIFY(pointer.release(MutterPointer::kRightButton));

    static const QRegularExpression press(QStringLiteral(R"(%1\.button\((\d+), \d+, %2, 1\))")
                                              .arg(waylandObjectPattern(QStringLiteral("wl_pointer")))
                                              .arg(MutterPointer::kRightButton));
    static const QRegularExpression request(QStringLiteral(R"(%1\.show_window_menu\(%2, (\d+), (-?\d+), (-?\d+)\))")
                                                .arg(waylandObjectPattern(QStringLiteral("xdg_toplevel")),
                                                     waylandObjectPattern(QStringLiteral("wl_seat"))));
    QRegularExpressionMatch asked;
    QTRY_VERIFY_WITH_TIMEOUT((asked = request.match(log(), before)).hasMatch(), 5000);
    const QRegularExpressionMatch pressed = press.match(log_, before);
    QVERIFY2(pressed.hasMatch() && pressed.capturedStart() < asked.capturedStart(), qPrintable(log_.mid(before)));
    QCOMPARE(asked.captured(1), pressed.captured(1));
    QCOMPARE(QPoint(asked.captured(2).toInt(), asked.captured(3).toInt()), at);
    QCOMPARE(log_.indexOf(QStringLiteral("show_window_menu"), asked.capturedEnd()), -1);
    QVERIFY2(!showsProtocolError(log_), qPrintable(log_));
}

// No request of xdg-shell lowers a window: where the desktop sets a double
// click to lower it, the click is handed to mutter, which does what the
// setting says, in the name of the second press.
void WaylandMutterTitleBarTest::doubleClickSetToLowerIsHandedToTheCompositor() {
    PortalStandIn portal(busAddress(), {PortalStandIn::doubleClickAction(QStringLiteral("lower"))});
    QVERIFY2(portal.isReady(), qPrintable(portal.log()));
    start();
    MutterPointer pointer(busAddress());
    QVERIFY2(pointer.isReady(), "mutter's remote desktop did not start");
    const std::optional<QPoint> corner = findWindow(pointer);
    QVERIFY2(corner, "the pointer never met the window");
    QVERIFY(pointer.moveTo(*corner + QPoint(kVorlTitleBar.top() * 2, kVorlTitleBar.top() / 2)));
    const qsizetype before = log().size();
    QVERIFY(pointer.press() && pointer.release() && pointer.press() && pointer.release());

    static const QRegularExpression press(QStringLiteral(R"(%1\.button\((\d+), \d+, %2, 1\))")
                                              .arg(waylandObjectPattern(QStringLiteral("wl_pointer")))
                                              .arg(MutterPointer::kLeftButton));
    static const QRegularExpression handed(QStringLiteral(R"(%1\.titlebar_gesture\((\d+), %2, (\d+)\))")
                                               .arg(waylandObjectPattern(QStringLiteral("gtk_surface1")),
                                                    waylandObjectPattern(QStringLiteral("wl_seat"))));
    QRegularExpressionMatch gesture;
    QTRY_VERIFY_WITH_TIMEOUT((gesture = handed.match(log(), before)).hasMatch(), 5000);
    QString lastPress;
    for (const QRegularExpressionMatch& pressed : press.globalMatch(log_.left(gesture.capturedStart()), before)) {
        lastPress = pressed.captured(1);
    }
    QCOMPARE(gesture.captured(1), lastPress);
    // GNOME's code for a double click.
    QCOMPARE(gesture.captured(2), QStringLiteral("1"));
    QVERIFY2(!showsProtocolError(log_), qPrintable(log_));
}

QTEST_GUILESS_MAIN(WaylandMutterTitleBarTest)
#include "tst_wayland_mutter_title_bar.moc"
