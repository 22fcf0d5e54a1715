// The mosaic steps in the real main window: what they add to the generator's
// own time, and whether the window stays alive while a mosaic is made.
//
//   bench_mosaicsteps MASTER TILE_FOLDER [RUNS]
//
// 1. The generator alone: generateMosaic at the defaults (100 columns of
//    20 px) on MASTER and every photo of TILE_FOLDER.
// 2. The tile step's Next to the retouch canvas's first frame, the same
//    mosaic, and what it adds to 1 in the same round; medians of RUNS
//    (default 3) rounds.
// 3. Generate in the retouch step at 200 columns of 140 px ("XL"), to the
//    first frame of the result and the last repaint that follows it (the
//    copy scaled for the screen).
// 4. The heart template chosen as the XL mosaic's mask, to the first frame
//    with it, then Generate as in 3.
// Throughout 2, 3 and 4 a 10-ms timer runs; the largest delay of any of its
// ticks beyond its interval is the longest the window was unresponsive.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "applicationappliancefactory.h"
#include "imagefilereader.h"
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"
#include "mainwindow.h"
#include "mosaicgenerator.h"
#include "mosaicmaskmenu.h"
#include "qsliderwidget.h"
#include "questionasker.h"
#include "sceneview.h"
#include "settings.h"
#include "staticimageplugins.h"
#include "workflow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class DiscardAsker : public QuestionAsker
{
public:
    QMessageBox::StandardButton question(
        QWidget *, const QString &, const QString &, QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Discard;
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A 10-ms timer; notes the largest delay of a tick beyond 10 ms.
class LatencyProbe : public QObject
{
public:
    LatencyProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double now = m_clock.nsecsElapsed() / 1e6;
            if (now - m_last - 10.0 > m_worst) {
                m_worst = now - m_last - 10.0;
                m_worstEnd = now;
            }
            m_last = now;
        });
    }
    void start()
    {
        m_worst = 0;
        m_worstEnd = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        return m_worst;
    }
    // When the longest stall ended, in ms from start().
    double worstEnd() const { return m_worstEnd; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_worst = 0;
    double m_worstEnd = 0;
};

// Notes when the watched viewport paints.
class PaintWatch : public QObject
{
public:
    void watch(QWidget *widget)
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
        m_widget = widget;
        m_paints.clear();
        widget->installEventFilter(this);
    }
    void restart(const QElapsedTimer *clock)
    {
        m_clock = clock;
        m_paints.clear();
    }
    const std::vector<double> &paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_widget && event->type() == QEvent::Paint && m_clock)
            m_paints.push_back(m_clock->nsecsElapsed() / 1e6);
        return false;
    }

private:
    QPointer<QWidget> m_widget; // the step it belongs to may be gone
    const QElapsedTimer *m_clock = nullptr;
    std::vector<double> m_paints;
};

template <typename Widget> Widget *shown(const QWidget *window, const char *name)
{
    const QList<Widget *> found = window->findChildren<Widget *>(name ? QString::fromLatin1(name) : QString());
    for (Widget *widget : found) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Runs the event loop until condition holds; false after 10 minutes.
template <typename Condition> bool waitFor(Condition condition)
{
    QElapsedTimer limit;
    limit.start();
    while (!condition()) {
        if (limit.elapsed() > 600000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Lets the event loop run for msec (the repaints that follow a change).
void settle(int msec)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < msec)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    installImageReaderAllocationLimit();
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_mosaicsteps MASTER TILE_FOLDER [RUNS]\n");
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 3;

    MosaicGenerator *generator = MosaicGenerator::instance();
    generator->setMaster(readImageFile(args[0]));
    const QDir folder(args[1]);
    QStringList photos;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        photos << folder.filePath(name);
    generator->tileFiles = photos;
    std::printf(
        "master %dx%d, %lld photos\n", generator->master.width(), generator->master.height(), qlonglong(photos.size()));

    // One run first, so that every measured run reads the photos from the
    // file cache.
    auto generatorAlone = [generator] {
        QElapsedTimer clock;
        clock.start();
        QPixmap pixmap;
        QImage mask;
        generateMosaic(generator, MosaicParameters(), &pixmap, &mask);
        return clock.nsecsElapsed() / 1e6;
    };
    generatorAlone();

    ApplicationApplianceFactory factory;
    ApplianceFactory::setInstance(&factory);
    DiscardAsker asker;
    QuestionAsker::setInstance(&asker);
    auto *window = new MainWindow;
    window->showNormal();
    window->setGeometry(0, 0, 1600, 1000);
    Workflow::instance()->postRequest({ Workflow::StartTarmenoTile, QVariant() });
    waitFor([&] { return shown<IQThumbsViewer>(window, nullptr) != nullptr; });
    QList<IQThumbsViewer::ItemPtr> items;
    for (const QString &path : std::as_const(photos))
        items << std::make_shared<IQImageFileItem>(path);
    shown<IQThumbsViewer>(window, nullptr)->addItems(items);
    settle(500);

    // 2. Next to the retouch canvas's first frame.
    LatencyProbe probe;
    PaintWatch paints;
    std::vector<double> generatorMs;
    std::vector<double> nextMs;
    std::vector<double> addedMs;
    double nextWorst = 0;
    for (int i = 0; i < runs; ++i) {
        // 1. The generator alone, then 2. the same mosaic through the steps.
        generatorMs.push_back(generatorAlone());
        settle(300);
        QElapsedTimer clock;
        probe.start();
        clock.start();
        paints.restart(&clock);
        shown<QPushButton>(window, "nextButton")->click();
        SceneView *view = nullptr;
        waitFor([&] { return (view = shown<SceneView>(window, nullptr)) != nullptr; });
        paints.watch(view->viewport());
        paints.restart(&clock);
        waitFor([&] { return !paints.paints().empty(); });
        nextMs.push_back(paints.paints().front());
        settle(1000);
        const double stall = probe.stop();
        addedMs.push_back(nextMs.back() - generatorMs.back());
        std::printf("run %d: generator %.0f ms, retouch canvas shown after %.0f ms, longest stall %.1f ms\n", i,
            generatorMs.back(), nextMs.back(), stall);
        nextWorst = std::max(nextWorst, stall);
        if (i + 1 < runs) {
            shown<QAbstractButton>(window, "bBack")->click();
            waitFor([&] { return shown<IQThumbsViewer>(window, nullptr) != nullptr; });
            settle(300);
        }
    }
    std::printf("defaults, medians: generator %.0f ms; Next to the retouch canvas shown %.0f ms; the steps add "
                "%.0f ms; longest stall %.1f ms\n",
        median(generatorMs), median(nextMs), median(addedMs), nextWorst);

    // 3. Generate at 200 columns of 140 px.
    shown<QSliderWidget>(window, "columnCountWidget")->findChild<QSpinBox *>()->setValue(200);
    shown<QSliderWidget>(window, "tileSizeWidget")->findChild<QSpinBox *>()->setValue(140);
    // Generate to the first frame of the result and the repaints after it.
    auto generateXL = [&](const char *label) {
        SceneView *view = shown<SceneView>(window, nullptr);
        QElapsedTimer clock;
        probe.start();
        clock.start();
        paints.watch(view->viewport());
        paints.restart(&clock);
        shown<QPushButton>(window, "generateButton")->click();
        const double generated = clock.nsecsElapsed() / 1e6;
        const std::size_t paintsBefore = paints.paints().size();
        waitFor([&] { return paints.paints().size() > paintsBefore; });
        const double firstFrame = paints.paints()[paintsBefore];
        settle(3000);
        const double lastRepaint = paints.paints().back();
        const double worst = probe.stop();
        std::printf("%s: %s, result handled after %.0f ms, first frame %.0f ms, last repaint %.0f ms; "
                    "longest stall %.1f ms, ending at %.0f ms\n",
            label, qPrintable(shown<QLabel>(window, "sizeLabel")->text()), generated, firstFrame, lastRepaint, worst,
            probe.worstEnd());
    };
    generateXL("XL");

    // 4. The same after a mask choice, which gives the XL picture a working
    // copy that the next Generate must get rid of.
    auto *maskMenu = qobject_cast<MosaicMaskMenu *>(shown<QPushButton>(window, "maskButton")->menu());
    QAction *heart = nullptr;
    for (QAction *action : maskMenu->templateActions()) {
        if (action->data().toInt() == 7)
            heart = action;
    }
    // The choice, to the first frame with the mask and the repaints after it.
    SceneView *maskedView = shown<SceneView>(window, nullptr);
    QElapsedTimer maskClock;
    probe.start();
    maskClock.start();
    paints.watch(maskedView->viewport());
    paints.restart(&maskClock);
    heart->trigger();
    const double maskChosen = maskClock.nsecsElapsed() / 1e6;
    const std::size_t paintsBeforeMask = paints.paints().size();
    waitFor([&] { return paints.paints().size() > paintsBeforeMask; });
    const double maskFrame = paints.paints()[paintsBeforeMask];
    settle(3000);
    const double maskWorst = probe.stop();
    std::printf(
        "XL mask chosen: handled after %.0f ms, first frame %.0f ms; longest stall %.1f ms, ending at %.0f ms\n",
        maskChosen, maskFrame, maskWorst, probe.worstEnd());
    generateXL("XL after a mask choice");

    delete window;
    QuestionAsker::setInstance(nullptr);
    ApplianceFactory::setInstance(nullptr);
    return 0;
}
