#include <private/qstylehints_p.h>

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>
#include <QTest>
#include <algorithm>

#include "box_ink.h"
#include "dark_mode.h"
#include "form_fixture.h"
#include "ui_test_main.h"

// Windows' mode reaches the program as Qt's colour scheme, at the start and
// on every switch, along with the palettes Qt's Windows theme hands out: the
// dark palette, and for check boxes one whose base is Windows' accent blue.
// The theme is played here on the offscreen platform, which draws the window
// as Windows would: under Wine no theme draws the controls.
class DarkModeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Each starts from the dark mode that initTestCase sets up.
    void boxesReadTickedOrClearFromTheStartAndAfterASwitch();
    void fieldReadsLightOnDark();
    void styleFollowsTheModeFromTheStartAndOnEverySwitch();
};

namespace {

const QPalette kDark = darkPalette();
const QPalette kLight(QColor(0xf0, 0xf0, 0xf0));

// What Qt's Windows theme does as Windows switches its mode: the colour
// scheme first, then the palettes, in dark mode the boxes' own among them.
void switchWindowsTo(Qt::ColorScheme scheme) {
    QStyleHintsPrivate::get(QGuiApplication::styleHints())->updateColorScheme(scheme);
    const bool dark = scheme == Qt::ColorScheme::Dark;
    QApplication::setPalette(dark ? kDark : kLight);
    if (dark) {
        QPalette boxes = kDark;
        const QColor accent(0x00, 0x78, 0xd7);
        boxes.setColor(QPalette::Base, accent);
        boxes.setColor(QPalette::Button, accent);
        boxes.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(boxes, "QCheckBox");
    }
}

QString styleName() {
    return QApplication::style()->name().toLower();
}

}  // namespace

// As the program starts in dark mode: Windows' style, and the theme's
// palettes in place.
void DarkModeTest::initTestCase() {
    QApplication::setStyle(QStringLiteral("Windows"));
    switchWindowsTo(Qt::ColorScheme::Dark);
    vorl::ui::followDarkMode();
}

void DarkModeTest::styleFollowsTheModeFromTheStartAndOnEverySwitch() {
    QCOMPARE(styleName(), QStringLiteral("fusion"));

    switchWindowsTo(Qt::ColorScheme::Light);
    QCOMPARE(styleName(), QStringLiteral("windows"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), kLight.color(QPalette::Window));

    switchWindowsTo(Qt::ColorScheme::Dark);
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
    switchWindowsTo(Qt::ColorScheme::Light);
    switchWindowsTo(Qt::ColorScheme::Dark);
    expectReadableBoxes();
}

// The field's text stands light on its dark ground.
void DarkModeTest::fieldReadsLightOnDark() {
    FormFixture f;
    const QImage field = f.field()->grab().toImage();
    const QColor ground = field.pixelColor(field.width() / 2, 1);
    int lightest = 0;
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width() / 2; ++x) {
            lightest = std::max(lightest, field.pixelColor(x, y).lightness());
        }
    }
    QVERIFY2(ground.lightness() < 80, "the field's ground is not dark");
    QVERIFY2(lightest > 180, "the field's text is not light");
}

VORL_UI_TEST_MAIN(DarkModeTest)
#include "tst_dark_mode.moc"
