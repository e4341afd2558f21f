/*
 * Checks the window through the interfaces a screen reader would query, and logs the events it
 * would hear. initTestCase turns accessibility on and puts record behind the program's filter;
 * from then on an event that passes the filter adds at most one line to the shared list heard, in
 * order of arrival. The tests build a fresh FormFixture, look controls up by object name, and
 * compare roles, names, values and texts with the oracle's. Where events matter, heard is cleared
 * just before the step being measured, and heardFrom then picks out one source's lines.
 */
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QClipboard>
#include <QtTest>

#include "accessibility.h"
#include "field_limits.h"
#include "form_fixture.h"
#include "printed_lists.h"
#include "spoken_words.h"
#include "ui_test_main.h"

// What assistive tools are told and what they read, through Qt's own
// accessibility interfaces; the events are those that pass the program's
// filter on their way to the platform bridge.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once before the tests, and init before each test function and each
    // of its data rows.
    void initTestCase();
    void init();
    void controlsAreNamedAndDescribed();
    void fieldIsASpinButton();
    void banksListTheirSwitchesThenThePicture();
    void picturesReadWhatTheyShow();
    void aLongTextReadsCharacterByCharacter();
    // Paired with eventsTellWhatChanged by the _data suffix: if one is renamed without the other,
    // the QFETCH calls there find no data.
    void eventsTellWhatChanged_data();
    void eventsTellWhatChanged();
};

namespace {

// At namespace scope because Qt's update handler is a plain function pointer, which can carry no
// state of its own.
QStringList heard;

// An object without a name goes by its class name, so that its lines still start with a source to
// filter on.
QString nameOf(QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// One line per event a listener could hear; the caret's and selection's
// moves are left out, as they say nothing of the value.
void record(QAccessibleEvent* event) {
    const QString source = nameOf(event->object());
    QAccessibleInterface* iface = event->accessibleInterface();
    switch (event->type()) {
        case QAccessible::TextRemoved:
            heard << QStringLiteral("%1 removed '%2' at %3")
                         .arg(source, static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved())
                         .arg(static_cast<QAccessibleTextRemoveEvent*>(event)->changePosition());
            break;
        case QAccessible::TextInserted:
            heard << QStringLiteral("%1 inserted '%2' at %3")
                         .arg(source, static_cast<QAccessibleTextInsertEvent*>(event)->textInserted())
                         .arg(static_cast<QAccessibleTextInsertEvent*>(event)->changePosition());
            break;
        // Logged so that eventsTellWhatChanged can prove that no such combined event comes
        // through.
        case QAccessible::TextUpdated:
            heard << QStringLiteral("%1 updated '%2' to '%3'")
                         .arg(source, static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved(),
                              static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted());
            break;
        // The value is read from the interface when the event arrives, not from the event, so the
        // line shows what a listener asking at that moment would get.
        case QAccessible::ValueChanged:
            heard << QStringLiteral("%1 value %2").arg(source, iface->valueInterface()->currentValue().toString());
            break;
        case QAccessible::NameChanged:
            heard << QStringLiteral("%1 named %2").arg(source, iface->text(QAccessible::Name));
            break;
        case QAccessible::ObjectShow:
            heard << QStringLiteral("%1 %2 shown: %3")
                         .arg(source)
                         .arg(iface->role() == QAccessible::Notification ? "notification" : "object")
                         .arg(iface->text(QAccessible::Name));
            break;
        case QAccessible::StateChanged:
            // changedStates says which flags changed, not what they are now, so the new state is
            // asked of the interface. A change in other flags leaves no line.
            if (static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked) {
                heard << QStringLiteral("%1 %2").arg(source, iface->state().checked ? "checked" : "cleared");
            }
            break;
        default:
            break;
    }
}

// The blank after the source keeps "Cb1" from matching the lines of "Cb15". The source goes into
// the pattern unescaped, so it must hold no characters special to a regular expression.
QStringList heardFrom(const QString& source) {
    return heard.filter(QRegularExpression(QStringLiteral("^%1 ").arg(source)));
}

// Callers use the result unchecked, so a null interface ends the whole run here, with the object's
// name, instead of crashing later without it.
QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(nameOf(object)));
    }
    return iface;
}

// Names come in child index order, which is the order a reader steps through them, so comparing
// the list checks the order too.
QStringList childNames(QAccessibleInterface* parent) {
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        names << parent->child(i)->text(QAccessible::Name);
    }
    return names;
}

QString said(const std::string& words) {
    return QString::fromStdString(words);
}

}  // namespace

// The order matters: Qt holds one update handler at a time, so the recorder goes in first and the
// program's filter after it. The other way round, record would displace the filter and log
// unfiltered events. If the check fails, QtTest runs none of the test functions.
void AccessibilityTest::initTestCase() {
    // Offscreen, no screen reader switches Qt's accessibility on; the tests do.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(&record);
    installAccessibleUpdateFilter();
}

// Drops what the previous function or data row left behind, including events sent while its window
// was torn down.
void AccessibilityTest::init() {
    heard.clear();
}

// Goes through a table of the window's controls in their starting state, with address 0, and then
// checks the window's direct children.
void AccessibilityTest::controlsAreNamedAndDescribed() {
    FormFixture f;
    struct Expected {
        QString control;
        QAccessible::Role role;
        QString name;
        QString description;
    };
    QList<Expected> table{
        {"MainForm", QAccessible::Window, "Vorl", ""},
        {"EdtValue", QAccessible::SpinBox, "Address", ""},
        {"GroupBox1", QAccessible::Grouping, said(vorl::oracle::bankName(1)), ""},
        {"GroupBox2", QAccessible::Grouping, said(vorl::oracle::bankName(2)), ""},
        {"LbDisp1", QAccessible::Graphic, said(vorl::oracle::pictureWords(1, 0)), ""},
        {"LbDisp2", QAccessible::Graphic, said(vorl::oracle::pictureWords(2, 0)), ""},
    };
    // The sixteen boxes follow one naming pattern and have descriptions as well, so the oracle
    // supplies both for each number.
    for (int n = 1; n <= 16; ++n) {
        table.append({QStringLiteral("Cb%1").arg(n), QAccessible::CheckBox, said(vorl::oracle::switchName(n)),
                      said(vorl::oracle::switchDescription(n))});
    }
    for (const Expected& e : table) {
        // findChild looks among an object's descendants only, so the window cannot be found by
        // name from itself and is taken directly.
        QObject* control = e.control == QLatin1String("MainForm") ? f.form.get() : f.control(qPrintable(e.control));
        QAccessibleInterface* iface = accessible(control);
        QVERIFY2(iface->role() == e.role, qPrintable(e.control + QStringLiteral(": another role")));
        QCOMPARE(iface->text(QAccessible::Name), e.name);
        QCOMPARE(iface->text(QAccessible::Description), e.description);
    }
    // The window's own children in creation order: a control placed on the
    // window itself joins this list.
    QCOMPARE(printed(childNames(accessible(f.form.get()))),
             printed(QStringList{QStringLiteral("Address:"), QStringLiteral("Address"), QStringLiteral("Config1"),
                                 QStringLiteral("Config2")}));
}

// Reads the field as a number with a range, writes it through the value interface, then steps it
// through its two button children.
void AccessibilityTest::fieldIsASpinButton() {
    FormFixture f;
    QAccessibleInterface* field = accessible(f.field());
    QAccessibleValueInterface* value = field->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 0);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), vorl::oracle::kLimit);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    QVERIFY(field->state().editable);
    QVERIFY(!field->state().multiLine);

    // Writing the value goes through the field's own limit and handler.
    value->setCurrentValue(70000);
    // 70000 does not fit in 16 bits: merely cut down it would leave 70000 - 65536 = 4464. The
    // field must show the limit instead, and the boxes the limit's pattern.
    QCOMPARE(f.fieldText(), kLimitText);
    QCOMPARE(f.tickedBoxes(), vorl::oracle::kLimitBoxes);
    value->setCurrentValue(300);
    QCOMPARE(value->currentValue().toInt(), 300);
    QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()), QStringLiteral("300"));

    // The order is relied on below, where child 0 is pressed to step up and child 1 to step down.
    QCOMPARE(printed(childNames(field)), printed(QStringList{QString::fromUtf8(vorl::oracle::kEnglish.increase),
                                                             QString::fromUtf8(vorl::oracle::kEnglish.decrease)}));
    // Child, parent and index must agree, so that a reader can go from the field to a button and
    // back again.
    for (int i = 0; i < field->childCount(); ++i) {
        QAccessibleInterface* button = field->child(i);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->parent()->object(), f.field());
        QCOMPARE(field->indexOfChild(button), i);
        QCOMPARE(button->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    // From 300 one press up gives 301, and two presses down give 299, so the down button is seen
    // to pass the starting value and not just undo the step up.
    field->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.fieldText(), QStringLiteral("301"));
    field->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    field->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.fieldText(), QStringLiteral("299"));
}

void AccessibilityTest::banksListTheirSwitchesThenThePicture() {
    FormFixture f;
    for (int bank = 1; bank <= 2; ++bank) {
        QAccessibleInterface* group = accessible(f.control(bank == 1 ? "GroupBox1" : "GroupBox2"));
        QStringList expected;
        // Bank 1 takes boxes 1 to 8 and bank 2 boxes 9 to 16: for bank 2, 8 * 2 - 7 = 9 and 8 * 2
        // = 16.
        for (int box = 8 * bank - 7; box <= 8 * bank; ++box) {
            expected << said(vorl::oracle::switchName(box));
        }
        expected << said(vorl::oracle::pictureWords(bank, 0));
        QCOMPARE(printed(childNames(group)), printed(expected));
        for (int i = 0; i < group->childCount(); ++i) {
            QCOMPARE(group->indexOfChild(group->child(i)), i);
        }
        // The end marks "1" and "2" are not among them.
        QCOMPARE(group->indexOfChild(accessible(f.control(bank == 1 ? "Label2" : "Label7"))), -1);
    }
}

void AccessibilityTest::picturesReadWhatTheyShow() {
    FormFixture f;
    // Places in both banks, in one, all of bank 1, and the limit.
    for (const int address : {300, 5, 255, vorl::oracle::kLimit}) {
        // Cleared for each address, so that the last line read below belongs to this one. An added
        // address must change bank 1's picture from the one before it, or there is no line for
        // last() to return.
        heard.clear();
        f.typeIntoField(QString::number(address));
        const auto pattern = static_cast<std::uint16_t>(address);
        QCOMPARE(accessible(f.control("LbDisp1"))->text(QAccessible::Name),
                 said(vorl::oracle::pictureWords(1, pattern)));
        QCOMPARE(accessible(f.control("LbDisp2"))->text(QAccessible::Name),
                 said(vorl::oracle::pictureWords(2, pattern)));
        // Each new picture is told, the last one in its final words.
        QCOMPARE(heardFrom(QStringLiteral("LbDisp1")).last(),
                 QStringLiteral("LbDisp1 named %1").arg(said(vorl::oracle::pictureWords(1, pattern))));
    }
}

// A screen reader walks the field's text one character at a time, each a
// query of its own. At the field's full length a walk that read the whole
// text anew for each character would not end within the test's time.
void AccessibilityTest::aLongTextReadsCharacterByCharacter() {
    FormFixture f;
    // Characters of one and of two code units: a surrogate pair, a letter
    // with its combining accent, a line break. No number: the text stays.
    const QStringList unit{"7", "a", QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("e\xCC\x81"), "\n"};
    QStringList characters;
    qsizetype length = 0;
    // Stops before the character that would pass the maximum, so none is cut in half. One round of
    // five characters takes 1 + 1 + 2 + 2 + 1 = 7 code units; with a maximum of 10 the text would
    // end at 9, as the next character needs two.
    for (qsizetype i = 0; length + unit.at(i % unit.size()).size() <= static_cast<qsizetype>(vorl::kMaxTextLength);
         ++i) {
        characters << unit.at(i % unit.size());
        length += characters.last().size();
    }
    QGuiApplication::clipboard()->setText(characters.join(QString()));
    // The paste replaces the starting "0"; otherwise the count and every offset below would be off
    // by one.
    f.field()->selectAll();
    f.field()->paste();
    QAccessibleTextInterface* text = accessible(f.field())->textInterface();
    QCOMPARE(text->characterCount(), static_cast<int>(length));

    // Offsets count code units, not characters. The end reported for one character is the start of
    // the next, so a wrong boundary shows up at the next step at the latest.
    int start = -1;
    int end = -1;
    int offset = 0;
    for (const QString& character : characters) {
        QCOMPARE(text->textAtOffset(offset, QAccessible::CharBoundary, &start, &end), character);
        QCOMPARE(start, offset);
        QCOMPARE(end, offset + character.size());
        QCOMPARE(text->text(offset, end), character);
        // A line break has nothing drawn to measure, so its rectangle may be invalid.
        QVERIFY(text->characterRect(offset).isValid() || character == QLatin1String("\n"));
        // Inside a character of two code units, the whole character.
        QCOMPARE(text->textAtOffset(end - 1, QAccessible::CharBoundary, &start, &end), character);
        // For a character of one code unit, end - 1 is the offset itself and the query is simply
        // repeated. For a pair it lands on the second unit, and start must still be the first.
        QCOMPARE(start, offset);
        offset = end;
    }
    // The offset is now the text's length, where no character starts.
    QCOMPARE(text->textAtOffset(offset, QAccessible::CharBoundary, &start, &end), QString());
    // An offset of -1 stands for the end of the text, so the character before it is the last one.
    QCOMPARE(text->textBeforeOffset(-1, QAccessible::CharBoundary, &start, &end), characters.last());
    QCOMPARE(text->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), characters.at(1));
    QCOMPARE(start, characters.first().size());

    // A change is read at once, boundaries and all.
    f.typeIntoField(QStringLiteral("12"));
    // The same text interface is used as before the change, so boundaries remembered from the long
    // text would show up here.
    QCOMPARE(text->characterCount(), 2);
    QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), QStringLiteral("2"));
    QCOMPARE(text->textBeforeOffset(1, QAccessible::CharBoundary, &start, &end), QStringLiteral("1"));
    QCOMPARE(text->textAfterOffset(1, QAccessible::CharBoundary, &start, &end), QString());
}

// A row gives the text to start from, an action in the small wording that the test function
// parses, the source to listen to, and that source's lines in order.
void AccessibilityTest::eventsTellWhatChanged_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Up") << "0"
                        << "up"
                        << "EdtValue"
                        << QStringList{"EdtValue removed '0' at 0", "EdtValue inserted '1' at 0", "EdtValue value 1"};
    // Only the digits after those the two texts start with are told: stepping
    // down from the limit removes and inserts only the digits that differ.
    const QString top = kLimitText;
    const QString belowTop = QString::number(vorl::oracle::kLimit - 1);
    qsizetype same = 0;
    // Counts the leading digits both texts share. 512 and 511, for example, share two, so '2'
    // would be removed and '1' inserted at 2. The larger number's text is at least as long, so the
    // bound on the shorter one covers both.
    while (same < belowTop.size() && top.at(same) == belowTop.at(same)) {
        ++same;
    }
    QTest::newRow("Down at the top")
        << top << "down"
        << "EdtValue"
        << QStringList{QStringLiteral("EdtValue removed '%1' at %2").arg(top.mid(same)).arg(same),
                       QStringLiteral("EdtValue inserted '%1' at %2").arg(belowTop.mid(same)).arg(same),
                       QStringLiteral("EdtValue value %1").arg(belowTop)};
    // A pure deletion has no inserted line. The caret must stand at the end for the 2 to be the
    // digit that goes.
    QTest::newRow("Backspace deletes the 2")
        << "512"
        << "backspace"
        << "EdtValue" << QStringList{"EdtValue removed '2' at 2", "EdtValue value 51"};
    // The value is told once, between the pasted text and its rewrite: $FF and 255 are the same
    // number, so the rewrite brings no second value line.
    QTest::newRow("paste, then the field's own rewrite")
        << "0"
        << "paste $FF"
        << "EdtValue"
        << QStringList{"EdtValue removed '0' at 0", "EdtValue inserted '$FF' at 0", "EdtValue value 255",
                       "EdtValue removed '$FF' at 0", "EdtValue inserted '255' at 0"};
    // The four rows that follow repeat one action and listen to a different source each time. The
    // order of events between sources is therefore not checked.
    const int cb15 = vorl::oracle::weightOfBox(15);
    QTest::newRow("box toggled: the field")
        << "0"
        << "space on Cb15"
        << "EdtValue"
        << QStringList{"EdtValue removed '0' at 0", QStringLiteral("EdtValue inserted '%1' at 0").arg(cb15),
                       QStringLiteral("EdtValue value %1").arg(cb15)};
    QTest::newRow("box toggled: the box") << "0"
                                          << "space on Cb15"
                                          << "Cb15" << QStringList{"Cb15 checked"};
    QTest::newRow("box toggled: the picture")
        << "0"
        << "space on Cb15"
        << "LbDisp2" << QStringList{QStringLiteral("LbDisp2 named %1").arg(said(vorl::oracle::pictureWords(2, cb15)))};
    QTest::newRow("box toggled: the new address")
        << "0"
        << "space on Cb15"
        << "SpokenNotice"
        << QStringList{
               QStringLiteral("SpokenNotice notification shown: %1").arg(said(vorl::oracle::addressWords(cb15)))};
    // The address ends where it began, yet it must still be announced, as the user's toggle was
    // undone.
    QTest::newRow("undone toggle at the limit")
        << kLimitText << QStringLiteral("space on Cb%1").arg(vorl::oracle::boxClearAtLimit()) << "SpokenNotice"
        << QStringList{QStringLiteral("SpokenNotice notification shown: %1")
                           .arg(said(vorl::oracle::addressWords(vorl::oracle::kLimit)))};
    // The empty list demands silence from this source; the field's own events are not looked at
    // here.
    QTest::newRow("typing is not announced") << "0"
                                             << "type 7"
                                             << "SpokenNotice" << QStringList{};
}

void AccessibilityTest::eventsTellWhatChanged() {
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QString, source);
    QFETCH(QStringList, expected);

    FormFixture f;
    f.typeIntoField(start);
    // textCursor returns a copy, so the moved cursor has to be set back on the field to take
    // effect.
    QTextCursor end = f.field()->textCursor();
    end.movePosition(QTextCursor::End);
    f.field()->setTextCursor(end);
    // Typing the start text has logged events of its own, which must not count towards the
    // action's.
    heard.clear();

    if (action == QLatin1String("up")) {
        QTest::keyClick(f.field(), Qt::Key_Up);
    } else if (action == QLatin1String("down")) {
        QTest::keyClick(f.field(), Qt::Key_Down);
    } else if (action == QLatin1String("backspace")) {
        QTest::keyClick(f.field(), Qt::Key_Backspace);
    } else if (action.startsWith(QLatin1String("paste "))) {
        // As the context menu pastes: a synthetic Ctrl+V carries no control character.
        QGuiApplication::clipboard()->setText(action.mid(6));
        f.field()->selectAll();
        f.field()->paste();
    } else if (action.startsWith(QLatin1String("space on Cb"))) {
        // "space on Cb" is 11 characters long, so "space on Cb15" leaves "15".
        QCheckBox* box = f.box(action.mid(11).toInt());
        box->setFocus(Qt::TabFocusReason);
        // Moving the focus leaves the field, which may then limit or rewrite its text. Clearing
        // again keeps the log to what the toggle itself causes.
        heard.clear();
        QTest::keyClick(box, Qt::Key_Space);
    } else if (action.startsWith(QLatin1String("type "))) {
        QTest::keyClicks(f.field(), action.mid(5));
    } else {
        // Without this a misspelt action would do nothing, and a row that expects no lines would
        // pass.
        QFAIL("unknown action");
    }
    // The whole list is compared, so an extra, repeated or reordered line from the source fails as
    // well as an absent one.
    QCOMPARE(printed(heardFrom(source)), printed(expected));
    // Qt's own stand-ins, blanks for the removed text, never get through.
    QCOMPARE(printed(heard.filter(QRegularExpression(QStringLiteral("removed ' +'|updated")))), printed(QStringList{}));
}

// The test class is declared in a source file, not a header, so its moc output has to be included
// after it for the meta-object code to be compiled.
VORL_UI_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
