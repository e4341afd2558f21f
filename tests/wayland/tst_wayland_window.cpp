#include <QCheckBox>
#include <QPlainTextEdit>
#include <QtTest>
#include <cstdio>
#include <optional>

#include "TApplication.h"
#include "address_oracle.h"
#include "headless_weston.h"
#include "main_window.h"
#include "scene_graph.h"
#include "switch_screenshot.h"
#include "wayland_windows.h"
#include "window_geometry.h"

namespace {

const QSize kClientSize(geometry::kClientWidth, geometry::kClientHeight);

// Whether the window was ever maximised, however briefly.
class MaximisedWatch : public QObject {
public:
    explicit MaximisedWatch(QWindow* window) { window->installEventFilter(this); }
    bool seen() const { return seen_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange &&
            static_cast<QWindow*>(watched)->windowStates().testFlag(Qt::WindowMaximized)) {
            seen_ = true;
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

// The window itself as a Wayland client of a compositor that this test
// started before the application object, so that Qt connects to it.
class WaylandWindowTest : public QObject {
    Q_OBJECT

public:
    explicit WaylandWindowTest(HeadlessWeston& weston) : weston_(weston) {}

private slots:
    void init();
    void cleanup();
    void maximisingChangesNothing();
    void controlsShowThroughTheCompositor();

private:
    // The window as the compositor has it: its client area on the output.
    QRect clientAreaShown();

    HeadlessWeston& weston_;
    std::unique_ptr<TForm> form_;
};

void WaylandWindowTest::init() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    form_ = createMainForm();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void WaylandWindowTest::cleanup() {
    form_.reset();
}

QRect WaylandWindowTest::clientAreaShown() {
    std::optional<SceneToplevel> window;
    const bool shown = QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            window = findToplevel(weston_.sceneGraph(), QStringLiteral("Vorl"));
            return window && !window->opaque.isEmpty();
        },
        10000);
    return shown ? window->opaque : QRect();
}

// Qt's own title bar offers a maximise button whatever the window says; the
// window's equal minimum and maximum keep its size when it is pressed.
void WaylandWindowTest::maximisingChangesNothing() {
    const QRect before = clientAreaShown();
    QCOMPARE(before.size(), kClientSize);
    // Shown is not yet painted: the first frames may come before the controls'.
    const SwitchPicture picture = expectedPicture(0);
    QTRY_COMPARE_WITH_TIMEOUT(readSwitchPicture(weston_.screenshot(), before), picture, 10000);

    // What the title bar's maximise button does. The window may stay
    // maximised at its size (Qt up to 6.6), or ask to be restored.
    const MaximisedWatch maximised(form_->windowHandle());
    form_->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY_WITH_TIMEOUT(maximised.seen(), 5000);
    QTest::qWait(200);
    QCOMPARE(form_->size(), kClientSize);
    const QRect after = clientAreaShown();
    QCOMPARE(after.size(), kClientSize);
    QCOMPARE(readSwitchPicture(weston_.screenshot(), after), picture);
}

// Clicks reach the boxes as on X11, and what the window then shows reaches
// the screen through the compositor. (A compositor without a seat sends no
// keys, and Qt 6.4's Wayland input context cannot take synthetic ones.)
void WaylandWindowTest::controlsShowThroughTheCompositor() {
    // Boxes in both banks.
    const std::uint16_t address = 300;
    for (int n : vorl::oracle::boxesOf(address)) {
        auto* box = form_->findChild<QCheckBox*>(QStringLiteral("Cb%1").arg(n));
        QVERIFY(box != nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
    }
    QCOMPARE(form_->findChild<QPlainTextEdit*>(QStringLiteral("EdtValue"))->toPlainText(), QString::number(address));
    QTRY_COMPARE_WITH_TIMEOUT(readSwitchPicture(weston_.screenshot(), clientAreaShown()), expectedPicture(address),
                              5000);
}

int main(int argc, char** argv) {
    HeadlessWeston weston;
    if (!weston.isRunning()) {
        std::fprintf(stderr, "weston did not start:\n%s\n", qPrintable(weston.log()));
        return 1;
    }
    weston.becomeClientEnvironment();
    int status = 0;
    {
        int applicationArgc = 1;
        TApplication application(applicationArgc, argv);
        // As the program does on Wayland.
        vorl::ui::watchWaylandWindows();
        WaylandWindowTest test(weston);
        status = QTest::qExec(&test, argc, argv);
    }
    if (!weston.stop()) {
        std::fprintf(stderr, "FAIL: weston left processes behind\n");
        return 1;
    }
    return status;
}

#include "tst_wayland_window.moc"
