#include <QLibraryInfo>
#include <QProcess>
#include <QVersionNumber>
#include <QtTest>

#include "graphics_stack.h"
#include "headless_sway.h"
#include "qt_title_bar.h"
#include "switch_screenshot.h"
#include "window_geometry.h"

namespace {

const QString kAppId = QStringLiteral(VORL_APP_ID);
const QSize kClientSize(geometry::kClientWidth, geometry::kClientHeight);
const QString kDisableQtDecorations = QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION");
// From Qt 6.8 on Qt draws its title bars in software, so the program leaves
// them on where sway draws the title bar, for sway to hand over later.
const bool kQtDecoratesWithoutEgl = QLibraryInfo::version() >= QVersionNumber(6, 8);

// Whether the client area is painted whole: no pixel shows the desktop, and
// the switches read as the window opens.
bool paintedWhole(const QImage& screenshot, const QRect& client) {
    const QImage area = screenshot.copy(client);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (area.pixelColor(x, y) == HeadlessSway::kDesktop) {
                return false;
            }
        }
    }
    return readSwitchPicture(screenshot, client) == expectedPicture(0);
}

}  // namespace

Q_DECLARE_METATYPE(TitleBar)

// The program as a sway session starts it: where sway draws title bars, the
// window shows without Qt loading a graphics stack, also where sway then
// hands the title bar to the client (`border csd`), which the user gets
// whole, with Qt's title bar from Qt 6.8 on and without one before; the
// user's own QT_WAYLAND_DISABLE_WINDOWDECORATION=0 brings Qt's title bar back
// there, with its graphics stack up to Qt 6.7.
class WaylandProgramTitleBarsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsTheWindowUnderEachTitleBar_data();
    void showsTheWindowUnderEachTitleBar();
    void theStackLookedForIsTheOneEglLoads();

private:
    std::unique_ptr<HeadlessSway> sway_;
};

void WaylandProgramTitleBarsTest::initTestCase() {
    sway_ = std::make_unique<HeadlessSway>();
    QVERIFY2(sway_->isRunning(), qPrintable(sway_->log()));
}

void WaylandProgramTitleBarsTest::cleanupTestCase() {
    QVERIFY2(sway_->stop(), "sway left processes behind");
}

void WaylandProgramTitleBarsTest::showsTheWindowUnderEachTitleBar_data() {
    QTest::addColumn<TitleBar>("handedTo");  // by sway, as the window shows
    QTest::addColumn<QString>("userSetting");
    QTest::addColumn<QMargins>("qtFrame");
    QTest::addColumn<bool>("graphicsStackLoaded");
    // Those sway hands to Qt come last: sway hands new windows' title bars
    // to Qt for good.
    QTest::newRow("sway's title bar") << TitleBar::Compositor << QString() << QMargins() << false;
    QTest::newRow("border csd") << TitleBar::Qt << QString() << (kQtDecoratesWithoutEgl ? kQtFrame : QMargins())
                                << false;
    QTest::newRow("border csd, the user's setting 0")
        << TitleBar::Qt << QStringLiteral("0") << kQtFrame << !kQtDecoratesWithoutEgl;
}

void WaylandProgramTitleBarsTest::showsTheWindowUnderEachTitleBar() {
    QFETCH(TitleBar, handedTo);
    QFETCH(QString, userSetting);
    QFETCH(QMargins, qtFrame);
    QFETCH(bool, graphicsStackLoaded);
    if (handedTo == TitleBar::Qt) {
        QVERIFY(sway_->handNewWindowsTitleBarsToQt());
    }
    QProcessEnvironment environment = sway_->clientEnvironment();
    // As a Wayland session starts it: the session type alone picks the platform.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.remove(kDisableQtDecorations);
    if (!userSetting.isNull()) {
        environment.insert(kDisableQtDecorations, userSetting);
    }
    QProcess vorl;
    vorl.setProcessEnvironment(environment);
    vorl.setProcessChannelMode(QProcess::MergedChannels);
    vorl.start(QStringLiteral(VORL_EXECUTABLE), {});
    QVERIFY(vorl.waitForStarted());

    const QString border = handedTo == TitleBar::Qt ? QStringLiteral("csd") : QStringLiteral("normal");
    std::optional<QRect> surface;
    QTRY_VERIFY_WITH_TIMEOUT((surface = sway_->surfaceArea(kAppId)) &&
                                 surface->size() == kClientSize.grownBy(qtFrame) &&
                                 sway_->window(kAppId)->value(QStringLiteral("border")).toString() == border,
                             20000);
    // The first frames may still be on their way, and after a handover the next.
    const QRect client = surface->marginsRemoved(qtFrame);
    QTRY_VERIFY_WITH_TIMEOUT(paintedWhole(sway_->screenshot(), client), 10000);

    const QStringList mapped = graphicsStackMapped(vorl.processId());
    QVERIFY2(mapped.isEmpty() != graphicsStackLoaded, qPrintable(mapped.join(QStringLiteral(", "))));

    QVERIFY(sway_->command(QStringLiteral("[app_id=\"%1\"] kill").arg(kAppId)));
    QVERIFY2(vorl.waitForFinished(10000), "still running after its window was closed");
    QCOMPARE(vorl.exitCode(), 0);
}

// Seen here, a stale list of the stack's libraries cannot pass the rows above.
void WaylandProgramTitleBarsTest::theStackLookedForIsTheOneEglLoads() {
    QProcess probe;
    probe.setProcessEnvironment(sway_->clientEnvironment());
    probe.start(QStringLiteral(EGL_PROBE_PROGRAM), {});
    QVERIFY(probe.waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(probe.canReadLine() || probe.state() == QProcess::NotRunning,
                              qPrintable(QString::fromLocal8Bit(probe.readAllStandardError())), 20000);
    QCOMPARE(probe.readLine().trimmed(), QByteArray("ready"));
    QVERIFY(!graphicsStackMapped(probe.processId()).isEmpty());
    probe.closeWriteChannel();
    QVERIFY(probe.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(WaylandProgramTitleBarsTest)
#include "tst_wayland_program_title_bars.moc"
