/*
 * Supplies the main() of a test program, with or without widgets. The order of the locals matters:
 * the environment comes first so that the application object already sees the private folders, and
 * the guard follows the application because its timer needs a running Qt event dispatcher.
 * Destruction runs backwards, so the temporary folder goes last, after the test object and the
 * application are gone. The process returns the result of qExec(), or 1 when that is 0 but the
 * guard closed a window.
 */
#pragma once

#include "testenvironment.h"
#include "unansweredwindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, but every test process first gets its
// own temporary HOME and XDG folders (see IsolatedEnvironment), and a window
// left waiting for an answer is closed and fails the test instead of holding
// it until its time-out (see UnansweredWindowGuard).
#define ZT_TEST_MAIN(TestObject)                                                                                       \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        zt::test::IsolatedEnvironment environment;                                                                     \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        zt::test::UnansweredWindowGuard guard;                                                                         \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        const int failed = QTest::qExec(&tc, argc, argv);                                                              \
        return failed ? failed : (guard.closed() ? 1 : 0);                                                             \
    }

// Has no UnansweredWindowGuard, because the guard asks QApplication for its popup and modal
// widgets and here only a QCoreApplication exists. The exit code is therefore that of qExec()
// alone. The environment still has to be declared before the application, for the same reason as
// in the widget variant.
#define ZT_TEST_GUILESS_MAIN(TestObject)                                                                               \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        zt::test::IsolatedEnvironment environment;                                                                     \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
