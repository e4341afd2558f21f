/*
 * Looks for unpainted parts of the window in screenshots taken from a headless sway, with the
 * title bar drawn by the compositor, by Qt, or handed from one to the other. Each row opens a new
 * window, waits until sway shows it with the first kind of title bar, switches to the second if it
 * differs, and then compares screenshots until no fault is left or time runs out. The one sway
 * serves all rows, so what a row changes in it carries over.
 */
#include <QtTest>
#include <cstdio>
#include <memory>

#include "TApplication.h"
#include "headless_sway.h"
#include "main_window.h"
#include "step_button.h"
#include "wayland_windows.h"

// Lets QVariant hold the type, which the test's data columns and QFETCH need.
Q_DECLARE_METATYPE(TitleBar)

namespace {

const QString kAppId = QStringLiteral(VORL_APP_ID);
// A step button's arrow: rows of 1, 3, 5 and 7 pixels.
constexpr int kArrowPixels = 16;

// Only exact matches count: a pixel blended with its surroundings, as at a smoothed edge, is left
// out. An empty image gives 0.
int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

// The window under both kinds of title bar, and after the compositor hands
// the title bar over while the window shows: Qt then draws into a new buffer.
class WaylandTitleBarTest : public QObject {
    Q_OBJECT

public:
    explicit WaylandTitleBarTest(HeadlessSway& sway) : sway_(sway) {}

private slots:
    void cleanup();
    void paintsTheWholeWindow_data();
    void paintsTheWholeWindow();

private:
    QRect clientAreaShown(TitleBar titleBar);
    QString unpainted(const QImage& screenshot, const QRect& clientArea) const;

    HeadlessSway& sway_;
    std::unique_ptr<TForm> form_;
};

void WaylandTitleBarTest::cleanup() {
    form_.reset();
}

QRect WaylandTitleBarTest::clientAreaShown(TitleBar titleBar) {
    return sway_.clientAreaShown(kAppId, *form_->windowHandle(), titleBar);
}

// What is wrong with the window's paint; empty if nothing.
QString WaylandTitleBarTest::unpainted(const QImage& screenshot, const QRect& clientArea) const {
    // The cut drops the title bar and moves the origin to the client area's corner, so positions
    // mapped to the form can be used on the picture as they are.
    const QImage client = screenshot.copy(clientArea);
    QStringList faults;
    if (const int desktop = pixelsOf(client, HeadlessSway::kDesktop); desktop > 0) {
        faults << QStringLiteral("%1 pixels of the client area show the desktop").arg(desktop);
    }
    for (const StepButton* button : form_->findChildren<StepButton*>()) {
        const QRect place(button->mapTo(form_.get(), QPoint(0, 0)), button->size());
        const QColor ink = button->palette().color(QPalette::Active, QPalette::ButtonText);
        // The count is a lower limit: 15 pixels of ink are a fault, 16 or more pass.
        if (const int arrow = pixelsOf(client.copy(place), ink); arrow < kArrowPixels) {
            faults << QStringLiteral("the %1 step button shows %2 pixels of its arrow")
                          .arg(button->direction() == StepButton::Direction::Up ? QStringLiteral("up")
                                                                                : QStringLiteral("down"))
                          .arg(arrow);
        }
    }
    return faults.join(QStringLiteral("; "));
}

void WaylandTitleBarTest::paintsTheWholeWindow_data() {
    QTest::addColumn<TitleBar>("first");
    QTest::addColumn<TitleBar>("then");
    // Those that start with Qt's come last: sway hands new windows' title
    // bars to Qt for good.
    QTest::newRow("the compositor's title bar") << TitleBar::Compositor << TitleBar::Compositor;
    QTest::newRow("the compositor's, then Qt's") << TitleBar::Compositor << TitleBar::Qt;
    QTest::newRow("Qt's title bar as the window appears") << TitleBar::Qt << TitleBar::Qt;
    QTest::newRow("Qt's, then the compositor's") << TitleBar::Qt << TitleBar::Compositor;
}

void WaylandTitleBarTest::paintsTheWholeWindow() {
    QFETCH(TitleBar, first);
    QFETCH(TitleBar, then);
    // This must come before the window is made, as it affects new windows only. The rows that
    // start with the compositor's title bar never get here.
    if (first == TitleBar::Qt) {
        QVERIFY(sway_.handNewWindowsTitleBarsToQt());
    }
    form_ = createMainForm();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QRect client = clientAreaShown(first);
    QVERIFY2(client.isValid(), "sway did not show the window with that title bar");
    if (then != first) {
        QVERIFY(sway_.setTitleBar(kAppId, then));
        // The first rectangle was measured under the other title bar and may no longer fit, so the
        // client area is read again before the paint is judged.
        client = clientAreaShown(then);
        QVERIFY2(client.isValid(), "sway did not hand the title bar over");
    }

    // The new frames may still be on their way.
    QString fault;
    // Each try takes a new screenshot and overwrites the fault, so after 5 seconds without success
    // the message tells what the last picture still lacked.
    const bool painted = QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            fault = unpainted(sway_.screenshot(), client);
            return fault.isEmpty();
        },
        5000);
    QVERIFY2(painted, qPrintable(fault));
}

int main(int argc, char** argv) {
    HeadlessSway sway;
    if (!sway.isRunning()) {
        std::fprintf(stderr, "sway did not start:\n%s\n", qPrintable(sway.log()));
        return 1;
    }
    sway.becomeClientEnvironment();
    int status = 0;
    {
        int applicationArgc = 1;
        TApplication application(applicationArgc, argv);
        // As the program does on Wayland.
        vorl::ui::watchWaylandWindows();
        WaylandTitleBarTest test(sway);
        status = QTest::qExec(&test, argc, argv);
    }
    // The block above has already destroyed the application, so sway stops without its client.
    // Processes left behind fail even a run whose tests passed.
    if (!sway.stop()) {
        std::fprintf(stderr, "FAIL: sway left processes behind\n");
        return 1;
    }
    return status;
}

#include "tst_wayland_title_bar.moc"
