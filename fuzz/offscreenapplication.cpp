/*
 * Makes the process's one QApplication on the first call and returns that same pointer later, so
 * only the first call's name counts.
 */
#include "offscreenapplication.h"

#include <QApplication>
#include <QLoggingCategory>

QApplication *offscreenApplication(const char *name)
{
    static QApplication *application = [name] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nzt.*=false\nqt.*=false"));
        // QApplication keeps references to argc and argv, so these must live as long as it does.
        static int argc = 1;
        static QByteArray programName(name);
        static char *argv[] = { programName.data(), nullptr };
        return new QApplication(argc, argv);
    }();
    return application;
}

// Fontconfig keeps its first font set for the life of the process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
