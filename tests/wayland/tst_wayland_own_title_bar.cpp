#include <QProcess>
#include <QtTest>
#include <optional>

#include "graphics_stack.h"
#include "headless_weston.h"
#include "qt_title_bar.h"
#include "scene_graph.h"
#include "switch_screenshot.h"
#include "vorl_title_bar.h"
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

}  // namespace

// The program under a compositor that leaves the title bar to its clients
// (weston, as GNOME's mutter does): one title bar, Vorl's own, drawn without
// a graphics stack, that moves the window and closes it; the user's own
// QT_WAYLAND_DISABLE_WINDOWDECORATION=0 still gives Qt's.
class WaylandOwnTitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void drawsOneTitleBarThatMovesAndCloses();
    void growsWithTheScale();
    void theUsersSettingGivesQtsTitleBar();

private:
    void startCompositor(int scale);
    // logged: with the client's Wayland requests on its output.
    void start(const QString& userSetting, bool logged = false);

    std::unique_ptr<HeadlessWeston> weston_;
    std::unique_ptr<QProcess> vorl_;
};

void WaylandOwnTitleBarTest::init() {
    vorl_ = std::make_unique<QProcess>();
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
void WaylandOwnTitleBarTest::start(const QString& userSetting, bool logged) {
    QProcessEnvironment environment = weston_->clientEnvironment();
    if (logged) {
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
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
    start(QString());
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
    QVERIFY(weston_->drag(grip, grip + moved));
    QTRY_VERIFY_WITH_TIMEOUT(shownSurface(*weston_, surface->size()) == surface->translated(moved), 5000);
    surface = surface->translated(moved);
    // The client area came along whole.
    QTRY_COMPARE_WITH_TIMEOUT(readSwitchPicture(weston_->screenshot(), surface->marginsRemoved(kVorlTitleBar)),
                              expectedPicture(0), 5000);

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

QTEST_GUILESS_MAIN(WaylandOwnTitleBarTest)
#include "tst_wayland_own_title_bar.moc"
