// The panorama mode in the application's main window, for looking at it and
// timing it (not shipped): the step is opened the way the application opens
// it, the photos named on the command line are listed and selected.
//
//   panoramademo [--stitch] [--size 0|1|2] [--text] [--quit] photo...
//
// --stitch presses Next once the window is up; --size picks the output size
// (0 original, the default); --text adds a text on the panorama, which shows
// the text's panel; --quit leaves as soon as the retouch step shows
// and prints the time from Next to it and the longest stall of a 10-ms timer
// meanwhile (the busy dialog animates only while the window's thread runs).

#include "applicationappliancefactory.h"
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"
#include "mainwindow.h"
#include "sceneview.h"
#include "settings.h"
#include "workflow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

template <typename Widget> Widget *shown(const QWidget *window, const char *name = nullptr)
{
    const QList<Widget *> found
        = name ? window->findChildren<Widget *>(QLatin1String(name)) : window->findChildren<Widget *>();
    for (Widget *widget : found) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("fusion"));
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zenvoro Tarmeno"));

    bool stitch = false;
    bool quit = false;
    bool text = false;
    int size = 0;
    QStringList photos;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--stitch"))
            stitch = true;
        else if (arguments.at(i) == QLatin1String("--quit"))
            quit = true;
        else if (arguments.at(i) == QLatin1String("--text"))
            text = true;
        else if (arguments.at(i) == QLatin1String("--size") && i + 1 < arguments.size())
            size = arguments.at(++i).toInt();
        else
            photos << QFileInfo(arguments.at(i)).absoluteFilePath();
    }

    ApplicationApplianceFactory factory;
    ApplianceFactory::setInstance(&factory);
    auto *window = new MainWindow();
    window->showNormal();
    window->resize(1400, 860);
    Workflow::instance()->startPanoramaMode();

    QElapsedTimer clock;
    // Ticks every 10 ms from Next on; a late tick is a stall of the window.
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    qint64 longestWhileBusy = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 stall = sinceTick.restart();
        longestStall = std::max(longestStall, stall);
        const QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->inherits("QWaitingDialog"))
            longestWhileBusy = std::max(longestWhileBusy, stall);
    });
    QTimer poll;
    bool started = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        IQThumbsViewer *list = shown<IQThumbsViewer>(window);
        if (!list)
            return;
        if (!started) {
            started = true;
            QList<IQThumbsViewer::ItemPtr> items;
            for (const QString &path : std::as_const(photos))
                items << std::make_shared<IQImageFileItem>(path);
            list->addItems(items);
            list->selectAll();
            const char *sizes[] = { "largeChckButn", "mediumChckButn", "smallChckButn" };
            if (auto *button = shown<QAbstractButton>(window, sizes[qBound(0, size, 2)]))
                button->setChecked(true);
            if (!stitch) {
                poll.stop();
                return;
            }
            QTimer::singleShot(500, window, [&] {
                clock.start();
                sinceTick.start();
                ticker.start(10);
                if (auto *next = shown<QAbstractButton>(window, "nextButton"))
                    next->click();
            });
        }
    });
    // Watches for the retouch step from the busy dialog's loop too.
    QTimer retouched;
    QObject::connect(&retouched, &QTimer::timeout, [&] {
        if (!clock.isValid() || !shown<SceneView>(window))
            return;
        retouched.stop();
        ticker.stop();
        std::printf("Next to the retouch step: %lld ms; longest stall of a 10-ms timer: %lld ms, "
                    "%lld ms while the busy dialog showed\n",
            static_cast<long long>(clock.elapsed()), static_cast<long long>(longestStall),
            static_cast<long long>(longestWhileBusy));
        std::fflush(stdout);
        if (text) {
            QTimer::singleShot(500, window, [window] {
                if (auto *add = shown<QAbstractButton>(window, "bText"))
                    add->click();
            });
        }
        if (quit)
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    });
    poll.start(50);
    retouched.start(5);

    const int code = QApplication::exec();
    delete window;
    ApplianceFactory::setInstance(nullptr);
    Settings::destroyInstance();
    return code;
}
