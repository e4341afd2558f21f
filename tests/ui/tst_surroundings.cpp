#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include "fonts.h"
#include "form_fixture.h"
#include "ui_test_main.h"
#include "window_direction.h"

// The window in the surroundings ctest gives it: the locale the environment
// names (a comma as decimal separator, a right-to-left language), and a
// machine that may lack the design face's package.
class SurroundingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void fieldTakesTheLocalesDecimalSeparator();
    void windowDoesNotMirror();
    void designFaceOrAPlainSansFallback();
};

namespace {

// Types over the field's whole text; QTest's own typing knows only ASCII, and
// a locale's separator need not be.
void typeOver(FormFixture& f, const QString& text) {
    f.field()->setFocus(Qt::TabFocusReason);
    f.field()->selectAll();
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, f.field(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace

void SurroundingsTest::init() {
    // The test main fixes the C locale; here the environment's is wanted.
    QLocale::setDefault(QLocale::system());
}

void SurroundingsTest::fieldTakesTheLocalesDecimalSeparator() {
    const QString named = qEnvironmentVariable("LC_ALL").section(QLatin1Char('.'), 0, 0);
    if (!named.isEmpty()) {
        QCOMPARE(QLocale::system().name(), named);  // the environment's locale took effect
    }
    const QString separator = QLocale::system().decimalPoint();
    const QString other = separator == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    FormFixture f;
    BeepCounter counter(f.field());
    typeOver(f, QStringLiteral("4") + other);
    QCOMPARE(counter.beeps, 1);
    QCOMPARE(f.fieldText(), QStringLiteral("4"));
    typeOver(f, QStringLiteral("4") + separator);
    QCOMPARE(counter.beeps, 1);
    QCOMPARE(f.fieldText(), QStringLiteral("0"));  // a decimal fraction is no integer
    // Everything else is the same in every locale.
    typeOver(f, QStringLiteral("65535"));
    QCOMPARE(f.fieldText(), kLimitText);
    QCOMPARE(f.display(1), QString::fromStdString(vorl::oracle::kLimitPicture1));
}

void SurroundingsTest::windowDoesNotMirror() {
    FormFixture f;
    // Qt's Hebrew and Arabic translations turn the application right to left;
    // the window holds its own direction.
    verifyWindowStandsLeftToRight(f);
    if (QTest::currentTestFailed()) {
        return;
    }
    // The field's text starts at its left edge.
    f.typeIntoField(QStringLiteral("7"));
    QVERIFY(f.field()->cursorRect().left() < f.field()->width() / 2);
}

void SurroundingsTest::designFaceOrAPlainSansFallback() {
    FormFixture f;
    const bool designFaceInstalled = QFontDatabase::hasFamily(QString::fromLatin1(vorl::ui::kWindowFamily));
    for (const QWidget* widget : {f.control("Label3"), f.control("LbDisp1")}) {
        const QFontInfo info(widget->font());
        qInfo("%s: %s, %d px", qPrintable(widget->objectName()), qPrintable(info.family()), info.pixelSize());
        QCOMPARE(info.family() == QString::fromLatin1(vorl::ui::kWindowFamily), designFaceInstalled);
        QCOMPARE(info.pixelSize(), widget->font().pixelSize());
        QCOMPARE(info.bold(), widget->font().bold());
        QVERIFY(!info.fixedPitch());
        QVERIFY(QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()));
    }
}

VORL_UI_TEST_MAIN(SurroundingsTest)
#include "tst_surroundings.moc"
