#include <QtTest>
#include <cstdio>
#include <memory>
#include <optional>

#include "TApplication.h"
#include "form_fixture.h"
#include "headless_sway.h"
#include "seat_input.h"
#include "step_button.h"
#include "step_rhythm.h"
#include "wayland_windows.h"

namespace {

const QString kAppId = QStringLiteral(VORL_APP_ID);

// Which title bar the run puts on its windows: VORL_TITLE_BAR=qt for Qt's,
// the compositor's otherwise.
TitleBar titleBarOfTheRun() {
    return qgetenv("VORL_TITLE_BAR") == "qt" ? TitleBar::Qt : TitleBar::Compositor;
}

QStringList keys(std::initializer_list<const char*> arguments) {
    QStringList list;
    for (const char* argument : arguments) {
        list << QString::fromUtf8(argument);
    }
    return list;
}

const QStringList kTab = keys({"-k", "Tab"});
const QStringList kShiftTab = keys({"-M", "shift", "-k", "Tab", "-m", "shift"});
const QStringList kPaste = keys({"-M", "ctrl", "v", "-m", "ctrl"});
const QStringList kSelectAll = keys({"-M", "ctrl", "a", "-m", "ctrl"});

}  // namespace

// The window as a person meets it on a Wayland desktop: keys from a keyboard
// and clicks from a pointer on the compositor's seat, and another program's
// clipboard. Each test has a window of its own, as it first appears.
class WaylandSeatTest : public QObject {
    Q_OBJECT

public:
    WaylandSeatTest(HeadlessSway& sway, SeatInput& seat) : sway_(sway), seat_(seat) {}

private slots:
    void init();
    void cleanup();
    void typedKeys_data();
    void typedKeys();
    void stepButtons();
    void focusRunsWithTabAndArrows();
    void boxesByClickAndSpace();
    void pasteFromAnotherProgram_data();
    void pasteFromAnotherProgram();

private:
    // Where a point of a control is on the output.
    QPoint onOutput(const QWidget* control, QPoint point) const;
    QPoint centreOf(const QWidget* control) const;
    QPoint stepButtonCentre(StepButton::Direction direction) const;
    void type(const QStringList& typed);
    void click(const QWidget* control);
    QString focusName() const;

    HeadlessSway& sway_;
    SeatInput& seat_;
    std::unique_ptr<FormFixture> fixture_;
    std::unique_ptr<BeepCounter> beeps_;
    QPoint clientOrigin_;
};

void WaylandSeatTest::init() {
    fixture_ = std::make_unique<FormFixture>();
    beeps_ = std::make_unique<BeepCounter>(fixture_->field());
    const QRect client = sway_.clientAreaShown(kAppId, *fixture_->form->windowHandle(), titleBarOfTheRun());
    const bool shown = !client.isNull();
    QVERIFY2(shown, "sway did not show the window with its title bar");
    clientOrigin_ = client.topLeft();
    QTRY_COMPARE(focusName(), QStringLiteral("EdtValue"));
}

void WaylandSeatTest::cleanup() {
    beeps_.reset();
    fixture_.reset();
}

QPoint WaylandSeatTest::onOutput(const QWidget* control, QPoint point) const {
    return clientOrigin_ + control->mapTo(fixture_->form.get(), point);
}

QPoint WaylandSeatTest::centreOf(const QWidget* control) const {
    return onOutput(control, control->rect().center());
}

QPoint WaylandSeatTest::stepButtonCentre(StepButton::Direction direction) const {
    for (const StepButton* button : fixture_->field()->findChildren<StepButton*>()) {
        if (button->direction() == direction) {
            return centreOf(button);
        }
    }
    qFatal("the field has no such step button");
}

void WaylandSeatTest::type(const QStringList& typed) {
    QVERIFY2(seat_.type(typed), qPrintable(typed.join(QLatin1Char(' '))));
}

void WaylandSeatTest::click(const QWidget* control) {
    QVERIFY(seat_.click(centreOf(control)));
}

QString WaylandSeatTest::focusName() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

void WaylandSeatTest::typedKeys_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("address");
    QTest::newRow("digits over the selected 0") << keys({"123"}) << "123" << 0 << 123;
    QTest::newRow("a letter and Enter refused") << keys({"12a", "-k", "Return"}) << "12" << 2 << 12;
    QTest::newRow("Backspace") << keys({"123", "-k", "BackSpace"}) << "12" << 0 << 12;
    QTest::newRow("Up and Down") << keys({"7", "-k", "Up", "-k", "Up", "-k", "Down"}) << "8" << 0 << 8;
    QTest::newRow("Up at the limit") << (QStringList{kLimitText} + keys({"-k", "Up"})) << kLimitText << 0
                                     << vorl::oracle::kLimit;
    // -5 is 65531 in sixteen bits, brought down to the limit.
    QTest::newRow("a minus sign, then a digit") << keys({"--", "-5"}) << kLimitText << 0 << vorl::oracle::kLimit;
    // No number, and so 0, which the boxes already show: the text stays.
    QTest::newRow("Ctrl+Enter breaks the line")
        << keys({"-M", "ctrl", "-k", "Return", "-m", "ctrl", "2"}) << "\n2" << 0 << 0;
}

void WaylandSeatTest::typedKeys() {
    QFETCH(QStringList, typed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    QFETCH(int, address);
    type(typed);
    QTRY_COMPARE(fixture_->fieldText(), text);
    QTRY_COMPARE(beeps_->beeps, beeps);
    QCOMPARE(fixture_->tickedBoxes(), vorl::oracle::boxesOf(static_cast<std::uint16_t>(address)));
}

// A click steps once, on release; held, the button steps on its own while
// the pointer is on it, and not while it is off.
void WaylandSeatTest::stepButtons() {
    const QPoint up = stepButtonCentre(StepButton::Direction::Up);
    const QPoint down = stepButtonCentre(StepButton::Direction::Down);
    const QPoint text = onOutput(fixture_->field(), QPoint(8, fixture_->field()->height() / 2));
    auto value = [this] { return fixture_->fieldText().toInt(); };

    // From a box: the press brings the focus back into the field.
    type(kTab);
    QTRY_COMPARE(focusName(), QStringLiteral("Cb1"));
    QVERIFY(seat_.click(up));
    QTRY_COMPARE(fixture_->fieldText(), QStringLiteral("1"));
    QCOMPARE(focusName(), QStringLiteral("EdtValue"));
    QVERIFY(seat_.click(down));
    QVERIFY(seat_.click(down));
    QTRY_COMPARE(fixture_->fieldText(), QStringLiteral("0"));

    QVERIFY(seat_.movePointer(up));
    QVERIFY(seat_.pressButton());
    QTRY_VERIFY(value() >= 3);
    QVERIFY(seat_.movePointer(text));
    // A beat for the move to arrive, then several beats of a hold that went on.
    const int interval = static_cast<int>(vorl::oracle::kBeatInterval);
    QTest::qWait(interval);
    const int whileOff = value();
    QTest::qWait(6 * interval);
    QCOMPARE(value(), whileOff);
    QVERIFY(seat_.movePointer(up));
    QTRY_VERIFY(value() > whileOff);
    QVERIFY(seat_.movePointer(text));
    QVERIFY(seat_.releaseButton());
    QTest::qWait(interval);
    const int released = value();
    QTest::qWait(6 * interval);
    QCOMPARE(value(), released);
    QCOMPARE(fixture_->tickedBoxes(), vorl::oracle::boxesOf(static_cast<std::uint16_t>(released)));
}

void WaylandSeatTest::focusRunsWithTabAndArrows() {
    struct Step {
        QStringList typed;
        const char* focus;
        QString text;
    };
    // Typed, 70000 would read as its low sixteen bits; pasted over a text
    // that the boxes already show in those bits, it stays.
    type(keys({"4464"}));
    QTRY_COMPARE(fixture_->fieldText(), QStringLiteral("4464"));
    QVERIFY(seat_.offerClipboard(QStringLiteral("70000")));
    const Step steps[] = {
        {kSelectAll + kPaste, "EdtValue", "70000"},
        // Leaving the field brings its value into range.
        {kTab, "Cb1", kLimitText},
        {kShiftTab, "EdtValue", kLimitText},
        {keys({"3"}), "EdtValue", "3"},
        {kShiftTab, "Cb16", "3"},
        {kTab, "EdtValue", "3"},
        {kTab + kTab + kTab + kTab + kTab + kTab + kTab + kTab, "Cb8", "3"},
        // The arrows stay within the group, and wrap.
        {keys({"-k", "Right"}), "Cb1", "3"},
        {keys({"-k", "Left"}), "Cb8", "3"},
        {kTab, "Cb9", "3"},
        {keys({"-k", "Up"}), "Cb16", "3"},
    };
    for (const Step& step : steps) {
        type(step.typed);
        QTRY_COMPARE(focusName(), QString::fromLatin1(step.focus));
        QTRY_COMPARE(fixture_->fieldText(), step.text);
    }
    QCOMPARE(beeps_->beeps, 0);
}

void WaylandSeatTest::boxesByClickAndSpace() {
    click(fixture_->box(3));
    QTRY_COMPARE(fixture_->fieldText(), QStringLiteral("4"));
    QCOMPARE(focusName(), QStringLiteral("Cb3"));
    type(keys({"-k", "space"}));
    QTRY_COMPARE(fixture_->fieldText(), QStringLiteral("0"));
    click(fixture_->box(16));
    QTRY_COMPARE(fixture_->fieldText(), QStringLiteral("256"));
    QCOMPARE(fixture_->tickedBoxes(), std::vector<int>{16});

    // The press takes the focus from the field, which brings its value into
    // range first; the box, clear at the limit, then toggles on release, past
    // the limit.
    click(fixture_->field());
    type(kSelectAll + keys({"4464"}));
    QTRY_COMPARE(fixture_->fieldText(), QStringLiteral("4464"));
    QVERIFY(seat_.offerClipboard(QStringLiteral("70000")));
    type(kSelectAll + kPaste);
    QTRY_COMPARE(fixture_->fieldText(), QStringLiteral("70000"));
    const int clear = vorl::oracle::boxClearAtLimit();
    click(fixture_->box(clear));
    QTRY_COMPARE(focusName(), QStringLiteral("Cb%1").arg(clear));
    QTRY_COMPARE(fixture_->fieldText(), kLimitText);
    QCOMPARE(fixture_->tickedBoxes(), vorl::oracle::kLimitBoxes);
}

void WaylandSeatTest::pasteFromAnotherProgram_data() {
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");
    QTest::newRow("hexadecimal") << "$FF"
                                 << "255" << 255;
    // No number, and so 0, which the boxes already show: the text stays.
    QTest::newRow("lines") << "12\n3"
                           << "12\n3" << 0;
}

void WaylandSeatTest::pasteFromAnotherProgram() {
    QFETCH(QString, copied);
    QFETCH(QString, text);
    QFETCH(int, address);
    QVERIFY(seat_.offerClipboard(copied));
    type(kPaste);
    QTRY_COMPARE(fixture_->fieldText(), text);
    QCOMPARE(fixture_->tickedBoxes(), vorl::oracle::boxesOf(static_cast<std::uint16_t>(address)));
    QCOMPARE(beeps_->beeps, 0);
}

int main(int argc, char** argv) {
    HeadlessSway sway;
    if (!sway.isRunning()) {
        std::fprintf(stderr, "sway did not start:\n%s\n", qPrintable(sway.log()));
        return 1;
    }
    if (titleBarOfTheRun() == TitleBar::Qt && !sway.handNewWindowsTitleBarsToQt()) {
        std::fprintf(stderr, "sway kept the title bars\n");
        return 1;
    }
    int status = 0;
    {
        // The keyboard is on the seat before the window shows.
        SeatInput seat(sway.clientEnvironment(), HeadlessSway::kOutputSize);
        if (!seat.isReady()) {
            std::fprintf(stderr, "no keyboard or pointer on the seat\n");
            return 1;
        }
        sway.becomeClientEnvironment();
        int applicationArgc = 1;
        TApplication application(applicationArgc, argv);
        // As the program does on Wayland.
        vorl::ui::watchWaylandWindows();
        WaylandSeatTest test(sway, seat);
        status = QTest::qExec(&test, argc, argv);
    }
    if (!sway.stop()) {
        std::fprintf(stderr, "FAIL: sway left processes behind\n");
        return 1;
    }
    return status;
}

#include "tst_wayland_seat.moc"
