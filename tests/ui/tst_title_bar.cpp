#include <QAbstractButton>
#include <QAccessible>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <string>

#include "form_fixture.h"
#include "spoken_words.h"
#include "title_bar_maker.h"
#include "ui_test_main.h"
#include "window_buttons.h"
#include "window_geometry.h"
#include "window_title_bar.h"

namespace {

// The desktop's layout the next title bar is made with.
std::string desktopLayout;

QWidget* makeTitleBar(QWidget* window) {
    return new vorl::ui::WindowTitleBar(vorl::readWindowButtonLayout(desktopLayout), window);
}

QPalette paletteOf(const QColor& window, const QColor& text) {
    QPalette palette(window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    return palette;
}

// Where a widget stands on its window, whoever its parent is.
QRect placeOnWindow(const QWidget* widget) {
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// What the screen shows of a widget, as last painted: a widget that fails to
// repaint after a change shows it here, unlike in a fresh grab().
QImage shownOnScreen(const QWidget* widget) {
    QWidget* window = widget->window();
    return window->screen()->grabWindow(window->winId()).toImage().copy(placeOnWindow(widget));
}

}  // namespace

// The title bar the window draws itself where the desktop leaves it to the
// window (GNOME and weston on Wayland): its buttons as the desktop lays them
// out, its place above an unchanged client area, and what its parts do.
class TitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsStandWhereTheDesktopPutsThem_data();
    void buttonsStandWhereTheDesktopPutsThem();
    void clientAreaStaysAsItWasBelowIt();
    void buttonsAreNamedAndOutOfTheTabOrder();
    void closeEndsTheProgramWithStatusZero();
    void minimiseMinimisesTheWindow();
    void doubleAndRightClicksChangeNothing();
    void looksFollowThePaletteAndTheWindowsState();
};

void TitleBarTest::init() {
    desktopLayout = vorl::kDefaultWindowButtonLayout;
    vorl::ui::installTitleBarMaker(&makeTitleBar);
}

void TitleBarTest::cleanup() {
    vorl::ui::installTitleBarMaker(nullptr);
}

void TitleBarTest::buttonsStandWhereTheDesktopPutsThem_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("left");   // object names, from the left
    QTest::addColumn<QStringList>("right");  // likewise
    const QString close = QStringLiteral("CloseButton");
    const QString minimise = QStringLiteral("MinimiseButton");
    QTest::newRow("GNOME's default") << QStringLiteral("appmenu:close") << QStringList() << QStringList{close};
    QTest::newRow("with minimise and maximise")
        << QStringLiteral("appmenu:minimize,maximize,close") << QStringList() << QStringList{minimise, close};
    QTest::newRow("on the left") << QStringLiteral("close,minimize:") << QStringList{close, minimise} << QStringList();
    QTest::newRow("apart") << QStringLiteral("minimize:close") << QStringList{minimise} << QStringList{close};
}

void TitleBarTest::buttonsStandWhereTheDesktopPutsThem() {
    QFETCH(QString, layout);
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    desktopLayout = layout.toStdString();
    FormFixture f;
    auto* bar = f.control("TitleBar");
    QList<QAbstractButton*> buttons = bar->findChildren<QAbstractButton*>();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QStringList onLeft;
    QStringList onRight;
    for (QAbstractButton* button : buttons) {
        QVERIFY(button->isVisible());
        QVERIFY(bar->rect().contains(button->geometry()));
        (button->geometry().center().x() < bar->width() / 2 ? onLeft : onRight) << button->objectName();
    }
    QCOMPARE(onLeft, left);
    QCOMPARE(onRight, right);
    // Never a maximise button: the window has a fixed size.
    QCOMPARE(buttons.size(), left.size() + right.size());
}

// Every control keeps its place within the client area, which the title bar
// tops, and the window grows by the bar alone.
void TitleBarTest::clientAreaStaysAsItWasBelowIt() {
    QList<QRect> unframed;
    {
        vorl::ui::installTitleBarMaker(nullptr);
        FormFixture f;
        for (const QWidget* control : f.form->findChildren<QWidget*>()) {
            unframed << placeOnWindow(control);
        }
        vorl::ui::installTitleBarMaker(&makeTitleBar);
    }
    FormFixture f;
    auto* bar = f.control("TitleBar");
    QCOMPARE(bar->geometry(), QRect(0, 0, geometry::kClientWidth, bar->height()));
    QVERIFY(bar->height() > 0);
    const QSize window(geometry::kClientWidth, geometry::kClientHeight + bar->height());
    QCOMPARE(f.form->size(), window);
    QCOMPARE(f.form->minimumSize(), window);
    QCOMPARE(f.form->maximumSize(), window);
    QList<QRect> framed;
    for (const QWidget* control : f.form->findChildren<QWidget*>()) {
        if (control != bar && !bar->isAncestorOf(control)) {
            framed << placeOnWindow(control).translated(0, -bar->height());
        }
    }
    QCOMPARE(framed, unframed);
    // Its title is the window's caption, and follows it.
    const QImage titled = shownOnScreen(bar);
    f.form->setWindowTitle(f.form->windowTitle() + QStringLiteral(" and more"));
    QTRY_VERIFY(shownOnScreen(bar) != titled);
}

void TitleBarTest::buttonsAreNamedAndOutOfTheTabOrder() {
    desktopLayout = "minimize:close";
    FormFixture f;
    const struct {
        const char* name;
        std::string spoken;
    } buttons[] = {{"CloseButton", vorl::oracle::closeButtonName()},
                   {"MinimiseButton", vorl::oracle::minimiseButtonName()}};
    for (const auto& b : buttons) {
        auto* button = qobject_cast<QAbstractButton*>(f.control(b.name));
        QVERIFY(button != nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromStdString(b.spoken));
        QCOMPARE(accessible->role(), QAccessible::PushButton);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    // Tab runs the field and the sixteen boxes as before, and Shift+Tab back.
    QStringList expected;
    for (int n = 1; n <= 16; ++n) {
        expected << QStringLiteral("Cb%1").arg(n);
    }
    expected << QStringLiteral("EdtValue");
    QStringList forward;
    QStringList backward;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        backward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, expected);
    std::reverse(expected.begin(), expected.end() - 1);
    QCOMPARE(backward, expected);
    // A click on a button leaves the focus where it was.
    QTest::mouseClick(f.control("MinimiseButton"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f.field());
}

// As closing the window by any other way: the event loop ends with 0.
void TitleBarTest::closeEndsTheProgramWithStatusZero() {
    FormFixture f;
    auto* close = qobject_cast<QAbstractButton*>(f.control("CloseButton"));
    QVERIFY(close != nullptr);
    QTimer::singleShot(0, close, [close] { QTest::mouseClick(close, Qt::LeftButton); });
    // A window left open would keep the loop running.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!f.form->isVisible());
}

void TitleBarTest::minimiseMinimisesTheWindow() {
    desktopLayout = "appmenu:minimize,close";
    FormFixture f;
    QTest::mouseClick(f.control("MinimiseButton"), Qt::LeftButton);
    QTRY_VERIFY(f.form->isMinimized());
    QVERIFY(f.form->isVisible());
}

void TitleBarTest::doubleAndRightClicksChangeNothing() {
    FormFixture f;
    auto* bar = f.control("TitleBar");
    const QRect before = f.form->geometry();
    const QPoint middle = bar->rect().center();
    QTest::mouseDClick(bar, Qt::LeftButton, {}, middle);
    QTest::mouseClick(bar, Qt::RightButton, {}, middle);
    QTest::qWait(50);
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.form->windowState(), Qt::WindowNoState);
    QCOMPARE(f.form->geometry(), before);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// Light and dark, active and not: four looks, the title bar apart from the
// client area in each, and an inactive one fainter than the active one.
void TitleBarTest::looksFollowThePaletteAndTheWindowsState() {
    FormFixture f;
    auto* bar = f.control("TitleBar");
    QWidget other;
    // Null where the window would not take that state.
    const auto looks = [&](bool active) {
        QWidget* activated = active ? static_cast<QWidget*>(f.form.get()) : &other;
        activated->show();
        activated->activateWindow();
        if (!QTest::qWaitFor([&] { return f.form->isActiveWindow() == active; })) {
            return QImage();
        }
        QTest::qWait(50);
        return shownOnScreen(bar);
    };
    const QPalette light = paletteOf(QColor(0xfa, 0xfa, 0xfa), QColor(0x2e, 0x34, 0x36));
    const QPalette dark = paletteOf(QColor(0x24, 0x24, 0x24), QColor(0xff, 0xff, 0xff));
    QList<QImage> seen;
    for (const QPalette& palette : {light, dark}) {
        f.form->setPalette(palette);
        const QImage active = looks(true);
        const QImage inactive = looks(false);
        QVERIFY(!active.isNull() && !inactive.isNull());
        QVERIFY(active != inactive);
        seen << active << inactive;
        // Its ground is the window's colour, or near it, and its title the ink.
        const QColor ground = active.pixelColor(1, 1);
        const QColor window = palette.color(QPalette::Window);
        QVERIFY2(std::abs(ground.lightness() - window.lightness()) < 32, qPrintable(ground.name()));
        const QColor ink = palette.color(QPalette::WindowText);
        int inkPixels = 0;
        for (int y = 0; y < active.height(); ++y) {
            for (int x = 0; x < active.width(); ++x) {
                inkPixels += active.pixelColor(x, y) == ink ? 1 : 0;
            }
        }
        QVERIFY(inkPixels > 0);
    }
    for (qsizetype i = 0; i < seen.size(); ++i) {
        for (qsizetype j = i + 1; j < seen.size(); ++j) {
            QVERIFY2(seen[i] != seen[j], qPrintable(QStringLiteral("looks %1 and %2 are the same").arg(i).arg(j)));
        }
    }
    // Dark on a dark desktop.
    QVERIFY(seen[2].pixelColor(1, 1).lightness() < seen[0].pixelColor(1, 1).lightness());
}

VORL_UI_TEST_MAIN(TitleBarTest)
#include "tst_title_bar.moc"
