/*
 * Builds main() for each window test binary. The platform variable is set before QApplication is
 * constructed, because Qt picks the platform plugin at that moment and a later change would have
 * no effect.
 */
#pragma once

// main() of a window test: the offscreen platform unless another is asked for, the program's
// fonts, then the QtTest run.

#include "gui/ui/fonts.h"

#include <QApplication>
#include <QtTest>

// The fonts are installed after the QApplication exists and before the test object is built, so
// every window the tests create uses them.
#define ZALEN_GUI_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication application(argc, argv);                                                      \
        QApplication::setApplicationName("zalen-test");                                            \
        gui::ui::installProgramFonts();                                                            \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
