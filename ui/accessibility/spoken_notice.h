#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A message for screen readers that nothing on screen shows: an accessible
// notification of the window, shown afresh for each message. Screen readers
// speak a notification when it appears, wherever the focus is; Qt 6.4 offers
// no announcement of its own.
class SpokenNotice : public QObject {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget* window);

    QWidget* window() const;
    const QString& message() const { return message_; }
    void say(const QString& message);

private:
    QString message_;
};
