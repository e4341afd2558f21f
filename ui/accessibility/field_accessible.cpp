/*
 * Presents the address field to assistive tools as a spin box with both a number and an editable
 * text, and reports its changes. Text queries read a cached copy and a grapheme finder built from
 * it, both dropped when the text changes; caret and selection go through the field's QTextCursor.
 * notifyFieldTextChange sends the exact edit, while isReplacedFieldTextEvent picks out the text
 * events Qt sends for the same field, so that a listener does not hear a change twice. Offsets
 * count UTF-16 units, not visible characters.
 */
#include "field_accessible.h"

#include <QFontMetrics>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <algorithm>
#include <tuple>

#include "TSpinEdit.h"
#include "address_field.h"
#include "field_limits.h"
#include "step_button.h"

namespace {

// Set while the field's own, exact text events are on their way.
bool sendingExactTextEvents = false;

void send(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
}

}  // namespace

FieldAccessible::FieldAccessible(TSpinEdit* field) : ChosenChildrenAccessible(field, QAccessible::SpinBox) {
    textWatch_ = QObject::connect(field, &QPlainTextEdit::textChanged, [this] {
        // Both go together: the finder holds boundaries of the old text, and offsets checked
        // against a new text would not fit it.
        text_.reset();
        characters_.reset();
    });
}

FieldAccessible::~FieldAccessible() {
    // The connected lambda holds this. If the field outlives its interface, a later text change
    // would otherwise write to a destroyed object.
    QObject::disconnect(textWatch_);
}

TSpinEdit* FieldAccessible::field() const {
    return static_cast<TSpinEdit*>(widget());
}

const QString& FieldAccessible::currentText() const {
    if (!text_) {
        text_ = QString::fromStdString(field()->text());
    }
    return *text_;
}

QTextBoundaryFinder& FieldAccessible::characterBoundaries() const {
    if (!characters_) {
        characters_.emplace(QTextBoundaryFinder::Grapheme, currentText());
    }
    return *characters_;
}

// Finds the start and end of the whole character that covers an offset, so that one made of
// several units is not split. For an "e" followed by a combining accent, offset 1 is no boundary,
// so the finder steps back to 0 and the result is {0, 2}. An offset outside the text gives no
// character.
std::optional<std::pair<int, int>> FieldAccessible::characterAt(int offset) const {
    if (offset < 0 || offset >= currentText().size()) {
        return std::nullopt;
    }
    QTextBoundaryFinder& boundaries = characterBoundaries();
    boundaries.setPosition(offset);
    if (!boundaries.isAtBoundary()) {
        boundaries.toPreviousBoundary();
    }
    // Read the start first, because toNextBoundary moves the shared finder on.
    const auto start = static_cast<int>(boundaries.position());
    return std::pair{start, static_cast<int>(boundaries.toNextBoundary())};
}

// Each cast moves the pointer to the right base class before it becomes void*; returning plain
// this could hand the caller the wrong base.
void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        default:
            return ChosenChildrenAccessible::interface_cast(type);
    }
}

QAccessible::State FieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    // It can hold a line break, yet it is one line high and read as one value.
    state.multiLine = false;
    return state;
}

QString FieldAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return QString::fromStdString(field()->text());
    }
    return QAccessibleWidget::text(kind);
}

QList<QWidget*> FieldAccessible::spokenChildren() const {
    QList<QWidget*> buttons;
    for (StepButton* button : field()->findChildren<StepButton*>(Qt::FindDirectChildrenOnly)) {
        buttons.append(button);
    }
    return buttons;
}

QVariant FieldAccessible::currentValue() const {
    return vorl::fieldValue(*field());
}

void FieldAccessible::setCurrentValue(const QVariant& value) {
    vorl::writeFieldValue(*field(), value.toLongLong());
}

QVariant FieldAccessible::maximumValue() const {
    return vorl::kMaxValue;
}

QVariant FieldAccessible::minimumValue() const {
    return vorl::kMinValue;
}

QVariant FieldAccessible::minimumStepSize() const {
    return vorl::kIncrement;
}

// A text cursor holds one selection at most, so only index 0 can name one; any other index, or no
// selection, reads as 0 to 0.
void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor cursor = field()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int FieldAccessible::selectionCount() const {
    return field()->textCursor().hasSelection() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) {
        return;
    }
    QTextCursor cursor = field()->textCursor();
    cursor.clearSelection();
    field()->setTextCursor(cursor);
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    const int length = characterCount();
    QTextCursor cursor = field()->textCursor();
    // QTextCursor refuses a position outside the text, so both ends are clamped: in a text of 5
    // characters, 2 to 99 selects 2 to 5. The caret lands on endOffset, so a start beyond the end
    // selects backwards.
    cursor.setPosition(std::clamp(startOffset, 0, length));
    cursor.setPosition(std::clamp(endOffset, 0, length), QTextCursor::KeepAnchor);
    field()->setTextCursor(cursor);
}

int FieldAccessible::cursorPosition() const {
    return field()->textCursor().position();
}

void FieldAccessible::setCursorPosition(int position) {
    QTextCursor cursor = field()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    field()->setTextCursor(cursor);
}

QString FieldAccessible::text(int startOffset, int endOffset) const {
    const QString& all = currentText();
    // An end of -1 or beyond the text means its end: for "12345", 3 to 99 gives "45". A range that
    // is then empty or reversed gives an empty string.
    if (endOffset == -1 || endOffset > all.size()) {
        endOffset = static_cast<int>(all.size());
    }
    if (startOffset < 0 || startOffset >= endOffset) {
        return {};
    }
    return all.mid(startOffset, endOffset - startOffset);
}

// The last step of the three character queries below: turns a found range into its text and the
// two offsets.
QString FieldAccessible::characterText(std::optional<std::pair<int, int>> character, int* startOffset,
                                       int* endOffset) const {
    if (!character) {
        *startOffset = *endOffset = -1;  // no such character
        return {};
    }
    std::tie(*startOffset, *endOffset) = *character;
    return text(*startOffset, *endOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const {
    if (boundaryType != QAccessible::CharBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    const int length = characterCount();
    // The place behind the last character is a valid caret position, so it answers with an empty
    // range there. An empty text has no such answer and falls through to -1 for both offsets.
    if (length > 0 && (offset == -1 || offset == length)) {
        *startOffset = *endOffset = length;
        return {};
    }
    return characterText(characterAt(offset), startOffset, endOffset);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const {
    if (boundaryType != QAccessible::CharBoundary) {
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    }
    const int length = characterCount();
    const int at = offset == -1 ? length : offset;
    // The character before the one at the offset, or the last one at the end.
    const auto here = characterAt(at);
    // One unit before the start of the current character lies in the previous one, and characterAt
    // widens that to its full range. In "123", offset 2 gives before = 1 and the answer "2";
    // offset 3 or -1 has no character of its own, so before = 2 and the answer is "3". Offset 0
    // leads to -1 and no character.
    const int before = (here ? here->first : at) - 1;
    return characterText(at >= 0 && at <= length ? characterAt(before) : std::nullopt, startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
    if (boundaryType != QAccessible::CharBoundary) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    }
    const auto here = characterAt(offset);
    // The end of one character is the start of the next. For the last character that end equals
    // the length, where characterAt finds nothing.
    return characterText(here ? characterAt(here->second) : std::nullopt, startOffset, endOffset);
}

int FieldAccessible::characterCount() const {
    return static_cast<int>(currentText().size());
}

QRect FieldAccessible::characterRect(int offset) const {
    const QString& all = currentText();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    QTextCursor cursor(field()->document());
    cursor.setPosition(offset);
    // cursorRect gives a caret-wide rectangle in viewport coordinates. The width is therefore
    // taken from the character's advance, and the corner is mapped to the screen.
    QRect rect = field()->cursorRect(cursor);
    rect.setWidth(field()->fontMetrics().horizontalAdvance(all.at(offset)));
    return QRect(field()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint inViewport = field()->viewport()->mapFromGlobal(point);
    // cursorForPosition would pick a nearby position even for a point outside, so such points are
    // turned away first.
    if (!field()->viewport()->rect().contains(inViewport)) {
        return -1;
    }
    return field()->cursorForPosition(inViewport).position();
}

void FieldAccessible::scrollToSubstring(int startIndex, int) {
    // ensureCursorVisible scrolls to the field's own cursor, so the caret has to move to the start
    // index, which also ends any selection.
    setCursorPosition(startIndex);
    field()->ensureCursorVisible();
}

QString FieldAccessible::attributes(int, int* startOffset, int* endOffset) const {
    // One plain run: the field has no formatting to tell of.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// Compares the texts from both ends and reports only the middle: from "512" to "522", head and
// tail are both 1, so "1" is removed and "2" inserted at position 1.
void notifyFieldTextChange(TSpinEdit* field, const QString& before, const QString& after) {
    if (!QAccessible::isActive()) {
        return;
    }
    // The least that changed: the common start and end of the two texts stay.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head)) {
        ++head;
    }
    qsizetype tail = 0;
    // The tail must not run into the head, or repeated characters would count twice. From "11" to
    // "111", head is already 2, so tail stays 0 and a single "1" is inserted at 2.
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail)) {
        ++tail;
    }
    const QString removed = before.mid(head, before.size() - head - tail);
    const QString inserted = after.mid(head, after.size() - head - tail);
    const int position = static_cast<int>(head);

    // updateAccessibility calls the handler before it returns, so the flag is still set when
    // filterUpdate looks at these events; it falls back when the function ends.
    QScopedValueRollback exact(sendingExactTextEvents, true);
    // The removal goes first, so that both events can use the same position and a listener that
    // applies them in turn arrives at the new text.
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(field, position, removed);
        send(event);
    }
    if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(field, position, inserted);
        send(event);
    }
    // Typing, deleting and pasting change the value as much as a step does;
    // a listener hears the number the field now holds either way.
    const std::int32_t value = vorl::fieldValueOf(after.toStdString());
    // Numbers are compared, not texts: an edit that leaves the number as it was sends text events
    // only.
    if (value != vorl::fieldValueOf(before.toStdString())) {
        QAccessibleValueChangeEvent event(field, value);
        send(event);
    }
}

bool isReplacedFieldTextEvent(const QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
            // Text events of other widgets pass, and so do the field's other kinds of event, such
            // as focus and value changes.
            return !sendingExactTextEvents && qobject_cast<TSpinEdit*>(event->object()) != nullptr;
        default:
            return false;
    }
}
