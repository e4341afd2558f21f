#pragma once

#include <QAccessibleWidget>

#include "chosen_children_accessible.h"

class TGroupBox;
class TSwitchDisplay;

// A bank's frame as assistive tools meet it: its switches in tab order, then
// its picture, so that reading goes from the boxes to what they show. The
// small marks at the row's ends say nothing a listener needs and are left out.
class BankAccessible : public ChosenChildrenAccessible {
public:
    explicit BankAccessible(TGroupBox* bank);

protected:
    QList<QWidget*> spokenChildren() const override;
};

// A bank's picture, read in words (pictureWords). Its bank is
// the frame it stands in; the name follows every change of the picture, and
// the label tells assistive tools of each such change.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(TSwitchDisplay* picture);

    QString text(QAccessible::Text kind) const override;
};
