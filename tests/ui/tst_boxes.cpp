#include <QtTest>

#include "box_ink.h"
#include "form_fixture.h"
#include "printed_lists.h"
#include "ui_test_main.h"

class BoxesTest : public QObject {
    Q_OBJECT

private slots:
    void clickAndSpaceWriteTheSum();
    void tickingInTurnStopsAtTheLimit();
    void onlyTheLeftButtonTakesTheFocus_data();
    void onlyTheLeftButtonTakesTheFocus();
    void tabRunsFieldThenBoxesAndBack();
    void arrowKeysCycleWithinTheGroup();
    void boxesReadTickedOrClearInEachPalette_data();
    void boxesReadTickedOrClearInEachPalette();
};

void BoxesTest::clickAndSpaceWriteTheSum() {
    FormFixture f;
    // Cb9 is bank 2's leftmost box, Cb8 bank 1's rightmost.
    const auto cb9 = static_cast<std::uint16_t>(vorl::oracle::weightOfBox(9));
    const auto cb8 = static_cast<std::uint16_t>(vorl::oracle::weightOfBox(8));
    QTest::mouseClick(f.box(9), Qt::LeftButton);
    QCOMPARE(f.fieldText(), QString::number(cb9));
    QCOMPARE(f.display(2), pictureOf(2, cb9));
    QCOMPARE(f.display(1), pictureOf(1, cb9));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.box(9)));
    QTest::keyClick(f.box(9), Qt::Key_Space);
    QCOMPARE(f.fieldText(), QStringLiteral("0"));
    f.box(8)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.box(8), Qt::Key_Space);
    QCOMPARE(f.fieldText(), QString::number(cb8));
    QCOMPARE(f.display(1), pictureOf(1, cb8));
}

// All sixteen boxes add up to more than the limit: ticked in turn from Cb1,
// they show their sums until the box that passes the limit, which is undone
// as far as the limit.
void BoxesTest::tickingInTurnStopsAtTheLimit() {
    FormFixture f;
    const int last = vorl::oracle::boxThatPassesTheLimit();
    int sum = 0;
    for (int n = 1; n < last; ++n) {
        QTest::mouseClick(f.box(n), Qt::LeftButton);
        sum += vorl::oracle::weightOfBox(n);
        QCOMPARE(f.fieldText(), QString::number(sum));
    }
    QTest::mouseClick(f.box(last), Qt::LeftButton);
    QCOMPARE(f.fieldText(), kLimitText);
    QCOMPARE(f.tickedBoxes(), vorl::oracle::kLimitBoxes);
    QCOMPARE(f.display(1), QString::fromStdString(vorl::oracle::kLimitPicture1));

    // At the limit, a tick on a clear box passes it again.
    QCheckBox* clear = f.box(vorl::oracle::boxClearAtLimit());
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY2(!clear->isChecked(), "a tick past the limit is undone");
    QCOMPARE(f.fieldText(), kLimitText);
}

void BoxesTest::onlyTheLeftButtonTakesTheFocus_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void BoxesTest::onlyTheLeftButtonTakesTheFocus() {
    QFETCH(Qt::MouseButton, button);
    FormFixture f;
    // Clear at the limit, so that its tick after the field's limiting is undone.
    QCheckBox* box = f.box(vorl::oracle::boxClearAtLimit());
    f.field()->selectAll();
    f.field()->insertPlainText(QStringLiteral("65536"));  // boxes clear as for 0: kept
    QCOMPARE(f.fieldText(), QStringLiteral("65536"));
    // The field keeps the focus, so it is not left and not limited.
    QTest::mouseClick(box, button);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.field()));
    QCOMPARE(f.fieldText(), QStringLiteral("65536"));
    QCOMPARE(f.tickedBoxes(), std::vector<int>{});
    QTest::mouseDClick(f.box(2), button);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.field()));
    QCOMPARE(f.tickedBoxes(), std::vector<int>{});

    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    QCOMPARE(f.fieldText(), kLimitText);
}

void BoxesTest::tabRunsFieldThenBoxesAndBack() {
    FormFixture f;
    QStringList forward;
    for (int i = 0; i < 17; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (int n = 1; n <= 16; ++n) {
        expected << QStringLiteral("Cb%1").arg(n);
    }
    expected << QStringLiteral("EdtValue");
    QCOMPARE(printed(forward), printed(expected));

    QStringList backward;
    for (int i = 0; i < 17; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        backward << QApplication::focusWidget()->objectName();
    }
    std::reverse(expected.begin(), expected.end() - 1);
    QCOMPARE(printed(backward), printed(expected));
    QVERIFY(f.tickedBoxes().empty());
}

void BoxesTest::arrowKeysCycleWithinTheGroup() {
    FormFixture f;
    struct Move {
        int from;
        Qt::Key key;
        int to;
    };
    const Move moves[] = {
        {8, Qt::Key_Right, 1}, {1, Qt::Key_Left, 8}, {9, Qt::Key_Left, 16}, {16, Qt::Key_Down, 9},
        {12, Qt::Key_Up, 11},  {3, Qt::Key_Down, 4}, {5, Qt::Key_Right, 6},
    };
    for (const Move& move : moves) {
        f.box(move.from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.box(move.from), move.key);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.box(move.to)));
    }
    QVERIFY(f.tickedBoxes().empty());
    QCOMPARE(f.fieldText(), QStringLiteral("0"));
}

void BoxesTest::boxesReadTickedOrClearInEachPalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("dark") << darkPalette();
}

// In the focused window, a clear box is drawn close to the window's
// background and a ticked one shows its tick, so that each reads at a glance.
void BoxesTest::boxesReadTickedOrClearInEachPalette() {
    QFETCH(QPalette, palette);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    FormFixture f;
    f.typeIntoField(QStringLiteral("1"));
    const double clear = boxInk(f.box(2));
    const double ticked = boxInk(f.box(1));
    QApplication::setPalette(before);
    QVERIFY2(clear < 0.05, qPrintable(QStringLiteral("a clear box stands out: %1").arg(clear)));
    QVERIFY2(ticked > 0.15, qPrintable(QStringLiteral("a ticked box shows too little tick: %1").arg(ticked)));
}

VORL_UI_TEST_MAIN(BoxesTest)
#include "tst_boxes.moc"
