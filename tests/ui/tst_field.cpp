/*
 * Drives the form's number field with key, mouse, focus and context-menu events and checks what
 * the field makes of them. A text put into the field sets the row of boxes, and where the boxes
 * change, the field is written anew from them, so the expected text often depends on how the boxes
 * stood before. Each test builds its own FormFixture, and the slots ending in _data feed rows to
 * the slot of the same name. Timing tests wait a few beats of the step rhythm, and helpers at the
 * top find a step button, take the activation away or collect Qt's messages.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "TSpinEdit.h"
#include "form_fixture.h"
#include "step_button.h"
#include "step_rhythm.h"
#include "ui_test_main.h"

// Qt Test runs the private slots in the order declared here. A slot with a _data partner runs once
// for each row of it, with a new form each time, so no row builds on the text of another.
class FieldTest : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatCannotFormANumber();
    void enterBeepsAndCtrlEnterBreaksTheLine();
    void chordsTypeAsThePlatformHasThem_data();
    void chordsTypeAsThePlatformHasThem();
    void arrowKeysStepWithoutWrapping_data();
    void arrowKeysStepWithoutWrapping();
    void stepButtonsStepOnReleaseOverThem();
    void holdEndsWhenThePressEndsElsewhere_data();
    void holdEndsWhenThePressEndsElsewhere();
    void stepButtonPressTakesTheFocusAndSelects();
    void leavingForAControlLimitsTheValue();
    void switchingProgramsKeepsValueAndSelection();
    void undoThatIsRewrittenIsQuiet_data();
    void undoThatIsRewrittenIsQuiet();
    void nestedRewritesThroughTheRealField_data();
    void nestedRewritesThroughTheRealField();
    void copyAndCutGivePlainTextOnly_data();
    void copyAndCutGivePlainTextOnly();
};

namespace {

// Cast to int because the waits below pass it to QTest::qWait, which takes milliseconds as an int.
const int kBeatInterval = static_cast<int>(vorl::oracle::kBeatInterval);

// Searches all descendants of the field and returns the first button with the given direction. It
// never returns null, so callers use the result unchecked.
StepButton* stepButton(QWidget* field, StepButton::Direction direction) {
    for (StepButton* button : field->findChildren<StepButton*>()) {
        if (button->direction() == direction) {
            return button;
        }
    }
    // Ends the program, which is why no return statement has to follow.
    qFatal("no step button");
}

// Another top-level window of this program takes the activation, as another
// program's window would.
struct OtherWindow {
    // Returns only once the window is active. Without the wait a test could read the field before
    // the form had lost its activation and would prove nothing. The window goes away with the
    // object.
    OtherWindow() {
        window.resize(50, 50);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            qFatal("the other window did not become active");
        }
    }
    QWidget window;
};

// Collects what Qt would print while it lives.
class QtMessages {
public:
    // Only one may live at a time: a second would take over current_, and its end would leave the
    // first with a null pointer.
    QtMessages() : previous_(qInstallMessageHandler(&collect)) { current_ = this; }
    // The old handler goes back before current_ is cleared, so that no message can reach collect()
    // while the pointer is null.
    ~QtMessages() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    QStringList texts;

private:
    // Qt takes a plain function pointer as its handler, so this is static and finds the living
    // object through current_. Messages are kept here and not passed on to the previous handler.
    static void collect(QtMsgType, const QMessageLogContext&, const QString& text) { current_->texts << text; }
    static inline QtMessages* current_ = nullptr;
    QtMessageHandler previous_;
};

}  // namespace

void FieldTest::refusesWhatCannotFormANumber() {
    FormFixture f;
    // Declared after the fixture and therefore destroyed before it, while the field it was given
    // still exists.
    BeepCounter counter(f.field());
    // Of these seven keys the a, the space, the $ and the x are refused, one beep for each, and
    // 123 is left.
    QTest::keyClicks(f.field(), QStringLiteral("1a2 $3x"));
    QCOMPARE(f.fieldText(), QStringLiteral("123"));
    QCOMPARE(counter.beeps, 4);
    QTest::keyClick(f.field(), Qt::Key_Backspace);
    QTest::keyClick(f.field(), Qt::Key_Home);
    // Backspace takes the 3 and Delete at the start takes the 1, so 2 is left. Editing keys type
    // nothing and must not add to the four beeps.
    QTest::keyClick(f.field(), Qt::Key_Delete);
    QCOMPARE(f.fieldText(), QStringLiteral("2"));
    QCOMPARE(counter.beeps, 4);
    // Any text still arrives by pasting.
    f.field()->selectAll();
    // Read as hexadecimal: ff is 15 * 16 + 15 = 255, and the field is rewritten in decimal.
    f.field()->insertPlainText(QStringLiteral("$ff"));
    QCOMPARE(f.fieldText(), QStringLiteral("255"));

    // The decimal separator that passes is the locale's.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // With German set, the point is refused with the fifth beep and the comma passes.
    f.typeIntoField(QStringLiteral("4.,"));
    // The default locale belongs to the whole process. It is set back before the checks, because a
    // failing QCOMPARE leaves the function at once and later tests would then run in German.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(f.fieldText(), QStringLiteral("0"));  // "4," reads as no number
    QCOMPARE(counter.beeps, 5);
}

void FieldTest::enterBeepsAndCtrlEnterBreaksTheLine() {
    FormFixture f;
    BeepCounter counter(f.field());
    f.typeIntoField(QStringLiteral("7"));
    QTest::keyClick(f.field(), Qt::Key_Return);
    QTest::keyClick(f.field(), Qt::Key_Enter);
    QCOMPARE(f.fieldText(), QStringLiteral("7"));
    QCOMPARE(counter.beeps, 2);
    // Ctrl+Return goes in as a line break and so adds no beep, unlike the two plain keys above.
    QTest::keyClick(f.field(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(counter.beeps, 2);
    // "7\n" is no integer, so it reads as 0 and the field is rewritten.
    QCOMPARE(f.fieldText(), QStringLiteral("0"));
    QVERIFY(f.tickedBoxes().empty());
    f.field()->selectAll();
    // This reads as 0 too, but the boxes are already clear. Nothing changes in them, so the text
    // is not rewritten, whereas "7\n" had to clear the boxes of the 7.
    f.field()->insertPlainText(QStringLiteral("1\n2"));
    QCOMPARE(f.fieldText(), QStringLiteral("1\n2"));
}

// Key events carry the text X11 gives them: a control chord types its control
// character, and AltGr arrives as the group switch.
void FieldTest::chordsTypeAsThePlatformHasThem_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");
    // Held as the flags type because a value in a row must have exactly the type of its column. A
    // bare Qt::AltModifier is the enum, hence also the explicit wrapping of single modifiers
    // below.
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    QTest::newRow("Alt+5 is a menu chord") << int(Qt::Key_5) << alt << "5"
                                           << "7" << 0;
    QTest::newRow("Alt+A is a menu chord") << int(Qt::Key_A) << alt << "a"
                                           << "7" << 0;
    QTest::newRow("AltGr+5 as the group switch types")
        << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "5"
        << "75" << 0;
    QTest::newRow("AltGr as Ctrl+Alt types") << int(Qt::Key_5) << (Qt::ControlModifier | Qt::AltModifier) << "5"
                                             << "75" << 0;
    // The group switch only lets the text through to the usual check: 5 passes it in the row
    // above, while @ cannot be part of a number and beeps.
    QTest::newRow("AltGr letter is refused") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "@"
                                             << "7" << 1;
    // "7\n" is no integer, so it reads as 0 and the field is rewritten.
    QTest::newRow("Ctrl+J breaks the line") << int(Qt::Key_J) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\n"
                                            << "0" << 0;
}

void FieldTest::chordsTypeAsThePlatformHasThem() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(int, beeps);
    FormFixture f;
    BeepCounter counter(f.field());
    f.typeIntoField(QStringLiteral("7"));
    // The text is passed explicitly, since keyClick would derive it from the key code alone and
    // could give neither @ for Q nor a line break for Ctrl+J.
    QTest::sendKeyEvent(QTest::Click, f.field(), Qt::Key(key), text, modifiers);
    QCOMPARE(f.fieldText(), after);
    QCOMPARE(counter.beeps, beeps);
}

void FieldTest::arrowKeysStepWithoutWrapping_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");
    // From 32768 to 32767 all sixteen low bits flip, yet a single step must report a single
    // change.
    QTest::newRow("down from 32768") << "32768" << int(Qt::Key_Down) << "32767" << 1;
    // At either end the step is no change at all: the text stays and OnChange is not emitted.
    QTest::newRow("up at the top") << kLimitText << int(Qt::Key_Up) << kLimitText << 0;
    QTest::newRow("down from the top") << kLimitText << int(Qt::Key_Down) << QString::number(vorl::oracle::kLimit - 1)
                                       << 1;
    // The counterpart at the lower end: 0 stays 0 and does not wrap round to the limit.
    QTest::newRow("down at the bottom") << "0" << int(Qt::Key_Down) << "0" << 0;
    // Texts whose low 16 bits are clear stand unrewritten over an all-clear row.
    QTest::newRow("up near the largest int") << "2147418112" << int(Qt::Key_Up) << kLimitText << 1;
    // One less than the smallest int does not fit an int, so the step has to land on 0, the near
    // end of the range, without computing that difference as an int.
    QTest::newRow("down from the smallest int") << "-2147483648" << int(Qt::Key_Down) << "0" << 1;
}

void FieldTest::arrowKeysStepWithoutWrapping() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(int, changes);
    FormFixture f;
    f.field()->selectAll();
    f.field()->insertPlainText(start);
    // Set up after the start text is in, so that only the changes made by the key are counted.
    QSignalSpy spy(f.control<TSpinEdit>("EdtValue"), &TSpinEdit::OnChange);
    QTest::keyClick(f.field(), Qt::Key(key));
    QCOMPARE(f.fieldText(), after);
    QCOMPARE(spy.count(), changes);
}

void FieldTest::stepButtonsStepOnReleaseOverThem() {
    FormFixture f;
    f.typeIntoField(QStringLiteral("10"));
    StepButton* up = stepButton(f.field(), StepButton::Direction::Up);
    StepButton* down = stepButton(f.field(), StepButton::Direction::Down);
    QVERIFY(up->geometry().top() < down->geometry().top());
    QCOMPARE(up->width(), 15);
    // QRect::right() is the last column inside the rectangle, hence the 1 taken off. In a field
    // 100 wide with a frame of 1 the button would end at column 98.
    QCOMPARE(up->geometry().right(), f.field()->width() - 1 - f.field()->frameWidth());

    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(f.fieldText(), QStringLiteral("11"));
    QTest::mouseClick(down, Qt::LeftButton);
    // A quick click is one step, so 10 goes up to 11 and two clicks down bring it to 9.
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(f.fieldText(), QStringLiteral("9"));

    // Released away from the button: no step for the release.
    QTest::mousePress(down, Qt::LeftButton);
    // A move event has no button of its own. The held one is given in the buttons argument, which
    // makes this a drag off the button.
    QMouseEvent move(QEvent::MouseMove, QPointF(-40, -40), down->mapToGlobal(QPointF(-40, -40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(down, &move);
    QTest::mouseRelease(down, Qt::LeftButton, {}, QPoint(-40, -40));
    QCOMPARE(f.fieldText(), QStringLiteral("9"));
    QCOMPARE(up->focusPolicy(), Qt::NoFocus);

    // Held, the button repeats on its own, and the release adds one more.
    QTest::mousePress(up, Qt::LeftButton);
    // The field stands at 9, so reaching 11 takes two steps while the button is still down. They
    // can only come from the repeat.
    QTRY_VERIFY_WITH_TIMEOUT(f.fieldText().toInt() >= 11, 5000);
    const int held = f.fieldText().toInt();
    QTest::mouseRelease(up, Qt::LeftButton);
    const int released = f.fieldText().toInt();
    QVERIFY2(released > held, qPrintable(QStringLiteral("%1 held, %2 released").arg(held).arg(released)));
    // Past the next beats of a hold left running.
    QTest::qWait(3 * kBeatInterval);
    QCOMPARE(f.fieldText().toInt(), released);
}

// Ways a press on a step button can end without its release reaching the button.
enum class PressEnd { GrabLost, PopupTakesMouse, WindowHidden, WindowDeactivated, FocusLeavesField };

void FieldTest::holdEndsWhenThePressEndsElsewhere_data() {
    QTest::addColumn<PressEnd>("end");
    QTest::newRow("mouse grab lost") << PressEnd::GrabLost;
    QTest::newRow("context menu opened from the keyboard") << PressEnd::PopupTakesMouse;
    QTest::newRow("window hidden") << PressEnd::WindowHidden;
    QTest::newRow("another window activated") << PressEnd::WindowDeactivated;
    QTest::newRow("focus tabbed out of the field") << PressEnd::FocusLeavesField;
}

void FieldTest::holdEndsWhenThePressEndsElsewhere() {
    QFETCH(PressEnd, end);
    FormFixture f;
    f.typeIntoField(QStringLiteral("100"));
    StepButton* up = stepButton(f.field(), StepButton::Direction::Up);
    QTest::mousePress(up, Qt::LeftButton);
    // Waits for the first repeat, so that a hold is really running when the case below ends it.
    QTRY_VERIFY_WITH_TIMEOUT(f.fieldText() != QStringLiteral("100"), 5000);

    // Declared outside the switch so that the other window stays open, and active, through the
    // wait that follows.
    std::unique_ptr<OtherWindow> other;
    switch (end) {
        case PressEnd::GrabLost: {
            QEvent ungrab(QEvent::UngrabMouse);
            QApplication::sendEvent(up, &ungrab);
            break;
        }
        case PressEnd::PopupTakesMouse: {
            // A menu asked for by key goes to the field itself, not to its viewport. The check
            // after it makes sure that a popup really is open, as the row would otherwise test
            // nothing.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), f.field()->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(f.field(), &menuKey);
            QVERIFY(QApplication::activePopupWidget() != nullptr);
            break;
        }
        case PressEnd::WindowHidden:
            f.form->hide();
            break;
        case PressEnd::WindowDeactivated:
            other = std::make_unique<OtherWindow>();
            break;
        case PressEnd::FocusLeavesField:
            QTest::keyClick(f.field(), Qt::Key_Tab);
            break;
    }
    // Read only now because the hold may have made any number of steps by this point. What counts
    // is that none follows.
    const QString stopped = f.fieldText();
    // Well past the next beats of a hold left running.
    QTest::qWait(3 * kBeatInterval);
    QCOMPARE(f.fieldText(), stopped);
    // Closed before the form is activated again, as an open popup would go on taking the mouse
    // events.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    other.reset();
    // Needed after the case that hid the form. For a form still visible, show() changes nothing.
    f.form->show();
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // A release that does come after all takes no step either.
    QTest::mouseRelease(up, Qt::LeftButton);
    QTest::qWait(2 * kBeatInterval);
    QCOMPARE(f.fieldText(), stopped);

    // A full click must again give exactly one step, which shows that the broken press left
    // nothing behind.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(f.fieldText().toInt(), stopped.toInt() + 1);
}

void FieldTest::stepButtonPressTakesTheFocusAndSelects() {
    FormFixture f;
    f.typeIntoField(QStringLiteral("20"));
    // The focus starts on a box so that it can be seen whether a press moves it to the field.
    f.box(3)->setFocus(Qt::TabFocusReason);
    // Only the left button: other buttons neither step nor take the focus.
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(stepButton(f.field(), StepButton::Direction::Up), other);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.box(3)));
    }
    QCOMPARE(f.fieldText(), QStringLiteral("20"));
    QTest::mouseClick(stepButton(f.field(), StepButton::Direction::Up), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.field()));
    QCOMPARE(f.fieldText(), QStringLiteral("21"));
    // At the top the step changes nothing, so the selection shows.
    f.typeIntoField(kLimitText);
    f.box(3)->setFocus(Qt::TabFocusReason);
    // The press selects everything, and a step that rewrites the field would drop the selection
    // again. At the limit there is no rewrite.
    QTest::mouseClick(stepButton(f.field(), StepButton::Direction::Up), Qt::LeftButton);
    QCOMPARE(f.field()->textCursor().selectedText(), kLimitText);
    f.typeIntoField(QStringLiteral("21"));
    // A left press on the text places the caret instead of selecting.
    f.box(1)->setFocus(Qt::TabFocusReason);
    // Going back with Shift+Tab counts as tabbing in, which selects all. This is the contrast to
    // the press and the plain setFocus() below.
    QTest::keyClick(f.box(1), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.field()));
    QCOMPARE(f.field()->textCursor().selectedText(), QStringLiteral("21"));
    f.box(1)->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(f.field()->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
    QVERIFY(f.field()->textCursor().selectedText().isEmpty());
    // Focus the program gives without Tab or a press leaves the caret alone.
    f.box(1)->setFocus(Qt::TabFocusReason);
    // Without an argument the reason is Qt::OtherFocusReason, neither a Tab nor a mouse reason.
    f.field()->setFocus();
    QVERIFY(f.field()->textCursor().selectedText().isEmpty());
    // Any button on the field itself, text or frame, takes the focus and
    // selects all (a right press is the one that opens the context menu).
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        // The focus is moved out again on each pass, so that the second button is also tested from
        // outside the field.
        f.box(1)->setFocus(Qt::TabFocusReason);
        QTest::mousePress(f.field()->viewport(), button, {}, QPoint(2, 5));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.field()));
        // Checked before the release, so the press alone must have moved the focus and selected
        // the text.
        QCOMPARE(f.field()->textCursor().selectedText(), QStringLiteral("21"));
        QTest::mouseRelease(f.field()->viewport(), button, {}, QPoint(2, 5));
    }
    f.box(1)->setFocus(Qt::TabFocusReason);
    // Sent to the field and not to its viewport, as a press on the frame would be.
    QTest::mouseClick(f.field(), Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.field()));
}

void FieldTest::leavingForAControlLimitsTheValue() {
    FormFixture f;
    const std::vector<int>& limitBoxes = vorl::oracle::kLimitBoxes;
    f.field()->selectAll();
    // 65536 is 2 to the 16th, so its low 16 bits are clear. It matches the clear boxes of a new
    // form and stands although it is above the limit, until the focus leaves.
    f.field()->insertPlainText(QStringLiteral("65536"));
    QCOMPARE(f.fieldText(), QStringLiteral("65536"));
    QTest::keyClick(f.field(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.box(1)));
    QCOMPARE(f.fieldText(), kLimitText);
    QCOMPARE(f.tickedBoxes(), limitBoxes);

    // A press on a box takes the focus first, then the click on a box clear
    // at the limit passes the limit and is undone.
    f.field()->setFocus(Qt::TabFocusReason);
    f.field()->selectAll();
    f.field()->insertPlainText(QStringLiteral("65536"));
    QCOMPARE(f.fieldText(), QStringLiteral("0"));  // from the limit's boxes, 65536 reads as 0
    // The first insertion cleared the limit's boxes and was rewritten as 0. With the boxes now
    // clear, the same text stays, and the field is above the limit when the box is pressed.
    f.field()->selectAll();
    f.field()->insertPlainText(QStringLiteral("65536"));
    QCOMPARE(f.fieldText(), QStringLiteral("65536"));
    QTest::mouseClick(f.box(vorl::oracle::boxClearAtLimit()), Qt::LeftButton);
    QCOMPARE(f.fieldText(), kLimitText);
    QCOMPARE(f.tickedBoxes(), limitBoxes);

    // Text that is no integer reads as 0, which is in range: left as it is.
    f.typeIntoField(QStringLiteral("0"));
    // The 0 first clears the boxes, so that the empty text, which also reads as 0, changes nothing
    // and is not rewritten.
    f.typeIntoField(QString());
    QTest::keyClick(f.field(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(f.fieldText(), QString());
}

void FieldTest::switchingProgramsKeepsValueAndSelection() {
    FormFixture f;
    f.field()->selectAll();
    // 131072 is 2 * 65536, so it stands over the clear boxes. Being above the limit, it would show
    // at once if losing the activation were treated as leaving the field.
    f.field()->insertPlainText(QStringLiteral("131072"));
    QCOMPARE(f.fieldText(), QStringLiteral("131072"));
    QTextCursor cursor = f.field()->textCursor();
    cursor.setPosition(1);
    // The anchor is at 1 and the caret at 3, which selects the second and third characters of
    // 131072, the 31 expected below.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    f.field()->setTextCursor(cursor);
    {
        // The inner block closes the other window at its end, before the form asks for the
        // activation back.
        OtherWindow other;
        QCOMPARE(f.fieldText(), QStringLiteral("131072"));
    }
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.field()));
    QCOMPARE(f.fieldText(), QStringLiteral("131072"));
    QCOMPARE(f.field()->textCursor().selectedText(), QStringLiteral("31"));
    // Back in the window, tabbing away does limit it.
    QTest::keyClick(f.field(), Qt::Key_Tab);
    QCOMPARE(f.fieldText(), kLimitText);
}

enum class UndoBy { Keys, ContextMenu };

// Both ways to undo must end alike, though one arrives as a key event at the field and the other
// as an action of the menu.
void FieldTest::undoThatIsRewrittenIsQuiet_data() {
    QTest::addColumn<UndoBy>("by");
    QTest::newRow("Ctrl+Z") << UndoBy::Keys;
    QTest::newRow("context menu") << UndoBy::ContextMenu;
}

void FieldTest::undoThatIsRewrittenIsQuiet() {
    QFETCH(UndoBy, by);
    FormFixture f;
    f.typeIntoField(QStringLiteral("3"));
    QTest::keyClick(f.field(), Qt::Key_Home);
    QTest::keyClick(f.field(), Qt::Key_0);
    QCOMPARE(f.fieldText(), QStringLiteral("03"));  // the boxes stand as they were: kept
    QTest::keyClick(f.field(), Qt::Key_End);
    // Takes the 3 out of 03. The boxes are now clear, so the undo that brings 03 back changes them
    // and sets off a rewrite from within the undo.
    QTest::keyClick(f.field(), Qt::Key_Backspace);
    QCOMPARE(f.fieldText(), QStringLiteral("0"));

    QMenu* menu = nullptr;
    if (by == UndoBy::ContextMenu) {
        const QPoint inText(2, 2);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, inText, f.field()->viewport()->mapToGlobal(inText));
        QApplication::sendEvent(f.field()->viewport(), &menuEvent);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
    }
    // Starts after the menu has opened, so that only messages from the undo and what follows it
    // are collected.
    QtMessages messages;
    if (menu == nullptr) {
        // As X11 delivers it: the chord types its control character.
        QTest::sendKeyEvent(QTest::Click, f.field(), Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    } else {
        // Found by the object name Qt gives the action, which does not depend on the language of
        // the menu's words.
        auto* undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"));
        QVERIFY(undo != nullptr && undo->isEnabled());
        undo->trigger();
        menu->close();
    }
    // "03" comes back, and the boxes it sets write it anew as 3.
    QCOMPARE(f.fieldText(), QStringLiteral("3"));
    // 3 is 1 + 2, the values of the first two boxes.
    QCOMPARE(f.tickedBoxes(), (std::vector<int>{1, 2}));
    // After a rewrite the caret stands at the end.
    QVERIFY(!f.field()->textCursor().hasSelection());
    QCOMPARE(f.field()->textCursor().position(), 1);
    // Typing on shows that the field is still usable after the nested rewrite and that the caret
    // really is behind the 3.
    QTest::keyClick(f.field(), Qt::Key_4);
    QCOMPARE(f.fieldText(), QStringLiteral("34"));
    // Joined into one string so that a failure prints the messages themselves.
    QCOMPARE(messages.texts.join('\n'), QString());
}

void FieldTest::nestedRewritesThroughTheRealField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    // Here the boxes go from clear to 3, so the field is rewritten. In the undo test 03 could
    // stand because the boxes already showed 3.
    QTest::newRow("leading zero dropped") << "03"
                                          << "3";
    QTest::newRow("every bit set, limited") << QString::number(vorl::oracle::sumOfAllBoxes()) << kLimitText;
    QTest::newRow("decimal separator") << "5."
                                       << "0";
    // 300 is 256 + 44, so it has bits set in the upper byte as well as the lower.
    QTest::newRow("both banks") << "300"
                                << "300";
}

void FieldTest::nestedRewritesThroughTheRealField() {
    QFETCH(QString, typed);
    QFETCH(QString, after);
    FormFixture f;
    f.typeIntoField(typed);
    QCOMPARE(f.fieldText(), after);
    const auto shown = static_cast<std::uint16_t>(after.toInt());
    // The pictures are compared with the final text, so a picture left over from a step in between
    // would fail.
    QCOMPARE(f.display(1), pictureOf(1, shown));
    QCOMPARE(f.display(2), pictureOf(2, shown));
}

// Copied into a spreadsheet or a mail, the address is a number, not a
// formatted fragment; a line break in it stays one.
void FieldTest::copyAndCutGivePlainTextOnly_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QString>("text");
    // The control character is the letter's place in the alphabet: C is the third, 0x03, and X the
    // 24th, 0x18.
    QTest::newRow("copy") << Qt::Key_C << QStringLiteral("\x03") << QStringLiteral("300");
    QTest::newRow("cut") << Qt::Key_X << QStringLiteral("\x18") << QStringLiteral("300");
    QTest::newRow("copy across a line break") << Qt::Key_C << QStringLiteral("\x03") << QStringLiteral("3\n00");
}

void FieldTest::copyAndCutGivePlainTextOnly() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, chord);
    QFETCH(QString, text);
    FormFixture f;
    f.field()->setFocus(Qt::TabFocusReason);
    f.field()->selectAll();
    // Inserted whole over clear boxes. "3\n00" reads as 0 and so keeps its line break.
    f.field()->insertPlainText(text);
    f.field()->selectAll();
    // Emptied first, so that a text left by an earlier row cannot pass for the copied one.
    QApplication::clipboard()->clear();
    QTest::sendKeyEvent(QTest::Click, f.field(), key, chord, Qt::ControlModifier);
    // The clipboard owns this object, so it must not be deleted here.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    // Compares the whole list, so that a rich-text format such as HTML offered beside the plain
    // text fails the test.
    QCOMPARE(copied->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(copied->text(), text);
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header.
VORL_UI_TEST_MAIN(FieldTest)
#include "tst_field.moc"
