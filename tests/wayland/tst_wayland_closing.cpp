#include <QProcess>
#include <QtTest>

#include "headless_sway.h"
#include "qt_title_bar.h"
#include "seat_input.h"
#include "window_geometry.h"

Q_DECLARE_METATYPE(TitleBar)

namespace {

const QString kAppId = QStringLiteral(VORL_APP_ID);
const QSize kClientSize(geometry::kClientWidth, geometry::kClientHeight);

QPoint qtCloseButton(const QRect& surface) {
    return {surface.right() - kQtCloseButtonInset - kQtCloseButtonSize / 2, surface.top() + kQtFrame.top() / 2};
}

}  // namespace

// The program ends, and ends well, when its window is closed as a person on a
// Wayland desktop closes it: by the close button of Qt's title bar, or by the
// compositor's command where the compositor draws the title bar.
class WaylandClosingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void endsWhenClosed_data();
    void endsWhenClosed();

private:
    std::unique_ptr<HeadlessSway> sway_;
    std::unique_ptr<SeatInput> seat_;
};

void WaylandClosingTest::initTestCase() {
    sway_ = std::make_unique<HeadlessSway>();
    QVERIFY2(sway_->isRunning(), qPrintable(sway_->log()));
    seat_ = std::make_unique<SeatInput>(sway_->clientEnvironment(), HeadlessSway::kOutputSize);
    QVERIFY(seat_->isReady());
}

void WaylandClosingTest::cleanupTestCase() {
    seat_.reset();
    QVERIFY2(sway_->stop(), "sway left processes behind");
}

void WaylandClosingTest::endsWhenClosed_data() {
    QTest::addColumn<TitleBar>("titleBar");
    // Qt's comes last: sway hands new windows' title bars to Qt for good.
    QTest::newRow("the compositor's title bar") << TitleBar::Compositor;
    QTest::newRow("Qt's title bar") << TitleBar::Qt;
}

void WaylandClosingTest::endsWhenClosed() {
    QFETCH(TitleBar, titleBar);
    if (titleBar == TitleBar::Qt) {
        QVERIFY(sway_->handNewWindowsTitleBarsToQt());
    }
    QProcessEnvironment environment = sway_->clientEnvironment();
    if (titleBar == TitleBar::Qt) {
        // sway hands the title bar over only once the window shows, and the
        // program, seeing sway draw title bars, has turned Qt's off by then:
        // here the user asks for them.
        environment.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("0"));
    }
    QProcess vorl;
    vorl.setProcessEnvironment(environment);
    vorl.setProcessChannelMode(QProcess::MergedChannels);
    vorl.start(QStringLiteral(VORL_EXECUTABLE), {});
    QVERIFY(vorl.waitForStarted());

    const QString border = titleBar == TitleBar::Qt ? QStringLiteral("csd") : QStringLiteral("normal");
    const QSize surfaceSize = titleBar == TitleBar::Qt ? kClientSize.grownBy(kQtFrame) : kClientSize;
    std::optional<QRect> surface;
    QTRY_VERIFY_WITH_TIMEOUT((surface = sway_->surfaceArea(kAppId)) && surface->size() == surfaceSize &&
                                 sway_->window(kAppId)->value(QStringLiteral("border")).toString() == border,
                             20000);

    if (titleBar == TitleBar::Qt) {
        QVERIFY(seat_->click(qtCloseButton(*surface)));
    } else {
        QVERIFY(sway_->command(QStringLiteral("[app_id=\"%1\"] kill").arg(kAppId)));
    }
    QVERIFY2(vorl.waitForFinished(10000), "still running after its window was closed");
    QCOMPARE(vorl.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vorl.exitCode(), 0);
}

QTEST_GUILESS_MAIN(WaylandClosingTest)
#include "tst_wayland_closing.moc"
