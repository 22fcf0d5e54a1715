#pragma once

#include "testenvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, but every test process first gets its
// own temporary HOME and XDG folders (see IsolatedEnvironment).
#define ZT_TEST_MAIN(TestObject)                                                                                       \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        zt::test::IsolatedEnvironment environment;                                                                     \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#define ZT_TEST_GUILESS_MAIN(TestObject)                                                                               \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        zt::test::IsolatedEnvironment environment;                                                                     \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
