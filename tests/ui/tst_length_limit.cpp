#include <QClipboard>
#include <QMimeData>
#include <QtTest>

#include "field_limits.h"
#include "form_fixture.h"
#include "ui_test_main.h"

// The field holds at most kMaxTextLength characters, counted as UTF-16 code
// units: pastes and drops that would pass it are cut with one beep; a key
// typed at it beeps and changes nothing.
class LengthLimitTest : public QObject {
    Q_OBJECT

private slots:
    void pasteTakesWhatFits_data();
    void pasteTakesWhatFits();
    void keysAtTheLimitBeepAndChangeNothing();
    void dropIsCutLikeAPaste();
};

namespace {

constexpr auto kMax = static_cast<qsizetype>(vorl::kMaxTextLength);

// Puts a text into the field as a paste would, without the limit in the way
// of setting up: the text given must itself fit.
void fillField(FormFixture& f, const QString& text) {
    f.field()->setFocus(Qt::TabFocusReason);
    f.field()->selectAll();
    QApplication::clipboard()->setText(text);
    f.field()->paste();
    QCOMPARE(f.fieldText(), text);
}

void select(QPlainTextEdit* field, qsizetype from, qsizetype to) {
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(static_cast<int>(from));
    cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
    field->setTextCursor(cursor);
}

const QString kFace = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units

}  // namespace

void LengthLimitTest::pasteTakesWhatFits_data() {
    QTest::addColumn<QString>("start");  // the field's text before the paste
    QTest::addColumn<int>("from");       // the selection the paste replaces
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");

    const QString full(kMax, QLatin1Char('1'));
    const QString nearlyFull(kMax - 1, QLatin1Char('1'));
    QTest::newRow("megabyte of digits over the selected 0")
        << "0" << 0 << 1 << QString(1'000'000, QLatin1Char('7')) << QString(kMax, QLatin1Char('7')) << 1;
    QTest::newRow("short lines, each break one character") << "0" << 0 << 1 << QStringLiteral("12\n").repeated(20000)
                                                           << QStringLiteral("12\n").repeated(20000).left(kMax) << 1;
    QTest::newRow("CR LF counts as the one break it becomes")
        << nearlyFull.left(kMax - 3) << int(kMax - 3) << int(kMax - 3) << "1\r\n2" << nearlyFull.left(kMax - 3) + "1\n2"
        << 0;
    // A text that reads as no number stands as it is over an all-clear row.
    QTest::newRow("exactly to the limit")
        << "x" << 1 << 1 << QString(kMax - 1, QLatin1Char('2')) << "x" + QString(kMax - 1, QLatin1Char('2')) << 0;
    QTest::newRow("at the limit nothing goes in") << full << int(kMax) << int(kMax) << "42" << full << 1;
    QTest::newRow("the selection makes room")
        << full << 10 << 15 << "9876543" << full.left(10) + "98765" + full.mid(15) << 1;
    QTest::newRow("a pair that would be cut in half is left out")
        << nearlyFull << int(kMax - 1) << int(kMax - 1) << kFace << nearlyFull << 1;
    QTest::newRow("a pair that fits goes in whole") << nearlyFull.left(kMax - 2) << int(kMax - 2) << int(kMax - 2)
                                                    << kFace + kFace << nearlyFull.left(kMax - 2) + kFace << 1;
}

void LengthLimitTest::pasteTakesWhatFits() {
    QFETCH(QString, start);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, beeps);
    FormFixture f;
    fillField(f, start);
    BeepCounter counter(f.field());
    select(f.field(), from, to);
    QApplication::clipboard()->setText(pasted);
    f.field()->paste();
    QCOMPARE(f.fieldText().size(), after.size());
    QCOMPARE(f.fieldText(), after);
    QCOMPARE(counter.beeps, beeps);
}

void LengthLimitTest::keysAtTheLimitBeepAndChangeNothing() {
    FormFixture f;
    const QString full(kMax, QLatin1Char('3'));
    fillField(f, full);
    BeepCounter counter(f.field());
    f.field()->moveCursor(QTextCursor::End);
    QTest::keyClick(f.field(), Qt::Key_4);
    QTest::keyClick(f.field(), Qt::Key_Return, Qt::ControlModifier);
    f.field()->moveCursor(QTextCursor::Start);
    QTest::keyClick(f.field(), Qt::Key_Minus);
    QCOMPARE(f.fieldText(), full);
    QCOMPARE(counter.beeps, 3);

    // Editing keys still work, and a freed place takes the next key.
    QTest::keyClick(f.field(), Qt::Key_Delete);
    QTest::keyClick(f.field(), Qt::Key_5);
    QCOMPARE(f.fieldText(), "5" + full.mid(1));
    QTest::keyClick(f.field(), Qt::Key_Backspace);
    QCOMPARE(f.fieldText(), full.mid(1));
    // Typing over a selection replaces it, so it fits.
    f.field()->selectAll();
    QTest::keyClick(f.field(), Qt::Key_7);
    QCOMPARE(f.fieldText(), QStringLiteral("7"));
    QCOMPARE(counter.beeps, 3);
}

void LengthLimitTest::dropIsCutLikeAPaste() {
    FormFixture f;
    fillField(f, QStringLiteral("ab"));
    BeepCounter counter(f.field());
    QMimeData dragged;
    dragged.setText(QString(2 * kMax, QLatin1Char('9')));
    QWidget* target = f.field()->viewport();
    const QPointF at(2, target->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCOMPARE(f.fieldText().size(), kMax);
    QVERIFY(f.fieldText().contains(QStringLiteral("ab")));
    QCOMPARE(counter.beeps, 1);
}

VORL_UI_TEST_MAIN(LengthLimitTest)
#include "tst_length_limit.moc"
