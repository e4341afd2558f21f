#include "TCheckBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
    setTristate(false);
    // Qt would take the focus on a press of any mouse button; only the left
    // one does here, in mousePressEvent.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QCheckBox::clicked, this, &TCheckBox::OnClick);
}

void TCheckBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            focusNeighbour(+1);
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            focusNeighbour(-1);
            return;
        default:
            QCheckBox::keyPressEvent(event);
    }
}

void TCheckBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
    }
    QCheckBox::mousePressEvent(event);
}

// Arrow keys cycle through the boxes of one frame, in the order they were
// created, and never leave it.
void TCheckBox::focusNeighbour(int offset) {
    if (parentWidget() == nullptr) {
        return;
    }
    const auto group = parentWidget()->findChildren<TCheckBox*>(Qt::FindDirectChildrenOnly);
    const auto count = group.size();
    const auto index = group.indexOf(this);
    TCheckBox* next = group.at((index + offset + count) % count);
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    next->setFocus(Qt::OtherFocusReason);
}
