#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "controls.h"

class StepButton;

// The address field: a one-line-high multi-line edit with a pair of step
// buttons inside its right edge. Typed characters that cannot form a number
// are refused with a beep; any text may still be pasted. OnChange runs after
// every change of the text, synchronously, also for the program's own writes.
class TSpinEdit : public QPlainTextEdit, public vorl::AddressField {
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 15;

    explicit TSpinEdit(QWidget* parent = nullptr);

    std::string text() const override;
    void replaceText(const std::string& text) override;

    // Tests count refusals by replacing the system beep.
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

signals:
    void OnChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString currentText() const;
    void noteTextChange();
    void step(int direction);
    void takeFocusForButton();
    bool accepts(const QString& typed) const;

    QString lastText_;
    StepButton* upButton_;
    StepButton* downButton_;
    std::function<void()> beep_;
};
