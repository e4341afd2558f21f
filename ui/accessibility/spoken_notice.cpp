/*
 * Stores each message before raising the show event, since listeners answering that event read the
 * text back through message().
 */
#include "spoken_notice.h"

#include <QAccessible>
#include <QWidget>

SpokenNotice::SpokenNotice(QWidget* window) : QObject(window) {}

QWidget* SpokenNotice::window() const {
    return static_cast<QWidget*>(parent());
}

void SpokenNotice::say(const QString& message) {
    message_ = message;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
