// A child of the panorama road test: the application as main() runs it, with
// the panorama step opened and the photos named on the command line
// stitching. It says "stitching" once the busy dialog is up and waits to be
// told to terminate.

#include "applicationappliancefactory.h"
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"
#include "mainwindow.h"
#include "settings.h"
#include "terminationsignals.h"
#include "workflow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    const QStringList photos = QCoreApplication::arguments().mid(1);

    ApplicationApplianceFactory factory;
    ApplianceFactory::setInstance(&factory);
    auto *window = new MainWindow();
    const TerminationSignals termination;
    Workflow::instance()->startPanoramaMode();

    QTimer poll;
    bool started = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (started) {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->inherits("QWaitingDialog")) {
                poll.stop();
                std::printf("stitching\n");
                std::fflush(stdout);
            }
            return;
        }
        auto *list = window->findChild<IQThumbsViewer *>();
        auto *next = window->findChild<QAbstractButton *>(QStringLiteral("nextButton"));
        if (!list || !next)
            return;
        started = true;
        QList<IQThumbsViewer::ItemPtr> items;
        for (const QString &path : photos)
            items << std::make_shared<IQImageFileItem>(path);
        list->addItems(items);
        list->selectAll();
        QTimer::singleShot(0, next, &QAbstractButton::click);
    });
    poll.start(10);

    const int exitCode = QApplication::exec();
    delete window;
    ApplianceFactory::setInstance(nullptr);
    Settings::destroyInstance();
    std::printf("closed\n");
    return exitCode;
}
