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
// 4. The heart template chosen as the XL mosaic's mask, then "Restore to
//    original", each clicked in the shown Mask menu as a user clicks it, to
//    the frame that shows the picture with it; RUNS rounds.
// 5. Generate as in 3, over the picture the mask choices left.
// Throughout 2 to 5 a 10-ms timer runs; the largest delay of any of its ticks
// beyond its interval is the longest the window was unresponsive. That timer
// ticks inside the busy dialog's loop, and it starts only once the clock
// does: for 4, where a user meets the window as the window system shows it,
// another process asks the window for its clipboard every 20 ms, and the
// longest wait for an answer is the stall reported.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise; with
// QT_QPA_PLATFORM=xcb on an X display (bench/mosaic/mask-stall.sh makes one)
// the clicks go through the window system (xdotool) and the clipboard probe
// runs (xclip); elsewhere the clicks are Qt's test events and the stall is
// the timer's.

#include "applicationappliancefactory.h"
#include "canvas.h"
#include "cpixmap.h"
#include "imagefilereader.h"
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"
#include "mainwindow.h"
#include "mosaicgenerator.h"
#include "mosaicmaskmenu.h"
#include "picturecontent.h"
#include "qsliderwidget.h"
#include "questionasker.h"
#include "qwaitingdialog.h"
#include "sceneview.h"
#include "settings.h"
#include "staticimageplugins.h"
#include "workflow.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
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
    // mark: notes the first paint for which it holds.
    void restart(const QElapsedTimer *clock, std::function<bool()> mark = {})
    {
        m_clock = clock;
        m_paints.clear();
        m_mark = std::move(mark);
        m_marked = false;
    }
    const std::vector<double> &paints() const { return m_paints; }
    bool marked() const { return m_marked; }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_widget && event->type() == QEvent::Paint && m_clock) {
            m_paints.push_back(m_clock->nsecsElapsed() / 1e6);
            m_marked = m_marked || (m_mark && m_mark());
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget; // the step it belongs to may be gone
    const QElapsedTimer *m_clock = nullptr;
    std::vector<double> m_paints;
    std::function<bool()> m_mark;
    bool m_marked = false;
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

// Notes when a busy dialog is first shown after restart().
class DialogWatch : public QObject
{
public:
    DialogWatch() { qApp->installEventFilter(this); }
    void restart(const QElapsedTimer *clock)
    {
        m_clock = clock;
        m_shown = -1;
    }
    // In ms from the clock's start; -1 when none was shown.
    double shownAt() const { return m_shown; }
    static bool anyVisible()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && qobject_cast<QWaitingDialog *>(widget))
                return true;
        }
        return false;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_clock && m_shown < 0 && qobject_cast<QWaitingDialog *>(object))
            m_shown = m_clock->nsecsElapsed() / 1e6;
        return false;
    }

private:
    const QElapsedTimer *m_clock = nullptr;
    double m_shown = -1;
};

// Another process asks the window for its clipboard's targets every 20 ms,
// as any program of the desktop may ask it something: while the window's
// thread is held, the question waits. The window offers a text on the
// clipboard for this. Only on X, with xclip.
class OutsideProbe
{
public:
    bool start()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")
            || QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            return false;
        QGuiApplication::clipboard()->setText(QStringLiteral("probe"));
        // One line a question: when it was asked and when it was answered, in
        // ms since the epoch.
        m_process.start(QStringLiteral("sh"),
            { QStringLiteral("-c"),
                QStringLiteral("while :; do s=$(date +%s%3N); timeout 600 xclip -selection clipboard -t TARGETS -o "
                               ">/dev/null 2>&1; echo $s $(date +%s%3N); sleep 0.02; done") });
        return m_process.waitForStarted();
    }
    void stop()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // The longest wait for an answer among the questions asked or answered
    // between from and to (ms since the epoch); -1 when none was.
    double worst(qint64 from, qint64 to)
    {
        m_output += m_process.readAllStandardOutput();
        double longest = -1;
        for (const QByteArray &line : m_output.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 2)
                continue;
            const qint64 asked = fields[0].toLongLong();
            const qint64 answered = fields[1].toLongLong();
            if (answered >= from && asked <= to)
                longest = std::max(longest, double(answered - asked));
        }
        return longest;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

QString milliseconds(double ms)
{
    return ms < 0 ? QStringLiteral("none") : QStringLiteral("%1 ms").arg(ms, 0, 'f', 0);
}

// Clicks at pos in widget as a user does: through the window system where
// there is one (xdotool moves the pointer there and clicks), else with Qt's
// test events.
void click(QWidget *widget, const QPoint &pos)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")
        && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        const QPoint global = widget->mapToGlobal(pos);
        QProcess::execute(QStringLiteral("xdotool"),
            { QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("click"), QStringLiteral("1") });
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
}

struct MaskChange
{
    double dialog = -1; // the busy dialog first shown, -1 for never
    double handled = 0; // the menu's handler returned
    double shown = 0; // the view painted the picture with the mask
    double insideStall = 0;
    double outsideStall = -1;
};

// Opens the Mask menu with a click on its button, opens the Templates
// submenu when the action is there, and clicks the action; the clock starts
// right before that last click. Returns once the view has painted the
// picture with the new mask and the repaints after it have run.
MaskChange chooseMask(QWidget *window, SceneView *view, QAction *action, LatencyProbe &probe, OutsideProbe *outside,
    DialogWatch &dialogs, PaintWatch &paints)
{
    auto *button = shown<QPushButton>(window, "maskButton");
    auto *menu = qobject_cast<MosaicMaskMenu *>(button->menu());
    QMenu *target = menu->templateActions().contains(action) ? menu->templatesMenu() : menu;

    auto *canvas = static_cast<Canvas *>(view->scene());
    auto pictureKey = [canvas] {
        const PictureContent *picture = canvas->backPicture();
        return picture && picture->pixmap() ? picture->pixmap()->cacheKey() : 0;
    };
    const qint64 keyBefore = pictureKey();
    bool handled = false;
    MaskChange change;
    QElapsedTimer clock;
    // Connected after the step's handler, so called once it has returned.
    const QMetaObject::Connection done = QObject::connect(action, &QAction::triggered, action, [&] {
        handled = true;
        change.handled = clock.nsecsElapsed() / 1e6;
    });

    // The button's menu runs an event loop of its own until it closes: the
    // clicks in it are made one step a tick from inside that loop.
    qint64 start = 0;
    int step = 0;
    QElapsedTimer opened;
    QTimer walk;
    walk.setInterval(50);
    QObject::connect(&walk, &QTimer::timeout, [&] {
        if (step == 0 && menu->isVisible()) {
            if (target != menu)
                click(menu, menu->actionGeometry(target->menuAction()).center());
            step = 1;
        } else if (step == 1 && target->isVisible()) {
            opened.start();
            step = 2;
        } else if (step == 2 && opened.elapsed() > 500) {
            walk.stop();
            step = 3;
            paints.watch(view->viewport());
            start = QDateTime::currentMSecsSinceEpoch();
            probe.start();
            clock.start();
            paints.restart(&clock, [&] { return pictureKey() != keyBefore; });
            dialogs.restart(&clock);
            click(target, target->actionGeometry(action).center());
        }
    });
    walk.start();
    click(button, button->rect().center());
    waitFor([&] { return step == 3; });
    // Done with the first paint of the changed picture; a picture that does
    // not change (no memory for it) ends the wait with the handler.
    const bool ok = waitFor([&] {
        return handled && !DialogWatch::anyVisible() && (paints.marked() || pictureKey() == keyBefore);
    }) && pictureKey() != keyBefore;
    change.shown = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(done);
    if (!ok)
        std::printf("the picture did not change\n");
    settle(2000);
    change.insideStall = probe.stop();
    change.dialog = dialogs.shownAt();
    if (outside) {
        // The last question's answer comes out of the pipe.
        settle(200);
        change.outsideStall = outside->worst(start, QDateTime::currentMSecsSinceEpoch());
    }
    return change;
}
} // namespace

int main(int argc, char **argv)
{
    // Each figure as it comes, also into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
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

    // 4. The heart template chosen as the XL mosaic's mask and "Restore to
    // original", each clicked in the shown menu, RUNS times.
    auto *maskMenu = qobject_cast<MosaicMaskMenu *>(shown<QPushButton>(window, "maskButton")->menu());
    QAction *heart = nullptr;
    for (QAction *action : maskMenu->templateActions()) {
        if (action->data().toInt() == 7)
            heart = action;
    }
    DialogWatch dialogs;
    OutsideProbe outside;
    const bool outsideRuns = outside.start();
    std::vector<double> shownMs[2];
    std::vector<double> stallMs[2];
    const char *const choices[2] = { "heart", "Restore to original" };
    for (int i = 0; i < runs; ++i) {
        for (int choice = 0; choice < 2; ++choice) {
            SceneView *view = shown<SceneView>(window, nullptr);
            const MaskChange change = chooseMask(window, view, choice == 0 ? heart : maskMenu->restoreAction(), probe,
                outsideRuns ? &outside : nullptr, dialogs, paints);
            shownMs[choice].push_back(change.shown);
            stallMs[choice].push_back(outsideRuns ? change.outsideStall : change.insideStall);
            std::printf("XL %s clicked: busy dialog after %s, handled after %.0f ms, shown after %.0f ms; "
                        "longest stall %s (outside the process), %.0f ms (timer inside)\n",
                choices[choice], qPrintable(milliseconds(change.dialog)), change.handled, change.shown,
                qPrintable(milliseconds(change.outsideStall)), change.insideStall);
        }
    }
    for (int choice = 0; choice < 2; ++choice)
        std::printf("XL %s, medians of %d: shown after %.0f ms, longest stall %.0f ms (%s)\n", choices[choice], runs,
            median(shownMs[choice]), median(stallMs[choice]), outsideRuns ? "outside the process" : "timer inside");
    outside.stop();

    // 5. Generate as in 3, now that the mask choices gave the XL picture a
    // working copy that Generate must get rid of.
    generateXL("XL after the mask choices");

    delete window;
    QuestionAsker::setInstance(nullptr);
    ApplianceFactory::setInstance(nullptr);
    return 0;
}
