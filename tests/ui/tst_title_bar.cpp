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

using vorl::ui::TitleBarGesture;

// The desktop's title bar the next one is made with, and the last one made.
vorl::TitleBarSettings desktopBar;
vorl::ui::WindowTitleBar* madeBar = nullptr;

// What the bar asked of the window system, in order.
QStringList asked;

void recordMenu(QWidget*, const QPoint& at) {
    asked << QStringLiteral("menu at %1,%2").arg(at.x()).arg(at.y());
}

void recordLower(QWidget*, TitleBarGesture gesture) {
    asked << (gesture == TitleBarGesture::DoubleClick ? QStringLiteral("lower for a double click")
                                                      : QStringLiteral("lower for a middle click"));
}

QWidget* makeTitleBar(QWidget* window) {
    madeBar = new vorl::ui::WindowTitleBar(desktopBar, {&recordMenu, &recordLower}, window);
    return madeBar;
}

vorl::TitleBarSettings withLayout(const std::string& layout) {
    vorl::TitleBarSettings settings;
    settings.buttons = vorl::readWindowButtonLayout(layout);
    return settings;
}

// Buttons of a bar by object name, from the left.
QStringList buttonsOf(const QWidget* bar) {
    QList<QAbstractButton*> buttons = bar->findChildren<QAbstractButton*>();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QStringList names;
    for (const QAbstractButton* button : buttons) {
        names << button->objectName();
    }
    return names;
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
    void followsTheDesktopsChangedLayout();
    void clicksDoWhatTheDesktopSets_data();
    void clicksDoWhatTheDesktopSets();
    void looksFollowThePaletteAndTheWindowsState();
};

void TitleBarTest::init() {
    desktopBar = vorl::TitleBarSettings();
    asked.clear();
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
    desktopBar = withLayout(layout.toStdString());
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
    desktopBar = withLayout("minimize:close");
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
    desktopBar = withLayout("appmenu:minimize,close");
    FormFixture f;
    QTest::mouseClick(f.control("MinimiseButton"), Qt::LeftButton);
    QTRY_VERIFY(f.form->isMinimized());
    QVERIFY(f.form->isVisible());
}

// The user changes the layout while the window is open: the buttons stand
// anew, shown, at their ends, and the one added works.
void TitleBarTest::followsTheDesktopsChangedLayout() {
    FormFixture f;
    auto* bar = f.control("TitleBar");
    QCOMPARE(buttonsOf(bar), QStringList{QStringLiteral("CloseButton")});
    madeBar->follow(withLayout("minimize:close"));
    QCOMPARE(buttonsOf(bar), (QStringList{QStringLiteral("MinimiseButton"), QStringLiteral("CloseButton")}));
    auto* minimise = f.control("MinimiseButton");
    auto* close = f.control("CloseButton");
    QVERIFY(minimise->isVisible() && close->isVisible());
    QVERIFY(minimise->geometry().center().x() < bar->width() / 2);
    QCOMPARE(close->geometry().right(), bar->width() - 1 - (minimise->x()));
    QTest::mouseClick(minimise, Qt::LeftButton);
    QTRY_VERIFY(f.form->isMinimized());
}

void TitleBarTest::clicksDoWhatTheDesktopSets_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<QString>("doubleClick");  // as GNOME's settings name the actions
    QTest::addColumn<QString>("middleClick");
    QTest::addColumn<QStringList>("expected");  // asked of the window system; "minimised" of the window
    const QString menu = QStringLiteral("menu at %1,%2").arg(geometry::kClientWidth / 2).arg(10);
    const QString defaultDouble = QStringLiteral("toggle-maximize");
    const QString defaultMiddle = QStringLiteral("none");
    QTest::newRow("right click") << Qt::RightButton << false << defaultDouble << defaultMiddle << QStringList{menu};
    QTest::newRow("left click") << Qt::LeftButton << false << QStringLiteral("minimize") << defaultMiddle
                                << QStringList();
    QTest::newRow("double click, maximise")
        << Qt::LeftButton << true << defaultDouble << defaultMiddle << QStringList();
    QTest::newRow("double click, minimise") << Qt::LeftButton << true << QStringLiteral("minimize") << defaultMiddle
                                            << QStringList{QStringLiteral("minimised")};
    QTest::newRow("double click, lower") << Qt::LeftButton << true << QStringLiteral("lower") << defaultMiddle
                                         << QStringList{QStringLiteral("lower for a double click")};
    QTest::newRow("double click, menu") << Qt::LeftButton << true << QStringLiteral("menu") << defaultMiddle
                                        << QStringList{menu};
    QTest::newRow("double click, shade") << Qt::LeftButton << true << QStringLiteral("toggle-shade") << defaultMiddle
                                         << QStringList();
    QTest::newRow("middle click, nothing")
        << Qt::MiddleButton << false << QStringLiteral("minimize") << defaultMiddle << QStringList();
    QTest::newRow("middle click, lower") << Qt::MiddleButton << false << defaultDouble << QStringLiteral("lower")
                                         << QStringList{QStringLiteral("lower for a middle click")};
    QTest::newRow("middle click, minimise") << Qt::MiddleButton << false << defaultDouble << QStringLiteral("minimize")
                                            << QStringList{QStringLiteral("minimised")};
    QTest::newRow("middle click, menu") << Qt::MiddleButton << false << defaultDouble << QStringLiteral("menu")
                                        << QStringList{menu};
}

// A fixed-size window: a double click never maximises it, and what the
// desktop ties to a click happens once, from the press.
void TitleBarTest::clicksDoWhatTheDesktopSets() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, twice);
    QFETCH(QString, doubleClick);
    QFETCH(QString, middleClick);
    QFETCH(QStringList, expected);
    desktopBar.doubleClick = vorl::readTitleBarAction(doubleClick.toStdString());
    desktopBar.middleClick = vorl::readTitleBarAction(middleClick.toStdString());
    FormFixture f;
    auto* bar = f.control("TitleBar");
    const QRect before = f.form->geometry();
    const QPoint at(geometry::kClientWidth / 2, 10);
    if (twice) {
        QTest::mouseDClick(bar, button, {}, at);
    } else {
        QTest::mouseClick(bar, button, {}, at);
    }
    QTest::qWait(50);
    if (f.form->isMinimized()) {
        asked << QStringLiteral("minimised");
    }
    QCOMPARE(asked, expected);
    QVERIFY(f.form->isVisible());
    QVERIFY(!f.form->isMaximized());
    QCOMPARE(f.form->size(), before.size());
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
        // A line round the whole window, bar and client area, sets it off
        // from a desktop of its own colour: on each edge it differs from the
        // ground just inside it.
        const QImage shown = shownOnScreen(f.form.get());
        const int middle = bar->height() + (shown.height() - bar->height()) / 2;
        const struct {
            QPoint edge;
            QPoint inside;
        } edges[] = {{{0, middle}, {2, middle}},
                     {{shown.width() - 1, middle}, {shown.width() - 3, middle}},
                     {{shown.width() / 2, shown.height() - 1}, {shown.width() / 2, shown.height() - 3}},
                     {{shown.width() / 2, 0}, {shown.width() / 2, 2}},
                     {{0, 1}, {2, 1}}};
        for (const auto& e : edges) {
            QVERIFY2(shown.pixelColor(e.edge) != shown.pixelColor(e.inside),
                     qPrintable(QStringLiteral("no outline at %1,%2").arg(e.edge.x()).arg(e.edge.y())));
        }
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
