/*
 * Answers count, lookup and index from the one spokenChildren() list, built anew for each call, so
 * the three agree while the widgets stay the same.
 */
#include "chosen_children_accessible.h"

#include <QWidget>

int ChosenChildrenAccessible::childCount() const {
    return static_cast<int>(spokenChildren().size());
}

QAccessibleInterface* ChosenChildrenAccessible::child(int index) const {
    const QList<QWidget*> children = spokenChildren();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int ChosenChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // An object outside the list also gives -1.
    return child != nullptr ? static_cast<int>(spokenChildren().indexOf(child->object())) : -1;
}
