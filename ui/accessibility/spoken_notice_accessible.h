#pragma once

#include <QAccessibleObject>

class SpokenNotice;

// The notice as assistive tools meet it: a notification that belongs to its
// window but is no child in the window's tree, so that reviewing the window
// never comes upon it.
class SpokenNoticeAccessible : public QAccessibleObject {
public:
    explicit SpokenNoticeAccessible(SpokenNotice* notice);

    QAccessibleInterface* parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override { return {}; }

private:
    SpokenNotice* notice() const;
};
