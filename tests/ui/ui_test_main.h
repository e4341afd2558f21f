#pragma once

#include <QLocale>
#include <QTest>
#include <QtGlobal>

#include "TApplication.h"

// Widget tests run without a screen, on the offscreen platform unless the
// caller chose another, and in the C locale unless a test picks one. The
// application object is the program's own, so the tests see the fonts, names
// and icon the program sets up.
#define VORL_UI_TEST_MAIN(TestClass)                         \
    int main(int argc, char** argv) {                        \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) { \
            qputenv("QT_QPA_PLATFORM", "offscreen");         \
        }                                                    \
        TApplication application(argc, argv);                \
        QLocale::setDefault(QLocale::c());                   \
        TestClass test;                                      \
        return QTest::qExec(&test, argc, argv);              \
    }
