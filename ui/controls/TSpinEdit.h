#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <optional>

#include "address_field.h"
#include "controls.h"

class StepButton;

// The address field: one line high, with a pair of step buttons inside its
// right edge. Typed characters that cannot form a number are refused with a
// beep; any text may still be pasted, up to the length limit: what goes past
// it is left out, with a beep. OnChange runs after every change of the text,
// synchronously, also for the program's own writes.
//
// It is a multi-line edit although it shows one line: pasted line breaks must
// survive, so that such a text reads as no number rather than as its first
// line, and Ctrl+Enter breaks the line. A one-line edit cannot hold either.
class TSpinEdit : public QPlainTextEdit, public vorl::AddressField {
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 15;

    explicit TSpinEdit(QWidget* parent = nullptr);

    std::string text() const override;
    void replaceText(const std::string& text) override;

    // Tests count refusals by replacing the system beep (field_beep.h).
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

signals:
    // Before OnChange, with the text as it was and as it is: listeners that
    // must tell what an edit took out and put in cannot learn it afterwards.
    void textReplaced(const QString& before, const QString& after);
    void OnChange();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString currentText() const;
    void noteTextChange();
    void undoOrRedo(void (QPlainTextEdit::*edit)());
    void step(vorl::StepDirection direction);
    void takeFocusForButton();
    void breakLine();
    void takeFocusOnPress(const QEvent* event);
    bool accepts(const QString& typed) const;
    qsizetype fittingLength(const QString& inserted) const;
    bool pressesOnSelection(const QMouseEvent& event) const;
    void dragSelectionOut();

    QString lastText_;
    bool holdingChange_ = false;
    std::optional<QPoint> dragOrigin_;  // a press on the selection, until it moves or ends
    StepButton* upButton_;
    StepButton* downButton_;
    std::function<void()> beep_;
};
