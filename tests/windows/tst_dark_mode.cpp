#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include "box_ink.h"
#include "dark_mode.h"
#include "form_fixture.h"
#include "ui_test_main.h"

// Windows' mode reaches the program as its palette, at the start and on every
// switch, along with a palette of the theme's own for check boxes. Qt's
// Windows theme is played here on the offscreen platform, which draws the
// window as Windows would: under Wine no theme draws the controls.
class DarkModeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Each starts from the dark mode that initTestCase sets up.
    void boxesReadTickedOrClearFromTheStartAndAfterASwitch();
    void styleFollowsThePaletteFromTheStartAndOnEverySwitch();
};

namespace {

const QPalette kDark = darkPalette();
const QPalette kLight(QColor(0xf0, 0xf0, 0xf0));

// What Qt's Windows theme gives check boxes in dark mode: Windows' accent
// blue as their base.
void giveBoxesTheThemePalette() {
    QPalette boxes = kDark;
    const QColor accent(0x00, 0x78, 0xd7);
    boxes.setColor(QPalette::Base, accent);
    boxes.setColor(QPalette::Button, accent);
    boxes.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(boxes, "QCheckBox");
}

QString styleName() {
    return QApplication::style()->name().toLower();
}

}  // namespace

// As the program starts: Windows' style, and the theme's palettes in place.
void DarkModeTest::initTestCase() {
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(kDark);
    giveBoxesTheThemePalette();
    vorl::ui::followDarkMode();
}

void DarkModeTest::styleFollowsThePaletteFromTheStartAndOnEverySwitch() {
    QCOMPARE(styleName(), QStringLiteral("fusion"));

    QApplication::setPalette(kLight);
    QCOMPARE(styleName(), QStringLiteral("windows"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), kLight.color(QPalette::Window));

    QApplication::setPalette(kDark);
    QCOMPARE(styleName(), QStringLiteral("fusion"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), kDark.color(QPalette::Window));
}

// In the focused window (the theme's boxes took Windows' accent then), a
// clear box stays the window's dark and a ticked one shows its tick, in the
// open window through a switch too.
void DarkModeTest::boxesReadTickedOrClearFromTheStartAndAfterASwitch() {
    FormFixture f;
    f.typeIntoField(QStringLiteral("1"));
    const auto expectReadableBoxes = [&f] {
        QVERIFY2(boxInk(f.box(2)) < 0.05, "a clear box stands out from the window");
        QVERIFY2(boxInk(f.box(1)) > 0.15, "a ticked box shows no tick");
    };
    expectReadableBoxes();
    QApplication::setPalette(kLight);
    QApplication::setPalette(kDark);
    giveBoxesTheThemePalette();
    expectReadableBoxes();
}

VORL_UI_TEST_MAIN(DarkModeTest)
#include "tst_dark_mode.moc"
