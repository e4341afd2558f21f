#include <QAccessible>
#include <QDir>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>
#include <QtTest>

#include "form_fixture.h"
#include "open_field_menu.h"
#include "printed_lists.h"
#include "ui_test_main.h"

// Qt's translations as Vorl.exe carries them, cut down to the words it shows,
// built here from the same files: for every language Qt has, the real window
// reads the same with the cut translation as with the whole. What it shows in
// Qt's words is taken from the window, not from the list of what the cut
// keeps, so that a word the list misses fails.
class ShownQtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageOfQtIsCarried();
    void theCutReadsAsTheWhole_data();
    void theCutReadsAsTheWhole();
};

namespace {

const QString kCarried = QStringLiteral(":/qt/translations");

QString wholeTranslations() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QStringList qtLanguages() {
    QStringList languages =
        QDir(wholeTranslations()).entryList({QStringLiteral("qtbase_*.qm")}, QDir::Files, QDir::Name);
    languages.removeAll(QStringLiteral("qtbase_en.qm"));  // the source language
    return languages;
}

// Qt's words in the window: the field's menu, every item with its shortcut,
// and the direction it opens in; the actions of every control as a screen
// reader names and describes them.
QStringList qtWordsShown() {
    FormFixture f;
    QStringList words;
    QMenu* menu = openFieldMenu(f);
    if (menu == nullptr) {
        return {QStringLiteral("the field's menu did not open")};
    }
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            words << action->text();
        }
    }
    words << (menu->isRightToLeft() ? QStringLiteral("right to left") : QStringLiteral("left to right"));
    menu->close();
    for (QWidget* control : f.form->findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QAccessibleActionInterface* actions = accessible != nullptr ? accessible->actionInterface() : nullptr;
        for (const QString& action : actions != nullptr ? actions->actionNames() : QStringList()) {
            words << actions->localizedActionName(action) << actions->localizedActionDescription(action);
        }
    }
    return words;
}

// What the window shows in Qt's words with the translation `file` from
// `folder`, the only one loaded.
QStringList qtWordsShownWith(const QString& file, const QString& folder) {
    QTranslator translator;
    if (!translator.load(file, folder)) {
        return {QStringLiteral("cannot load ") + folder + QLatin1Char('/') + file};
    }
    QCoreApplication::installTranslator(&translator);
    const QStringList words = qtWordsShown();
    QCoreApplication::removeTranslator(&translator);
    return words;
}

}  // namespace

void ShownQtTranslationsTest::everyLanguageOfQtIsCarried() {
    const QStringList languages = qtLanguages();
    QVERIFY(!languages.isEmpty());
    QCOMPARE(QDir(kCarried).entryList(QDir::Files, QDir::Name), languages);
}

void ShownQtTranslationsTest::theCutReadsAsTheWhole_data() {
    QTest::addColumn<QString>("file");
    for (const QString& file : qtLanguages()) {
        QTest::newRow(qPrintable(file)) << file;
    }
}

void ShownQtTranslationsTest::theCutReadsAsTheWhole() {
    QFETCH(QString, file);
    const QStringList whole = qtWordsShownWith(file, wholeTranslations());
    QVERIFY2(whole != qtWordsShown(), "the whole translation changes none of Qt's words in the window");
    QCOMPARE(printed(qtWordsShownWith(file, kCarried)), printed(whole));
}

VORL_UI_TEST_MAIN(ShownQtTranslationsTest)
#include "tst_shown_qt_translations.moc"
