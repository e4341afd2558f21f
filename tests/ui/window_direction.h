#pragma once

#include <QtTest>

#include "form_fixture.h"

// The window is the device's row of switches and stands left to right in
// every language: no control mirrored, each box left of the next in its
// frame, the frames and the frame's end labels in their order. A failure
// returns from here; the caller's test stops at its next check.
inline void verifyWindowStandsLeftToRight(FormFixture& f) {
    QCOMPARE(f.form->layoutDirection(), Qt::LeftToRight);
    for (QWidget* widget : f.form->findChildren<QWidget*>()) {
        QVERIFY2(!widget->isRightToLeft(), qPrintable(widget->objectName()));
    }
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}) {
        QVERIFY(f.box(n)->x() < f.box(n + 1)->x());
    }
    QVERIFY(f.control("GroupBox1")->x() < f.control("GroupBox2")->x());
    QVERIFY(f.control("Label2")->x() < f.control("Label4")->x());
}
