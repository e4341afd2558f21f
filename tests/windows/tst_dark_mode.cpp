#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include "dark_mode.h"
#include "ui_test_main.h"

// Windows' mode reaches the program as its palette, at the start and on every
// switch. Under Wine no theme draws the controls, so what the window would
// look like in Windows' own style on a dark palette cannot be seen there;
// that the style follows the palette can.
class DarkModeTest : public QObject {
    Q_OBJECT

private slots:
    void styleFollowsThePaletteFromTheStartAndOnEverySwitch();
};

namespace {

const QPalette kDark = [] {
    QPalette palette(QColor(0x3c, 0x3c, 0x3c));
    palette.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::WindowText, Qt::white);
    return palette;
}();
const QPalette kLight(QColor(0xf0, 0xf0, 0xf0));

QString styleName() {
    return QApplication::style()->name().toLower();
}

}  // namespace

void DarkModeTest::styleFollowsThePaletteFromTheStartAndOnEverySwitch() {
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(kDark);
    vorl::ui::followDarkMode();
    QCOMPARE(styleName(), QStringLiteral("fusion"));

    QApplication::setPalette(kLight);
    QCOMPARE(styleName(), QStringLiteral("windows"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), kLight.color(QPalette::Window));

    QApplication::setPalette(kDark);
    QCOMPARE(styleName(), QStringLiteral("fusion"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), kDark.color(QPalette::Window));
}

VORL_UI_TEST_MAIN(DarkModeTest)
#include "tst_dark_mode.moc"
