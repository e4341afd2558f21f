/*
 * Presents a frame's direct children as its switch boxes followed by its pictures, leaving out
 * other widgets, and names a picture from its frame and the text it shows. Count, child and index
 * lookups all go through spokenChildren(), which rebuilds the list on every call, so they agree as
 * long as the frame's children stay the same.
 */
#include "bank_accessible.h"

#include "TGroupBox.h"
#include "TSwitchDisplay.h"
#include "assistive_text.h"
#include "controls.h"

BankAccessible::BankAccessible(TGroupBox* bank) : QAccessibleWidget(bank, QAccessible::Grouping) {}

QList<QWidget*> BankAccessible::spokenChildren() const {
    const QList<QWidget*> children = widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QWidget*> spoken;
    // Two passes put boxes first whatever the creation order: picture, box A, box B comes out as
    // box A, box B, picture.
    for (QWidget* child : children) {
        if (dynamic_cast<vorl::SwitchBox*>(child) != nullptr) {
            spoken.append(child);
        }
    }
    for (QWidget* child : children) {
        if (dynamic_cast<vorl::SwitchDisplay*>(child) != nullptr) {
            spoken.append(child);
        }
    }
    return spoken;
}

int BankAccessible::childCount() const {
    return static_cast<int>(spokenChildren().size());
}

QAccessibleInterface* BankAccessible::child(int index) const {
    const QList<QWidget*> children = spokenChildren();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

// Gives -1 for null and for an object that spokenChildren() leaves out.
int BankAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr ? static_cast<int>(spokenChildren().indexOf(child->object())) : -1;
}

PictureAccessible::PictureAccessible(TSwitchDisplay* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

QString PictureAccessible::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name) {
        return QAccessibleWidget::text(kind);
    }
    const auto* picture = static_cast<const TSwitchDisplay*>(widget());
    const QString bank = picture->parentWidget() != nullptr ? picture->parentWidget()->accessibleName() : QString();
    return QString::fromStdString(vorl::pictureWords(bank.toStdString(), picture->text().toStdString()));
}
