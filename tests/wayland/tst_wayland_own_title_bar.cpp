#include <QProcess>
#include <QtTest>
#include <optional>

#include "desktop_portal.h"
#include "graphics_stack.h"
#include "headless_weston.h"
#include "qt_title_bar.h"
#include "scene_graph.h"
#include "switch_screenshot.h"
#include "vorl_title_bar.h"
#include "wayland_debug_log.h"
#include "window_geometry.h"

namespace {

const QSize kClientSize(geometry::kClientWidth, geometry::kClientHeight);
const QString kDisableQtTitleBars = QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION");

// Vorl's toplevel, once the compositor shows it with a surface of that size.
std::optional<QRect> shownSurface(HeadlessWeston& weston, const QSize& size) {
    const std::optional<SceneToplevel> found = findToplevel(weston.sceneGraph(), QStringLiteral("Vorl"));
    if (found && found->surface.size() == size) {
        return found->surface;
    }
    return std::nullopt;
}

// Whether a colour is nearer black than white.
bool isDark(const QColor& colour) {
    return colour.lightness() < 128;
}

// A place in the client area of each kind, as the window shows.
struct ClientColours {
    QColor ground;    // the window's own
    QColor titleBar;  // its ground, clear of the title and the button
    int lightInk;     // pixels of the first group, below its boxes, lighter than middle grey
};

ClientColours coloursOf(const QImage& screenshot, const QRect& surface) {
    const QRect client = surface.marginsRemoved(kVorlTitleBar);
    const int belowBoxes = geometry::kBoxTop + geometry::kBoxSize;
    const QRect picture(client.topLeft() + QPoint(geometry::kGroup1Left, geometry::kGroupTop + belowBoxes),
                        QSize(geometry::kGroupWidth, geometry::kGroupHeight - belowBoxes));
    int light = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
        for (int x = picture.left(); x <= picture.right(); ++x) {
            light += isDark(screenshot.pixelColor(x, y)) ? 0 : 1;
        }
    }
    return {screenshot.pixelColor(client.topLeft() + QPoint(4, 4)),
            screenshot.pixelColor(surface.topLeft() + QPoint(kVorlTitleBar.top(), 4)), light};
}

}  // namespace

// The program under a compositor that leaves the title bar to its clients
// (weston, as GNOME's mutter does): one title bar, Vorl's own, drawn without
// a graphics stack, that moves the window and closes it; the user's own
// QT_WAYLAND_DISABLE_WINDOWDECORATION=0 still gives Qt's. The desktop's dark
// style as its portal tells it, at start and when it changes.
class WaylandOwnTitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void drawsOneTitleBarThatMovesAndCloses();
    void growsWithTheScale();
    void theUsersSettingGivesQtsTitleBar();
    void followsTheDesktopsDarkStyle();

private:
    void startCompositor(int scale);
    // logged: with the client's Wayland requests on its output; bus: the
    // session bus to find the desktop's portal on, none where empty.
    void start(const QString& userSetting, bool logged = false, const QString& bus = QString());
    QString log();

    std::unique_ptr<HeadlessWeston> weston_;
    std::unique_ptr<QProcess> vorl_;
    QString log_;
};

void WaylandOwnTitleBarTest::init() {
    vorl_ = std::make_unique<QProcess>();
    log_.clear();
}

QString WaylandOwnTitleBarTest::log() {
    log_ += QString::fromLocal8Bit(vorl_->readAll());
    return log_;
}

void WaylandOwnTitleBarTest::cleanup() {
    if (vorl_->state() != QProcess::NotRunning) {
        vorl_->kill();
        vorl_->waitForFinished();
    }
    vorl_.reset();
    if (weston_ != nullptr) {
        QVERIFY2(weston_->stop(), "weston left processes behind");
        weston_.reset();
    }
}

void WaylandOwnTitleBarTest::startCompositor(int scale) {
    weston_ = std::make_unique<HeadlessWeston>(scale, QStringList(), true);
    QVERIFY2(weston_->isRunning(), qPrintable(weston_->log()));
}

// As a Wayland session starts it: the session type alone picks the platform.
void WaylandOwnTitleBarTest::start(const QString& userSetting, bool logged, const QString& bus) {
    QProcessEnvironment environment = weston_->clientEnvironment();
    if (logged) {
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    }
    if (!bus.isEmpty()) {
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    }
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.remove(kDisableQtTitleBars);
    if (!userSetting.isNull()) {
        environment.insert(kDisableQtTitleBars, userSetting);
    }
    vorl_->setProcessEnvironment(environment);
    vorl_->setProcessChannelMode(QProcess::MergedChannels);
    vorl_->start(QStringLiteral(VORL_EXECUTABLE), {});
    QVERIFY(vorl_->waitForStarted());
}

void WaylandOwnTitleBarTest::drawsOneTitleBarThatMovesAndCloses() {
    startCompositor(1);
    start(QString(), true);
    // No frame of Qt's round the surface: the client area and Vorl's title bar.
    std::optional<QRect> surface;
    QTRY_VERIFY_WITH_TIMEOUT((surface = shownSurface(*weston_, kClientSize.grownBy(kVorlTitleBar))), 20000);
    const QRect client = surface->marginsRemoved(kVorlTitleBar);
    QTRY_COMPARE_WITH_TIMEOUT(readSwitchPicture(weston_->screenshot(), client), expectedPicture(0), 10000);
    const QStringList mapped = graphicsStackMapped(vorl_->processId());
    QVERIFY2(mapped.isEmpty(), qPrintable(mapped.join(QStringLiteral(", "))));

    // A drag on the title bar, clear of its title and its button.
    const QPoint grip = surface->topLeft() + QPoint(kVorlTitleBar.top(), kVorlTitleBar.top() / 2);
    const QPoint moved(120, 90);
    QVERIFY(weston_->dragWindow(vorl_->processId(), grip, grip + moved));
    QTRY_VERIFY_WITH_TIMEOUT(shownSurface(*weston_, surface->size()) == surface->translated(moved), 5000);
    surface = surface->translated(moved);
    // The client area came along whole.
    QTRY_COMPARE_WITH_TIMEOUT(readSwitchPicture(weston_->screenshot(), surface->marginsRemoved(kVorlTitleBar)),
                              expectedPicture(0), 5000);
    // The compositor kept the button's release; the controls still hear the
    // pointer: over the field it takes the text cursor (a cursor of its own,
    // or from Qt 6.6 on a shape the compositor draws, where it offers them).
    const qsizetype overField = log().size();
    const QRect field = QRect(geometry::kFieldLeft, geometry::kFieldTop, geometry::kFieldWidth, geometry::kFieldHeight)
                            .translated(surface->marginsRemoved(kVorlTitleBar).topLeft());
    QVERIFY(weston_->move(field.center() - QPoint(4, 0)));
    QVERIFY(weston_->move(field.center()));
    QTRY_VERIFY_WITH_TIMEOUT(setsACursor(log(), overField), 5000);

    QVERIFY(weston_->click(vorlCloseButton(*surface)));
    // The click's own steps may already have seen it end.
    QTRY_COMPARE_WITH_TIMEOUT(vorl_->state(), QProcess::NotRunning, 10000);
    QCOMPARE(vorl_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(vorl_->exitCode(), 0);
}

// On an output of scale 2 the window keeps its size in the desktop's units,
// title bar and all, and is drawn at the output's own pixels.
void WaylandOwnTitleBarTest::growsWithTheScale() {
    startCompositor(2);
    start(QString(), true);
    QTRY_VERIFY_WITH_TIMEOUT(shownSurface(*weston_, kClientSize.grownBy(kVorlTitleBar)), 20000);
    QString log;
    QTRY_VERIFY_WITH_TIMEOUT(
        (log += QString::fromLocal8Bit(vorl_->readAll())).contains(QStringLiteral(".set_buffer_scale(2)")), 5000);
}

void WaylandOwnTitleBarTest::theUsersSettingGivesQtsTitleBar() {
    startCompositor(1);
    start(QStringLiteral("0"));
    std::optional<QRect> surface;
    QTRY_VERIFY_WITH_TIMEOUT((surface = shownSurface(*weston_, kClientSize.grownBy(kQtFrame))), 20000);
    const QRect client = surface->marginsRemoved(kQtFrame);
    QTRY_COMPARE_WITH_TIMEOUT(readSwitchPicture(weston_->screenshot(), client), expectedPicture(0), 10000);

    weston_->closeWindows();
    QVERIFY2(vorl_->waitForFinished(10000), "still running after the compositor closed its window");
    QCOMPARE(vorl_->exitCode(), 0);
}

// The portal says the desktop prefers dark before the window opens, and then
// light: the window is dark from the start, title bar and pictures alike, and
// then light.
void WaylandOwnTitleBarTest::followsTheDesktopsDarkStyle() {
    const PrivateSessionBus bus;
    QVERIFY(bus.isRunning());
    PortalStandIn portal(bus.address(), {PortalStandIn::colorScheme(1)});
    QVERIFY2(portal.isReady(), qPrintable(portal.log()));
    startCompositor(1);
    start(QString(), false, bus.address());
    std::optional<QRect> surface;
    QTRY_VERIFY_WITH_TIMEOUT((surface = shownSurface(*weston_, kClientSize.grownBy(kVorlTitleBar))), 20000);
    ClientColours dark;
    QTRY_VERIFY_WITH_TIMEOUT((dark = coloursOf(weston_->screenshot(), *surface)).lightInk > 0, 10000);
    QVERIFY2(isDark(dark.ground), qPrintable(dark.ground.name()));
    QVERIFY2(isDark(dark.titleBar), qPrintable(dark.titleBar.name()));

    QVERIFY(portal.set(PortalStandIn::colorScheme(2)));
    QTRY_VERIFY_WITH_TIMEOUT(!isDark(coloursOf(weston_->screenshot(), *surface).ground), 10000);
    const ClientColours light = coloursOf(weston_->screenshot(), *surface);
    QVERIFY2(!isDark(light.titleBar), qPrintable(light.titleBar.name()));
    QCOMPARE(readSwitchPicture(weston_->screenshot(), surface->marginsRemoved(kVorlTitleBar)), expectedPicture(0));
}

QTEST_GUILESS_MAIN(WaylandOwnTitleBarTest)
#include "tst_wayland_own_title_bar.moc"
