#include <QClipboard>
#include <QtTest>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

#include "field_limits.h"
#include "form_fixture.h"
#include "integer_text.h"
#include "main.h"
#include "plain_integer_reader.h"
#include "step_button.h"
#include "step_rhythm.h"
#include "ui_test_main.h"

// A long random session through the real window: keys of every kind, pastes,
// steps, box clicks, focus moves and deactivation, with the window's state
// checked after every action against the design's rules: what the boxes and
// pictures show from the tests' oracle, how a text reads from the fuzzer's
// second reader, never from the program's own tables or reader. Only the
// prefixes that pasted numbers are written with come from the reader's table,
// so that every kind of number it takes is pasted.
//
// VORL_RANDOM_SEED reruns a session (a failure prints its seed);
// VORL_RANDOM_ACTIONS makes it longer.
class RandomSessionTest : public QObject {
    Q_OBJECT

private slots:
    void staysInLineThroughALongSession();
};

namespace {

constexpr std::uint32_t kDefaultSeed = 20261215;
constexpr long kDefaultActions = 200'000;
constexpr auto kMaxTextLength = static_cast<qsizetype>(vorl::kMaxTextLength);
const std::int64_t kMaxValue = vorl::oracle::kLimit;

// --- the design's rules, from the tests' oracle and the second reader -----

std::uint16_t lowBitsOf(const QString& text) {
    const auto read = vorl::fuzz::plainReadInteger(text.toStdString());
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(read.value_or(0)) & 0xFFFF);
}

QString limitedText(std::int64_t value) {
    return QString::number(std::clamp<std::int64_t>(value, 0, kMaxValue));
}

// --- reading the window -----------------------------------------------------

struct WindowState {
    QString field;
    std::uint16_t boxes = 0;
    QString display1;
    QString display2;
};

class Session {
public:
    Session(FormFixture& f, std::uint32_t seed) : f_(f), random_(seed) {
        // Shown, so that it can take the activation as another program's window would.
        otherWindow_.setObjectName(QStringLiteral("another window"));
        otherWindow_.show();
        replaceFieldBeep(f_.field(), [this] { ++beeps_; });
        watchHandlers();
    }

    WindowState state() const {
        WindowState s{f_.fieldText(), 0, f_.display(1), f_.display(2)};
        for (int n = 1; n <= 16; ++n) {
            if (f_.box(n)->isChecked()) {
                s.boxes |= static_cast<std::uint16_t>(vorl::oracle::weightOfBox(n));
            }
        }
        return s;
    }

    void run(long actions) {
        for (action_ = 0; action_ < actions && failure_.isEmpty(); ++action_) {
            const WindowState before = state();
            handlerRuns_ = 0;
            act();
            if (action_ % 64 == 0) {
                QCoreApplication::processEvents();  // repaints and posted events, as a real loop would
            }
            checkAfterAction(before);
        }
    }

    const QString& failure() const { return failure_; }
    long actionsDone() const { return action_; }

private:
    // --- handler nesting and the rules checked as each handler returns ----

    // The window's own connections are replaced by the same calls wrapped in
    // a watch, so that the test sees each handler begin and end.
    void watchHandlers() {
        auto* form = dynamic_cast<TMainForm*>(f_.form.get());
        auto* field = qobject_cast<TSpinEdit*>(f_.field());
        if (form == nullptr || field == nullptr) {
            fail(QStringLiteral("the window is no TMainForm with a TSpinEdit"));
            return;
        }
        if (!QObject::disconnect(field, &TSpinEdit::OnChange, form, nullptr)) {
            fail(QStringLiteral("the field's OnChange is not wired to the window"));
        }
        QObject::connect(field, &TSpinEdit::OnChange, form, [this, form, field] {
            enterEdtValueChange();
            form->EdtValueChange(field);
            leaveEdtValueChange();
        });
        for (int n = 1; n <= 16; ++n) {
            auto* box = qobject_cast<TCheckBox*>(f_.box(n));
            if (!QObject::disconnect(box, &TCheckBox::OnClick, form, nullptr)) {
                fail(QStringLiteral("Cb%1's OnClick is not wired to the window").arg(n));
            }
            QObject::connect(box, &TCheckBox::OnClick, form, [this, form, box] {
                enterCb1Click();
                form->Cb1Click(box);
                leaveCb1Click();
            });
        }
    }

    void enterEdtValueChange() {
        ++handlerRuns_;
        ++editDepth_;
        // A text change runs the handler; its rewrite runs it once more.
        const int allowed = clickDepth_ > 0 ? 1 : 2;
        if (editDepth_ > allowed) {
            fail(QStringLiteral("EdtValueChange nested %1 deep").arg(editDepth_));
        }
        if (editDepth_ == 1 && clickDepth_ == 0) {
            changedText_ = f_.fieldText();
            boxesBeforeChange_ = state().boxes;
            outermostTexts_.push_back(changedText_);
        }
    }

    // Rule A: a text whose low 16 bits the boxes already show stays as it is;
    // any other is rewritten to min(p, the limit) and all show that.
    void leaveEdtValueChange() {
        if (editDepth_ == 1 && clickDepth_ == 0) {
            const std::uint16_t p = lowBitsOf(changedText_);
            const WindowState s = state();
            const QString field = p == boxesBeforeChange_ ? changedText_ : limitedText(p);
            const auto shown = static_cast<std::uint16_t>(p == boxesBeforeChange_ ? p : std::min<int>(p, kMaxValue));
            if (s.field != field || s.boxes != shown) {
                fail(QStringLiteral("rule A: text '%1' over boxes %2 left field '%3', boxes %4")
                         .arg(changedText_.left(40))
                         .arg(boxesBeforeChange_)
                         .arg(s.field.left(40))
                         .arg(s.boxes));
            }
        }
        --editDepth_;
    }

    void enterCb1Click() {
        ++handlerRuns_;
        if (clickDepth_ > 0 || editDepth_ > 0) {
            fail(QStringLiteral("Cb1Click ran inside another handler"));
        }
        ++clickDepth_;
        clickedSum_ = state().boxes;
    }

    // Rule B: the field reads min(sum, the limit) and all show that value.
    void leaveCb1Click() {
        const WindowState s = state();
        const QString field = limitedText(clickedSum_);
        if (s.field != field || s.boxes != std::min<int>(clickedSum_, kMaxValue)) {
            fail(QStringLiteral("rule B: sum %1 left field '%2', boxes %3").arg(clickedSum_).arg(s.field).arg(s.boxes));
        }
        --clickDepth_;
    }

    // --- what must hold after every action ---------------------------------

    void checkAfterAction(const WindowState& before) {
        const WindowState s = state();
        if (handlerRuns_ > 0) {
            handled_ = true;
        }
        if (handled_ && (s.display1 != pictureOf(1, s.boxes) || s.display2 != pictureOf(2, s.boxes))) {
            fail(QStringLiteral("displays '%1' '%2' do not show boxes %3: '%4' '%5'")
                     .arg(s.display1, s.display2)
                     .arg(s.boxes)
                     .arg(pictureOf(1, s.boxes), pictureOf(2, s.boxes)));
        }
        if (lowBitsOf(s.field) != s.boxes) {
            fail(QStringLiteral("field '%1' and boxes %2 disagree").arg(s.field.left(40)).arg(s.boxes));
        }
        if (s.field.size() > kMaxTextLength) {
            fail(QStringLiteral("field holds %1 characters").arg(s.field.size()));
        }
        if (s.field != before.field && handlerRuns_ == 0) {
            fail(QStringLiteral("the text changed to '%1' without OnChange").arg(s.field.left(40)));
        }
        if (expectedPaste_) {
            checkPaste(before);
        }
        outermostTexts_.clear();
        expectedPaste_.reset();
    }

    // A paste puts in what fits in place of the selection, and beeps once
    // when that is not all of it.
    void checkPaste(const WindowState& before) {
        const ExpectedPaste& e = *expectedPaste_;
        const bool changed = e.text != before.field;
        if (changed && (outermostTexts_.isEmpty() || outermostTexts_.front() != e.text)) {
            const QString made = outermostTexts_.isEmpty() ? f_.fieldText() : outermostTexts_.front();
            fail(QStringLiteral("paste of %1 characters made %2 characters '%3', not %4 characters '%5'")
                     .arg(e.pastedLength)
                     .arg(made.size())
                     .arg(made.left(40))
                     .arg(e.text.size())
                     .arg(e.text.left(40)));
        }
        if (beeps_ != e.beeps) {
            fail(QStringLiteral("paste beeped %1 times, not %2").arg(beeps_).arg(e.beeps));
        }
    }

    void fail(const QString& what) {
        if (failure_.isEmpty()) {
            failure_ = QStringLiteral("action %1 (%2): %3").arg(action_).arg(lastAction_, what);
        }
    }

    // --- the actions ---------------------------------------------------------

    int chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QWidget* focused() const {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr ? w : f_.form.get();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
        QApplication::sendEvent(focused(), &press);
        QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
        QApplication::sendEvent(focused(), &release);
    }

    void act() {
        beeps_ = 0;
        const int roll = chance(1000);
        if (roll < 300) {
            typeCharacter();
        } else if (roll < 400) {
            editKey();
        } else if (roll < 480) {
            paste();
        } else if (roll < 560) {
            lastAction_ = QStringLiteral("Up/Down");
            key(chance(2) ? Qt::Key_Up : Qt::Key_Down);
        } else if (roll < 620) {
            clickStepButton();
        } else if (roll < 720) {
            const int n = 1 + chance(16);
            lastAction_ = QStringLiteral("click Cb%1").arg(n);
            QTest::mouseClick(f_.box(n), Qt::LeftButton);
        } else if (roll < 800) {
            const bool back = chance(2) != 0;
            lastAction_ = back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
            key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (roll < 830) {
            lastAction_ = QStringLiteral("mouse press on the field's text");
            QTest::mouseClick(f_.field()->viewport(), Qt::LeftButton, {}, QPoint(2 + chance(40), 8));
        } else if (roll < 850) {
            deactivateAndComeBack();
        } else if (roll < 900) {
            selectSomething();
        } else if (roll < 915) {
            lastAction_ = QStringLiteral("Ctrl+Z");
            key(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
        } else if (roll < 930) {
            lastAction_ = QStringLiteral("Ctrl+Enter");
            key(Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
        } else if (roll < 999) {
            lastAction_ = QStringLiteral("Space");
            key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        } else if (chance(40) == 0) {
            holdStepButton();
        } else {
            clickStepButton();
        }
    }

    void typeCharacter() {
        static const QString kTyped = QStringLiteral("0123456789012345678901234567890123456789+-.,$xX aZ_!\t\x7f");
        static const QStringList kOthers{QString::fromUtf8("\xC3\xA9"), QString::fromUtf8("\xD9\xA3"),
                                         QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xC2\xA0")};
        const QString text = chance(10) == 0 ? kOthers[chance(kOthers.size())] : QString(kTyped[chance(kTyped.size())]);
        lastAction_ = QStringLiteral("type '%1'").arg(text);
        const QChar first = text.front();
        const Qt::Key k = first.isDigit() && first.unicode() < 0x80 ? Qt::Key(first.unicode()) : Qt::Key_unknown;
        key(k, Qt::NoModifier, text);
    }

    void editKey() {
        static const std::array<std::pair<Qt::Key, const char*>, 6> kKeys{{{Qt::Key_Backspace, "Backspace"},
                                                                           {Qt::Key_Delete, "Delete"},
                                                                           {Qt::Key_Home, "Home"},
                                                                           {Qt::Key_End, "End"},
                                                                           {Qt::Key_Left, "Left"},
                                                                           {Qt::Key_Right, "Right"}}};
        const auto& [k, name] = kKeys[static_cast<std::size_t>(chance(kKeys.size()))];
        lastAction_ = QString::fromLatin1(name);
        key(k, Qt::NoModifier, k == Qt::Key_Backspace ? QStringLiteral("\b") : QString());
    }

    void selectSomething() {
        if (chance(2) != 0) {
            lastAction_ = QStringLiteral("Ctrl+A");
            key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        } else {
            lastAction_ = QStringLiteral("Shift+Left/Right");
            key(chance(2) ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
        }
    }

    // A number after one of the reader's prefixes, in its base, each letter
    // in either case.
    QString prefixed(quint32 value) {
        const vorl::IntegerPrefix& prefix =
            vorl::kIntegerPrefixes[static_cast<std::size_t>(chance(static_cast<int>(vorl::kIntegerPrefixes.size())))];
        QString text = QString::fromLatin1(prefix.text.data(), static_cast<qsizetype>(prefix.text.size())) +
                       QString::number(value, prefix.base);
        for (QChar& c : text) {
            if (chance(2) != 0) {
                c = c.toUpper();
            }
        }
        return text;
    }

    QString randomPasteText() {
        static const QString kJunk = [] {
            QString characters = QStringLiteral("0123456789abcdefABCDEF+-., \t\n!?");
            for (const vorl::IntegerPrefix& prefix : vorl::kIntegerPrefixes) {
                const QString text =
                    QString::fromLatin1(prefix.text.data(), static_cast<qsizetype>(prefix.text.size()));
                characters += text + text.toUpper();
            }
            return characters;
        }();
        auto junk = [this](qsizetype length) {
            QString text;
            text.reserve(length);
            for (qsizetype i = 0; i < length; ++i) {
                text += kJunk[chance(kJunk.size())];
            }
            return text;
        };
        switch (chance(8)) {
            case 0:
                return QString::number(chance(70000));
            case 1:
                return QString::number(static_cast<qint64>(random_()) - 0x7FFF'FFFF);
            case 2:
                return prefixed(static_cast<quint32>(random_() & 0xFFFF'FFFFu));
            case 3:
                return prefixed(static_cast<quint32>(chance(0x20000)));
            case 4:
                return junk(1 + chance(12));
            case 5:
                return QStringLiteral("%1\n%2\r\n").arg(chance(100)).arg(chance(100));
            case 6:
                return chance(50) == 0 ? QString(kMaxTextLength - 20 + chance(40), QLatin1Char('7'))
                                       : QString::fromUtf8("\xF0\x9F\x98\x80") + QString::number(chance(9));
            default:
                return chance(50) == 0 ? junk(kMaxTextLength - 20 + chance(40)) : QString();
        }
    }

    struct ExpectedPaste {
        QString text;
        qsizetype pastedLength;
        int beeps;
    };

    void paste() {
        const QString pasted = randomPasteText();
        lastAction_ = QStringLiteral("paste %1 characters '%2'").arg(pasted.size()).arg(pasted.left(20));
        QApplication::clipboard()->setText(pasted);
        if (focused() == f_.field()) {
            expectedPaste_ = expectedPasteOf(pasted);
        }
        key(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    }

    // What the field should hold once a paste has gone in, before the
    // handlers act: CR LF becomes one break, and what passes the limit is cut,
    // never between the halves of a surrogate pair. An empty clipboard holds
    // no text, and pasting it does nothing.
    ExpectedPaste expectedPasteOf(QString pasted) const {
        pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QString text = f_.fieldText();
        if (pasted.isEmpty()) {
            return {text, 0, 0};
        }
        const QTextCursor cursor = f_.field()->textCursor();
        const qsizetype from = cursor.selectionStart();
        const qsizetype to = cursor.selectionEnd();
        const qsizetype room = kMaxTextLength - (text.size() - (to - from));
        qsizetype fit = std::min(room, pasted.size());
        if (fit < pasted.size() && fit > 0 && pasted[fit - 1].isHighSurrogate()) {
            --fit;
        }
        return {text.left(from) + pasted.left(fit) + text.mid(to), pasted.size(), fit < pasted.size() ? 1 : 0};
    }

    StepButton* stepButton() {
        for (StepButton* button : f_.field()->findChildren<StepButton*>()) {
            if (chance(2) == 0) {
                return button;
            }
        }
        return f_.field()->findChildren<StepButton*>().front();
    }

    void clickStepButton() {
        StepButton* button = stepButton();
        lastAction_ = QStringLiteral("click a step button");
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Held past the first beat, into the repeats, sometimes slipping off the
    // button and back, released over it or away from it. Holds take real time,
    // so they are rare.
    void holdStepButton() {
        const int firstBeat = static_cast<int>(vorl::oracle::kFirstBeat);
        const int interval = static_cast<int>(vorl::oracle::kBeatInterval);
        StepButton* button = stepButton();
        lastAction_ = QStringLiteral("hold a step button");
        QTest::mousePress(button, Qt::LeftButton);
        QTest::qWait(firstBeat + interval / 2 + chance(3 * interval / 2));
        const QPoint away(-40, -40);
        if (chance(2) != 0) {
            QMouseEvent off(QEvent::MouseMove, away, button->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(button, &off);
            QTest::qWait(3 * interval / 2);
        }
        const bool releaseOver = chance(2) != 0;
        QTest::mouseRelease(button, Qt::LeftButton, {}, releaseOver ? button->rect().center() : away);
    }

    // Another window takes the activation, as another program would, and
    // gives it back.
    void deactivateAndComeBack() {
        lastAction_ = QStringLiteral("deactivate and come back");
        activate(otherWindow_);
        activate(*f_.form);
    }

    // As the window system activates a window: the platform passes the
    // activation on as an event of its own.
    void activate(QWidget& window) {
        window.activateWindow();
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != &window) {
            fail(QStringLiteral("%1 did not become the active window").arg(window.objectName()));
        }
    }

    FormFixture& f_;
    std::mt19937 random_;
    QWidget otherWindow_;
    long action_ = 0;
    QString lastAction_;
    QString failure_;
    int beeps_ = 0;
    int handlerRuns_ = 0;
    bool handled_ = false;
    int editDepth_ = 0;
    int clickDepth_ = 0;
    QString changedText_;
    std::uint16_t boxesBeforeChange_ = 0;
    int clickedSum_ = 0;
    QStringList outermostTexts_;
    std::optional<ExpectedPaste> expectedPaste_;
};

template <class Number>
Number fromEnvironment(const char* name, Number fallback) {
    bool ok = false;
    const qlonglong value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? static_cast<Number>(value) : fallback;
}

}  // namespace

void RandomSessionTest::staysInLineThroughALongSession() {
    const auto seed = fromEnvironment<std::uint32_t>("VORL_RANDOM_SEED", kDefaultSeed);
    const auto actions = fromEnvironment<long>("VORL_RANDOM_ACTIONS", kDefaultActions);
    FormFixture f;
    // What the window shows is read from its controls; painting it for each
    // action (the boxes repaint at once when pressed) would take most of the time.
    f.form->setUpdatesEnabled(false);
    Session session(f, seed);
    QElapsedTimer clock;
    clock.start();
    session.run(actions);
    qInfo("%ld actions in %lld ms, seed %u", session.actionsDone(), clock.elapsed(), seed);
    QVERIFY2(session.failure().isEmpty(),
             qPrintable(session.failure() + QStringLiteral("; rerun with VORL_RANDOM_SEED=%1").arg(seed)));
}

VORL_UI_TEST_MAIN(RandomSessionTest)
#include "tst_random_session.moc"
