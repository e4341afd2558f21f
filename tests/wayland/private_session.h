#pragma once

#include <QDeadlineTimer>
#include <QThread>
#include <QtGlobal>

// Waits until the condition holds, looking every 20 ms; false at the deadline.
template <class Condition>
bool waitFor(Condition condition, int millis) {
    const QDeadlineTimer deadline(millis);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

// Makes this process the one that reaps whatever a test's compositor leaves
// running after it ends, rather than init, which may never reap them.
void adoptOrphans();

// Whether nothing is left of the session a compositor ran in, its helpers
// included; reaps those that ended as it looks, as a zombie still counts.
bool sessionIsEmpty(qint64 session);
