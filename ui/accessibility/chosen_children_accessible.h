#pragma once

#include <QAccessibleWidget>
#include <QList>

// A control whose children, as assistive tools meet them, are a chosen few
// of its widgets in an order of its own; the rest are its inner workings.
class ChosenChildrenAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    virtual QList<QWidget*> spokenChildren() const = 0;
};
