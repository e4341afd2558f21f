/*
 * Gives a step button its spoken name, chosen by its direction, and a single press action that
 * steps it; other kinds of text come from QAccessibleWidget.
 */
#include "step_button_accessible.h"

#include "assistive_words.h"
#include "step_button.h"

StepButtonAccessible::StepButtonAccessible(StepButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

StepButton* StepButtonAccessible::button() const {
    return static_cast<StepButton*>(widget());
}

QString StepButtonAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        return stepButtonName(button()->direction() == StepButton::Direction::Up);
    }
    return QAccessibleWidget::text(kind);
}

QStringList StepButtonAccessible::actionNames() const {
    return {pressAction()};
}

// Any other action name does nothing, even one the base class would handle, because the call is
// not passed on.
void StepButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        button()->stepOnce();
    }
}

QStringList StepButtonAccessible::keyBindingsForAction(const QString&) const {
    // The field's Up and Down keys do the same, but they belong to the field.
    return {};
}
