/*
 * Counts the bell rings that a private weston logs while keys and clicks go to the window in this
 * process. main starts weston, points the environment at it, then makes the application and runs
 * the rows, each on a new window. A row notes how many rings are logged, acts, rings the marker
 * bell and waits for the marker to show; the new rings before it are the action's. This rests on
 * window and marker sharing one Wayland connection, whose requests arrive in order.
 */
#include <wayland-client-core.h>

#include <QtTest>
#include <cstdio>
#include <memory>

#include "TApplication.h"
#include "compositor_bells.h"
#include "headless_weston.h"
#include "main_window.h"
#include "seatless_keys.h"
#include "wayland_bell.h"

// The window's beep under a compositor that offers a bell of its own: each
// refused key rings it once, and nothing else does. The compositor counts the
// rings; a bell of the test's own, rung after each action on the same
// connection, tells when everything the action sent has arrived.
class CompositorBellTest : public QObject {
    Q_OBJECT

public:
    CompositorBellTest(HeadlessWeston& weston, const QStringList& offered) : weston_(weston), offered_(offered) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ringsOncePerRefusedKey_data();
    void ringsOncePerRefusedKey();

private:
    // Rings the test's own bell; returns the ring as the compositor logs it.
    QString ringOwnBell();

    HeadlessWeston& weston_;
    const QStringList offered_;
    // The standard bell is preferred wherever it is offered.
    QString expected_;
    // initTestCase sets just one of the two markers, the one of the expected interface, and
    // ringOwnBell chooses by which is set.
    std::unique_ptr<XdgSystemBell> xdgMarker_;
    std::unique_ptr<GtkShell> gtkMarker_;
    std::unique_ptr<TForm> form_;
};

void CompositorBellTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    expected_ = offered_.contains(QStringLiteral("xdg_system_bell_v1")) ? QStringLiteral("xdg_system_bell_v1")
                                                                        : QStringLiteral("gtk_shell1");
    if (expected_ == QStringLiteral("xdg_system_bell_v1")) {
        xdgMarker_ = std::make_unique<XdgSystemBell>(nullptr);
        QVERIFY(xdgMarker_->isActive());
    } else {
        gtkMarker_ = std::make_unique<GtkShell>(nullptr);
        QVERIFY(gtkMarker_->isActive());
    }
}

void CompositorBellTest::init() {
    // A new window for each row, so that text typed in one row does not reach the next.
    form_ = createMainForm();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void CompositorBellTest::cleanup() {
    form_.reset();
}

QString CompositorBellTest::ringOwnBell() {
    wl_proxy* bell = nullptr;
    if (xdgMarker_) {
        xdgMarker_->ring(nullptr);
        bell = reinterpret_cast<wl_proxy*>(xdgMarker_->object());
    } else {
        gtkMarker_->system_bell(nullptr);
        bell = reinterpret_cast<wl_proxy*>(gtkMarker_->object());
    }
    // Interface and object number, as in "gtk_shell1 12". The number tells the marker from the
    // window's own bell object, which has the same interface but another number.
    return QStringLiteral("%1 %2").arg(expected_).arg(wl_proxy_get_id(bell));
}

void CompositorBellTest::ringsOncePerRefusedKey_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("rings");

    QTest::newRow("a letter") << Action([](TForm& f) { pressInField(f, Qt::Key_A); }) << 1;
    QTest::newRow("Enter") << Action([](TForm& f) { pressInField(f, Qt::Key_Return); }) << 1;
    // The x, the $ and the space are each refused, hence three rings.
    QTest::newRow("three refused keys") << Action([](TForm& f) { typeInField(f, "x$ "); }) << 3;
    QTest::newRow("refused among accepted") << Action([](TForm& f) { typeInField(f, "1q2"); }) << 1;
    QTest::newRow("digits and signs") << Action([](TForm& f) { typeInField(f, "-12+3"); }) << 0;
    // Two of the three digits typed are deleted, so text is left on the caret's line when the
    // window next paints.
    QTest::newRow("Backspace and Delete") << Action([](TForm& f) {
        typeInField(f, "123");
        pressInField(f, Qt::Key_Backspace);
        pressInField(f, Qt::Key_Home);
        pressInField(f, Qt::Key_Delete);
    }) << 0;
    QTest::newRow("Up and Down") << Action([](TForm& f) {
        pressInField(f, Qt::Key_Up);
        pressInField(f, Qt::Key_Down);
    }) << 0;
    QTest::newRow("Ctrl+Enter") << Action([](TForm& f) {
        // The 4 puts text on the caret's line, as an empty one could end the program at the next
        // paint.
        pressInField(f, Qt::Key_Return, Qt::ControlModifier);
        typeInField(f, "4");
    }) << 0;
    QTest::newRow("step buttons clicked") << Action([](TForm& f) {
        QTest::mouseClick(stepButton(f, StepButton::Direction::Up), Qt::LeftButton);
        QTest::mouseClick(stepButton(f, StepButton::Direction::Down), Qt::LeftButton);
    }) << 0;
    QTest::newRow("boxes clicked") << Action([](TForm& f) {
        QTest::mouseClick(box(f, "Cb1"), Qt::LeftButton);
        QTest::mouseClick(box(f, "Cb16"), Qt::LeftButton);
    }) << 0;
    QTest::newRow("Space on a box") << Action([](TForm& f) { QTest::keyClick(box(f, "Cb3"), Qt::Key_Space); }) << 0;
}

void CompositorBellTest::ringsOncePerRefusedKey() {
    QFETCH(Action, action);
    QFETCH(int, rings);
    // The log runs on through all rows, so only rings after this count belong to this one.
    const qsizetype seen = weston_.bellRings().size();
    action(*form_);
    const QString ownRing = ringOwnBell();
    QStringList rung;
    QVERIFY(QTest::qWaitFor(
        [&] {
            rung = weston_.bellRings().mid(seen);
            return rung.contains(ownRing);
        },
        10000));
    // Arriving after everything the action sent.
    QCOMPARE(rung.takeLast(), ownRing);
    // Without the marker just the action's rings are left: three refused keys give four new
    // entries, then three.
    QCOMPARE(rung.size(), rings);
    for (const QString& ring : rung) {
        // The space ends the interface's name, so a longer name with the same beginning does not
        // match. A ring on the bell that is not preferred fails here.
        QVERIFY2(ring.startsWith(expected_ + QLatin1Char(' ')), qPrintable(ring));
    }
}

// The first argument names the bells the compositor offers, separated by
// commas; the others are Qt Test's.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s xdg_system_bell_v1,gtk_shell1 [Qt Test options]\n", argv[0]);
        return 2;
    }
    const QStringList offered = QString::fromLocal8Bit(argv[1]).split(QLatin1Char(','));
    HeadlessWeston weston(1, offered);
    if (!weston.isRunning()) {
        std::fprintf(stderr, "weston did not start:\n%s\n", qPrintable(weston.log()));
        return 1;
    }
    // Has to come before the application is made, which connects to the compositor that the
    // environment names.
    weston.becomeClientEnvironment();
    int status = 0;
    {
        // The application sees the program's name alone, not the list of bells or Qt Test's
        // options.
        int applicationArgc = 1;
        TApplication application(applicationArgc, argv);
        if (!vorl::ui::installWaylandBellFrom(QStringLiteral(WAYLAND_BELL_MODULE))) {
            return 1;
        }
        // Declared after the application, so the window and the markers go while the connection is
        // still there; the block ends both before weston is stopped.
        CompositorBellTest test(weston, offered);
        // Puts the program's name over the list of bells, so that Qt Test reads "program bells
        // -v2" as "program -v2".
        argv[1] = argv[0];
        status = QTest::qExec(&test, argc - 1, argv + 1);
    }
    // Processes left behind fail the run even when every row passed.
    if (!weston.stop()) {
        std::fprintf(stderr, "FAIL: weston left processes behind\n");
        return 1;
    }
    return status;
}

#include "tst_wayland_compositor_bell.moc"
