#include "applicationappliancefactory.h"
#include "availablememory.h"
#include "filenametests.h"
#include "identity.h"
#include "imagefilereader.h"
#include "mainwindow.h"
#include "restartrequest.h"
#include "settings.h"
#include "singleapplication.h"
#include "staticimageplugins.h"
#include "terminationsignals.h"
#include "translations.h"

#include <QFile>
#include <QStyleFactory>

namespace {

int run(int argc, char **argv)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(ZT_APPLICATION_VERSION));
    SingleApplication app(argc, argv, false, SingleApplication::PerUser, 1000);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QGuiApplication::setApplicationDisplayName(Identity::applicationProductName());
    QCoreApplication::setApplicationName(Identity::applicationProductName());
    installImageReaderAllocationLimit();
    installTranslations();

    for (int i = 1; i < argc; ++i) {
        // Arguments are decoded as UTF-8, the platform's file-name encoding.
        // Qt 6 has no lossless form for a name that is not valid UTF-8: its
        // bad bytes become U+FFFD, so it names no existing file (unless one
        // is really called that) and is skipped like any unusable argument.
        const QString argument = QFile::decodeName(argv[i]);
        if (FileNameTests::isAcceptedCommandLineFile(argument))
            Settings::instance()->addPendingFile(argument);
    }
    QCoreApplication::processEvents();

    // The workflow made by the window starts on the home screen; the factory
    // outlives the window and so the workflow.
    ApplicationApplianceFactory factory;
    ApplianceFactory::setInstance(&factory);
    auto *window = new MainWindow();
    // A request to terminate ends the event loop, so the window below closes
    // its steps in order.
    const TerminationSignals termination;
    const int exitCode = QApplication::exec();
    Settings::instance()->sync();
    delete window;
    ApplianceFactory::setInstance(nullptr);
    Settings::destroyInstance();
    return exitCode;
}

} // namespace

int main(int argc, char **argv)
{
    zt::shareAllocatorArenasUnderAddressSpaceLimit();
    const int exitCode = run(argc, argv);
    // Only now, with the single-instance guard released, may a new process
    // become the running instance.
    RestartRequest::startIfRequested();
    return exitCode;
}
