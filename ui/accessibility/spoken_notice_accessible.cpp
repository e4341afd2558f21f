/*
 * Answers queries about a notice from the SpokenNotice itself, so its name is whatever message was
 * said last; every other kind of text is empty.
 */
#include "spoken_notice_accessible.h"

#include <QWidget>

#include "spoken_notice.h"

SpokenNoticeAccessible::SpokenNoticeAccessible(SpokenNotice* notice) : QAccessibleObject(notice) {}

// The cast holds because the constructor takes nothing but a SpokenNotice.
SpokenNotice* SpokenNoticeAccessible::notice() const {
    return static_cast<SpokenNotice*>(object());
}

QAccessibleInterface* SpokenNoticeAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(notice()->window());
}

QAccessible::State SpokenNoticeAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

QString SpokenNoticeAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? notice()->message() : QString();
}
