/*
 * Tells assistive tools what a bank's frame holds, and reads its picture in words. Spoken children
 * are picked by the interface they implement, not by their names. The picture's name is put
 * together on each request from the frame's accessible name and the text shown, so no copy can go
 * stale.
 */
#include "bank_accessible.h"

#include "TGroupBox.h"
#include "TSwitchDisplay.h"
#include "assistive_words.h"
#include "controls.h"

BankAccessible::BankAccessible(TGroupBox* bank) : ChosenChildrenAccessible(bank, QAccessible::Grouping) {}

QList<QWidget*> BankAccessible::spokenChildren() const {
    const QList<QWidget*> children = widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QWidget*> spoken;
    for (QWidget* child : children) {
        if (dynamic_cast<vorl::SwitchBox*>(child) != nullptr) {
            spoken.append(child);
        }
    }
    // A second pass puts the displays after every box, whatever order the widgets were created in.
    for (QWidget* child : children) {
        if (dynamic_cast<vorl::SwitchDisplay*>(child) != nullptr) {
            spoken.append(child);
        }
    }
    return spoken;
}

PictureAccessible::PictureAccessible(TSwitchDisplay* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

QString PictureAccessible::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name) {
        return QAccessibleWidget::text(kind);
    }
    const auto* picture = static_cast<const TSwitchDisplay*>(widget());
    const QString bank = picture->parentWidget() != nullptr ? picture->parentWidget()->accessibleName() : QString();
    return pictureWords(bank, picture->text());
}
