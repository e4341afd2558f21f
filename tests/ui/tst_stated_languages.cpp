/*
 * Turns the names of the translation source files into English language names and compares them
 * with those in one README sentence. Both lists are sorted first, so the order in the prose is
 * free, while a missing, extra or repeated name fails. The README passes through markdownAsRead
 * before the sentence is sought.
 */
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include "printed_lists.h"
#include "prose_reading.h"

// The README names the languages Vorl has its own words in: every one that
// translations/ holds, and no other.
class StatedLanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void readmeNamesEveryLanguageOfVorlsOwnWords();
};

void StatedLanguagesTest::readmeNamesEveryLanguageOfVorlsOwnWords() {
    QStringList held;
    const QDir translations(QStringLiteral(VORL_SOURCE_DIR "/translations"));
    for (const QString& file : translations.entryList({QStringLiteral("vorl_*.ts")}, QDir::Files)) {
        // Drops "vorl_" in front and ".ts" behind: vorl_de.ts gives de, held below as German. A
        // code QLocale does not know falls back to C.
        const QLocale locale(file.sliced(5).chopped(3));
        QVERIFY2(locale.language() != QLocale::C, qPrintable(file + QStringLiteral(" names no language")));
        held << QLocale::languageToString(locale.language());
    }
    QVERIFY(!held.isEmpty());
    held.sort();

    QFile readme(QStringLiteral(VORL_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString read = QString::fromStdString(vorl::oracle::markdownAsRead(readme.readAll().toStdString()));
    // "(German and French for Vorl's own words, ...)"
    const QRegularExpressionMatch stated =
        QRegularExpression(QStringLiteral(R"(\(([^()]*) for Vorl's own words)")).match(read);
    QVERIFY2(stated.hasMatch(), "the README does not say which languages Vorl's own words are in");
    // "German and French" splits into two names.
    QStringList named = stated.captured(1).split(QRegularExpression(QStringLiteral(", | and ")));
    named.sort();
    QCOMPARE(printed(named), printed(held));
}

QTEST_GUILESS_MAIN(StatedLanguagesTest)
#include "tst_stated_languages.moc"
