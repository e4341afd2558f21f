#pragma once

#include <QDebug>
#include <QString>

// QCOMPARE reports two lists of different lengths by their lengths alone.
// Compared as what they print, a failure shows both lists in full.
template <class List>
QString printed(const List& list) {
    return QDebug::toString(list);
}
