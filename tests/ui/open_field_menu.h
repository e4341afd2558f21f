#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include "form_fixture.h"

// The field's menu, opened as the Menu key opens it, or nothing where it did
// not open; closed with the window.
inline QMenu* openFieldMenu(FormFixture& f) {
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), f.field()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(f.field()->viewport(), &menuKey);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}
