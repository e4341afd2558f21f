#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtTest>

#include "field_menu.h"

// Qt's translations as Vorl.exe carries them, cut down to the words it shows,
// built here from the same files: every language Qt has, and in each the
// field's menu, the key names beside it and the language's direction read as
// the whole translation reads them.
class ShownQtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageOfQtIsCarried();
    void theCutReadsAsTheWhole_data();
    void theCutReadsAsTheWhole();
};

namespace {

const QString kCarried = QStringLiteral(":/qt/translations");

QStringList qtLanguages() {
    const QDir whole(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QStringList languages = whole.entryList({QStringLiteral("qtbase_*.qm")}, QDir::Files, QDir::Name);
    languages.removeAll(QStringLiteral("qtbase_en.qm"));  // the source language
    return languages;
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
    QTranslator whole;
    QTranslator cut;
    QVERIFY(whole.load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QVERIFY(cut.load(file, kCarried));
    QList<std::pair<const char*, const char*>> shown{
        {"QShortcut", "Ctrl"}, {"QShortcut", "Shift"}, {"QGuiApplication", "QT_LAYOUT_DIRECTION"}};
    for (const char* item : vorl::oracle::kFieldMenuItems) {
        shown.append(std::pair{vorl::oracle::kFieldMenuContext, item});
    }
    for (const auto& [context, source] : shown) {
        QCOMPARE(cut.translate(context, source), whole.translate(context, source));
    }
}

QTEST_GUILESS_MAIN(ShownQtTranslationsTest)
#include "tst_shown_qt_translations.moc"
