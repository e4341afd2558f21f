#include "TSpinEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "address_field.h"
#include "field_beep.h"
#include "step_button.h"
#include "system_beep.h"
#include "text_room.h"

namespace {

constexpr int kTextMargin = 1;

// Focus that moves between this window's controls, as opposed to the window
// losing or regaining activation, or a context menu taking it for a while.
bool movesBetweenControls(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

// Whether a typed text would add characters, rather than edit (Backspace) or
// run a command (the paste and undo control characters).
bool insertsCharacters(const QString& typed) {
    return !typed.isEmpty() &&
           std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

char32_t decimalSeparator() {
    const QString separator = QLocale().decimalPoint();
    return separator.isEmpty() ? U'.' : separator.toUcs4().front();
}

// Alt with a character is a menu chord on the platform this field follows,
// not typing, so it is neither typed nor refused. AltGr, which types
// characters on many layouts, keeps typing: Qt reports it as Ctrl+Alt on some
// systems and as the group switch on X11.
bool isMenuChord(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
           !modifiers.testFlag(Qt::GroupSwitchModifier) && !event.text().isEmpty();
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QPlainTextEdit(parent),
      upButton_(new StepButton(StepButton::Direction::Up, this)),
      downButton_(new StepButton(StepButton::Direction::Down, this)),
      beep_(&vorl::ui::beep) {
    setTabChangesFocus(true);
    // Qt counts a press on a step button as a press on the field, and would
    // give the field the focus for any mouse button; takeFocusOnPress gives
    // it for presses on the field's own text and frame instead.
    setFocusPolicy(Qt::TabFocus);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(kTextMargin);
    // The band above the text, outside the viewport, must look like the text's ground.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // Composed input would reach the text without passing the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);

    setPlainText(QStringLiteral("0"));
    selectAll();
    lastText_ = currentText();
    connect(this, &QPlainTextEdit::textChanged, this, &TSpinEdit::noteTextChange);

    for (StepButton* button : {upButton_, downButton_}) {
        connect(button, &StepButton::pressed, this, &TSpinEdit::takeFocusForButton);
        connect(button, &StepButton::stepped, this, [this, button] { step(button->direction()); });
    }
}

QString TSpinEdit::currentText() const {
    // The raw text keeps characters the plain-text export would rewrite (a
    // no-break space must not read as a blank); paragraph ends are line breaks.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

std::string TSpinEdit::text() const {
    return currentText().toStdString();
}

void TSpinEdit::replaceText(const std::string& text) {
    setPlainText(QString::fromStdString(text));
    moveCursor(QTextCursor::End);
}

void TSpinEdit::noteTextChange() {
    if (holdingChange_) {
        return;
    }
    // The document also signals edits that leave the text as it was (a
    // character typed over itself); only real changes reach the handler.
    QString text = currentText();
    if (text == lastText_) {
        return;
    }
    emit textReplaced(lastText_, text);
    lastText_ = std::move(text);
    emit OnChange();
}

// Qt puts the caret after the restored text only once the undo's change
// notification has returned; a rewrite by the handler inside that
// notification would leave it aiming past the end of a shorter text. So the
// handler runs as soon as the undo is complete, and a rewrite then leaves the
// caret at the end as every program write does.
void TSpinEdit::undoOrRedo(void (QPlainTextEdit::*edit)()) {
    {
        const QScopedValueRollback holding(holdingChange_, true);
        (this->*edit)();
    }
    noteTextChange();
}

void TSpinEdit::step(vorl::StepDirection direction) {
    vorl::stepFieldValue(*this, direction);
}

void TSpinEdit::takeFocusForButton() {
    // A press of the mouse brings the focus in from another control, and
    // selects, as a click on any other control would.
    if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
    }
}

void TSpinEdit::takeFocusOnPress(const QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        setFocus(Qt::MouseFocusReason);
    }
}

bool TSpinEdit::event(QEvent* event) {
    takeFocusOnPress(event);
    return QPlainTextEdit::event(event);
}

bool TSpinEdit::viewportEvent(QEvent* event) {
    takeFocusOnPress(event);
    return QPlainTextEdit::viewportEvent(event);
}

bool TSpinEdit::accepts(const QString& typed) const {
    const char32_t separator = decimalSeparator();
    const auto characters = typed.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [separator](char32_t c) { return vorl::isAcceptedFieldChar(c, separator); });
}

qsizetype TSpinEdit::fittingLength(const QString& inserted) const {
    // The document ends in a paragraph mark of its own that is no character of the text.
    const auto textLength = static_cast<std::size_t>(document()->characterCount() - 1);
    const QTextCursor cursor = textCursor();
    const auto selectedLength = static_cast<std::size_t>(cursor.selectionEnd() - cursor.selectionStart());
    const std::u16string_view units(reinterpret_cast<const char16_t*>(inserted.utf16()),
                                    static_cast<std::size_t>(inserted.size()));
    return static_cast<qsizetype>(vorl::fittingInsertionLength(textLength, selectedLength, units));
}

// Paste, the X11 middle-button paste and drops all arrive here. The text is
// cut to what fits before the document sees it: laying out megabytes is what
// would freeze the window.
void TSpinEdit::insertFromMimeData(const QMimeData* source) {
    // Only plain text goes in: the field shows no formatting, and a rich or
    // markdown copy of the text would pass the limit uncounted.
    if (source == nullptr || !source->hasText()) {
        return;
    }
    QString text = source->text();
    // The document turns a CR LF pair into one line break; count it as one.
    if (text.contains(QLatin1Char('\r'))) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    const qsizetype fit = fittingLength(text);
    // Straight into the text, as typing goes: the paste's own way first
    // builds a second document of the text, which for thousands of short
    // lines took several times as long.
    if (fit > 0) {
        insertPlainText(text.left(fit));
        ensureCursorVisible();
    }
    if (fit < text.size()) {
        beep_();
    }
}

// Copy, cut and drags all take the selection from here. Qt's own offers it
// as HTML and as a word-processor fragment besides, so that a spreadsheet or
// a mail program would paste a formatted fragment rather than the number: the
// field holds plain text, and plain text is all it gives.
QMimeData* TSpinEdit::createMimeDataFromSelection() const {
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    auto* data = new QMimeData;
    data->setText(selected);
    return data;
}

void TSpinEdit::breakLine() {
    if (fittingLength(QStringLiteral("\n")) == 1) {
        insertPlainText(QStringLiteral("\n"));
    } else {
        beep_();
    }
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        undoOrRedo(&QPlainTextEdit::undo);
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        undoOrRedo(&QPlainTextEdit::redo);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Up:
            step(vorl::StepDirection::Up);
            return;
        case Qt::Key_Down:
            step(vorl::StepDirection::Down);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter cannot form a number and is refused; Ctrl+Enter breaks the
            // line, as in any multi-line edit.
            if (event->modifiers().testFlag(Qt::ControlModifier)) {
                breakLine();
            } else {
                beep_();
            }
            return;
        default:
            break;
    }
    const QString typed = event->text();
    if (isMenuChord(*event)) {
        event->ignore();
        return;
    }
    // Ctrl+J types the line feed that Ctrl+Enter types; Qt would drop it as
    // a control character.
    if (typed == QLatin1String("\n")) {
        breakLine();
        return;
    }
    // A key typed at the length limit is refused like a character that cannot
    // form a number.
    if (!accepts(typed) || (insertsCharacters(typed) && fittingLength(typed) < typed.size())) {
        beep_();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// A plain left press on the selected text, which Qt too takes for the start
// of a drag. With Shift the press extends the selection instead.
bool TSpinEdit::pressesOnSelection(const QMouseEvent& event) const {
    const QTextCursor cursor = textCursor();
    if (event.button() != Qt::LeftButton || event.modifiers() == Qt::ShiftModifier || !cursor.hasSelection()) {
        return false;
    }
    const int at = cursorForPosition(event.position().toPoint()).position();
    return at >= cursor.selectionStart() && at <= cursor.selectionEnd();
}

// The field starts the drag of its selection itself, for two reasons. Qt's
// own drag offers the text to move, so a drop elsewhere took the address out
// of the field. And Qt's drag waits for the pointer to travel a few pixels,
// by which time it has often left the one-line viewport: Qt then starts
// scrolling towards the pointer, the drag swallows the release that would
// stop that, and the scrolling went on after the drop, feeding Qt moves with
// the button "held" that started one drag after another and kept the
// pointer grabbed. Qt now sees no move of a press that may become a drag.
void TSpinEdit::mousePressEvent(QMouseEvent* event) {
    dragOrigin_.reset();
    if (pressesOnSelection(*event)) {
        dragOrigin_ = event->position().toPoint();
    }
    QPlainTextEdit::mousePressEvent(event);
}

void TSpinEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!dragOrigin_) {
        QPlainTextEdit::mouseMoveEvent(event);
        return;
    }
    if ((event->position().toPoint() - *dragOrigin_).manhattanLength() > QApplication::startDragDistance()) {
        dragOrigin_.reset();
        dragSelectionOut();
    }
}

void TSpinEdit::mouseReleaseEvent(QMouseEvent* event) {
    // A press on the selection that never moved places the caret, in Qt's handling.
    dragOrigin_.reset();
    QPlainTextEdit::mouseReleaseEvent(event);
}

void TSpinEdit::dragSelectionOut() {
    auto* drag = new QDrag(viewport());  // Qt deletes it when the drag ends
    drag->setMimeData(createMimeDataFromSelection());
    // Whatever the target makes of it, the field keeps its text: a move is
    // offered for drops back into the field only (dropEvent).
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void TSpinEdit::dropEvent(QDropEvent* event) {
    // Text dragged within the field moves, as in any edit; a copy here would
    // double the address.
    if (event->source() == viewport()) {
        event->setDropAction(Qt::MoveAction);
    }
    QPlainTextEdit::dropEvent(event);
}

void TSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    // The menu's undo and redo take the keys' way.
    const std::pair<const char*, void (QPlainTextEdit::*)()> history[] = {{"edit-undo", &QPlainTextEdit::undo},
                                                                          {"edit-redo", &QPlainTextEdit::redo}};
    for (const auto& [name, edit] : history) {
        if (auto* action = menu->findChild<QAction*>(QLatin1String(name))) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, edit] { undoOrRedo(edit); });
        }
    }
    // The menu's words are in the user's language and run in its direction,
    // though the window holds the field left to right and Qt hands that on.
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TSpinEdit::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // Coming back from another program keeps the selection the user left.
    if (movesBetweenControls(event->reason())) {
        selectAll();
    }
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    // A hold belongs to the focused field; whatever took the focus (a popup,
    // another control, another program) also took the release.
    upButton_->cancelHold();
    downButton_->cancelHold();
    QPlainTextEdit::focusOutEvent(event);
    if (movesBetweenControls(event->reason())) {
        vorl::limitFieldOnLeave(*this);
    }
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
    const QRect inside = contentsRect();
    // One line of text, centred in the height like a single-line edit's.
    const int top = std::max(0, (inside.height() - fontMetrics().lineSpacing()) / 2 - kTextMargin);
    setViewportMargins(0, top, kButtonWidth, 0);
    QPlainTextEdit::resizeEvent(event);
    const int upHeight = inside.height() / 2;
    upButton_->setGeometry(inside.right() + 1 - kButtonWidth, inside.top(), kButtonWidth, upHeight);
    downButton_->setGeometry(inside.right() + 1 - kButtonWidth, inside.top() + upHeight, kButtonWidth,
                             inside.height() - upHeight);
}

bool replaceFieldBeep(QWidget* field, std::function<void()> beep) {
    auto* spinEdit = qobject_cast<TSpinEdit*>(field);
    if (spinEdit == nullptr) {
        return false;
    }
    spinEdit->setBeep(std::move(beep));
    return true;
}
