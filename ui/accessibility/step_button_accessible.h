#pragma once

#include <QAccessibleWidget>

class StepButton;

// A step button as assistive tools meet it: a push button named for what it
// does, which their press action steps once, as a click does.
class StepButtonAccessible : public QAccessibleWidget {
public:
    explicit StepButtonAccessible(StepButton* button);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    StepButton* button() const;
};
