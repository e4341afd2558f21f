#pragma once

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QString>
#include <QTextBoundaryFinder>
#include <optional>
#include <utility>

#include "chosen_children_accessible.h"

class QAccessibleEvent;
class TSpinEdit;

// The address field as assistive tools meet it: a spin button with a value
// and its range, whose text can be read, and whose two step buttons are its
// only children.
class FieldAccessible : public ChosenChildrenAccessible,
                        public QAccessibleValueInterface,
                        public QAccessibleTextInterface {
public:
    explicit FieldAccessible(TSpinEdit* field);
    ~FieldAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    // The edit's inner viewport and scroll bar frames are its own workings;
    // the listener meets the text through this object and the two buttons
    // beside it.
    QList<QWidget*> spokenChildren() const override;

private:
    TSpinEdit* field() const;

    // A screen reader walks a text one character at a time, and the field may
    // hold 32,767 of them: the text is read from the field and its characters'
    // boundaries found once per change, not once per character.
    const QString& currentText() const;
    QTextBoundaryFinder& characterBoundaries() const;
    // The characters, each with its combining marks or both halves of its
    // surrogate pair, at, before or after an offset, as [start, end).
    std::optional<std::pair<int, int>> characterAt(int offset) const;
    // A character's text and place, or none at -1, -1, as the queries answer.
    QString characterText(std::optional<std::pair<int, int>> character, int* startOffset, int* endOffset) const;

    QMetaObject::Connection textWatch_;
    mutable std::optional<QString> text_;
    mutable std::optional<QTextBoundaryFinder> characters_;
};

// Tells assistive tools what a change of the field's text took out and put
// in, and the new value if it changed. Qt's own text events for the field
// cannot: they are sent once the old text is gone, and stand blanks in for
// what was removed.
void notifyFieldTextChange(TSpinEdit* field, const QString& before, const QString& after);

// Whether an event is one of Qt's own text events for the field, which
// notifyFieldTextChange replaces.
bool isReplacedFieldTextEvent(const QAccessibleEvent* event);
