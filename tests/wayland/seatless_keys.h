#pragma once

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

#include "main_window.h"
#include "step_button.h"

// Driving the window in this process under a compositor without a seat.

// What a row of a test does to the window.
using Action = void (*)(TForm& form);
Q_DECLARE_METATYPE(Action)

inline QPlainTextEdit* field(TForm& form) {
    return form.findChild<QPlainTextEdit*>(QStringLiteral("EdtValue"));
}

// On a compositor without a seat, Qt 6.4's Wayland input context ends the
// program when it looks for the seat's text input: at an editor's key release,
// and when a caret is drawn on an empty line (to ask the input direction).
// So keys reach the field as presses only, which is where it acts, and a
// test leaves text on the caret's line before the window paints again.
inline void pressInField(TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyPress(field(form), key, modifiers);
}

inline void typeInField(TForm& form, const char* text) {
    for (; *text != '\0'; ++text) {
        QTest::keyPress(field(form), *text);
    }
}

inline StepButton* stepButton(TForm& form, StepButton::Direction direction) {
    for (StepButton* button : field(form)->findChildren<StepButton*>()) {
        if (button->direction() == direction) {
            return button;
        }
    }
    return nullptr;
}

inline QCheckBox* box(TForm& form, const char* name) {
    return form.findChild<QCheckBox*>(QString::fromLatin1(name));
}
