#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QMenu>
#include <QtTest>

#include "field_menu.h"
#include "form_fixture.h"
#include "open_field_menu.h"
#include "printed_lists.h"
#include "spoken_words.h"
#include "title_bar_button.h"
#include "ui_test_main.h"
#include "window_direction.h"

// The window in the user's language: Qt's own words from Qt's translations,
// Vorl's words from its own, and the row of switches in its order whatever
// the language's direction. Each run has one language (tests/ui/CMakeLists.txt),
// as the program chooses it once, at start.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fieldMenuInGerman();
    void fieldMenuInFrench();
    void fieldMenuInEnglish();
    void spokenWordsInGerman();
    void spokenWordsInFrench();
    void spokenWordsInEnglish();
    void rightToLeftMirrorsTheMenuOnly();
    void leftToRightKeepsTheMenu();
};

namespace {

QString said(const std::string& words) {
    return QString::fromStdString(words);
}

QString nameOf(QObject* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The items' words, without the shortcut Qt appends after a tab.
QStringList itemWords(const QMenu* menu) {
    QStringList words;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            words << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return words;
}

// The menu's items against what the tests' own wording says in a language.
void checkFieldMenu(const vorl::oracle::FieldMenuWords& expected) {
    FormFixture f;
    QMenu* menu = openFieldMenu(f);
    QVERIFY2(menu != nullptr, "the field's menu did not open");
    QStringList words;
    for (const char* item : expected.items()) {
        words << QString::fromUtf8(item);
    }
    QCOMPARE(printed(itemWords(menu)), printed(words));
    menu->close();
}

// What a listener hears from the boxes, the pictures and the step buttons,
// against what the tests' own wording says in `language`.
void checkSpokenWords(const vorl::oracle::SpokenLanguage& language) {
    FormFixture f;
    for (int box : {1, 8, 9, 15}) {
        QCOMPARE(nameOf(f.box(box)), said(vorl::oracle::switchName(box, language)));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.box(box))->text(QAccessible::Description),
                 said(vorl::oracle::switchDescription(box, language)));
    }
    for (const std::uint16_t pattern : {std::uint16_t{0}, std::uint16_t{5}, std::uint16_t{255}}) {
        f.typeIntoField(QString::number(pattern));
        QCOMPARE(nameOf(f.control("LbDisp1")), said(vorl::oracle::pictureWords(1, pattern, language)));
    }
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(f.field());
    QStringList stepNames;
    for (int i = 0; i < field->childCount(); ++i) {
        stepNames << field->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(printed(stepNames),
             printed(QStringList{QString::fromUtf8(language.increase), QString::fromUtf8(language.decrease)}));
    // The buttons of the title bar the window draws where the desktop leaves it one to draw.
    const vorl::ui::TitleBarButton close(vorl::WindowButton::Close, nullptr);
    const vorl::ui::TitleBarButton minimise(vorl::WindowButton::Minimise, nullptr);
    QCOMPARE(printed(QStringList{close.accessibleName(), minimise.accessibleName()}),
             printed(QStringList{QString::fromUtf8(language.close), QString::fromUtf8(language.minimise)}));
    // The captions and the bank names stay the design's own.
    QCOMPARE(nameOf(f.control("GroupBox1")), said(vorl::oracle::bankName(1)));
}

}  // namespace

void LanguageTest::initTestCase() {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

// The words are Qt's, from Qt's translation of the language chosen.
void LanguageTest::fieldMenuInGerman() {
    checkFieldMenu(vorl::oracle::kGermanFieldMenu);
}

void LanguageTest::fieldMenuInFrench() {
    checkFieldMenu(vorl::oracle::kFrenchFieldMenu);
}

// Run under languages that Qt and Vorl do not have, or English first.
void LanguageTest::fieldMenuInEnglish() {
    checkFieldMenu(vorl::oracle::kEnglishFieldMenu);
}

void LanguageTest::spokenWordsInGerman() {
    checkSpokenWords(vorl::oracle::kGerman);
}

void LanguageTest::spokenWordsInFrench() {
    checkSpokenWords(vorl::oracle::kFrench);
}

void LanguageTest::spokenWordsInEnglish() {
    checkSpokenWords(vorl::oracle::kEnglish);
}

// Run under Arabic and Hebrew: Qt's translation turns the application right
// to left and the menu with it, but the window is the device's row of
// switches and stands as drawn (its pictures are measured by tst_scale,
// which also runs in Arabic).
void LanguageTest::rightToLeftMirrorsTheMenuOnly() {
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    FormFixture f;
    verifyWindowStandsLeftToRight(f);
    if (QTest::currentTestFailed()) {
        return;
    }
    // Drawn as in a left-to-right language, to the pixel: captions, boxes and
    // pictures. Qt starts every painter in the application's direction.
    f.typeIntoField(QStringLiteral("300"));
    const auto banks = [&f] {
        return QList<QImage>{f.control("Label3")->grab().toImage(), f.control("GroupBox1")->grab().toImage(),
                             f.control("GroupBox2")->grab().toImage()};
    };
    const QList<QImage> rightToLeft = banks();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const QList<QImage> leftToRight = banks();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QVERIFY(rightToLeft == leftToRight);
    QMenu* menu = openFieldMenu(f);
    QVERIFY2(menu != nullptr, "the field's menu did not open");
    QVERIFY(menu->isRightToLeft());
    menu->close();
}

void LanguageTest::leftToRightKeepsTheMenu() {
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    FormFixture f;
    QMenu* menu = openFieldMenu(f);
    QVERIFY2(menu != nullptr, "the field's menu did not open");
    QVERIFY(!menu->isRightToLeft());
    menu->close();
}

VORL_UI_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
