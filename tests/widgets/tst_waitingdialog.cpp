#include "testmain.h"

#include "pendingtimers.h"
#include "qprogressindicator.h"
#include "qwaitingdialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

namespace {

// A worker that reports a result, optionally after being let go.
class Worker : public QThread
{
    Q_OBJECT

public:
    explicit Worker(QSemaphore *gate = nullptr)
        : m_gate(gate)
    {
    }

signals:
    void result(int value);

protected:
    void run() override
    {
        if (m_gate)
            m_gate->acquire();
        emit result(42);
    }

private:
    QSemaphore *m_gate;
};

// Runs the dialog the way the application does (runWorker): finished() closes
// the dialog and deletes the worker. whileOpen runs as soon as the dialog's
// own event loop does (exec() shows the dialog first). A watchdog ends a hung
// exec() and reports it.
struct Run
{
    bool timedOut = false;
    bool resultSeenWhileOpen = false;
    bool modalWhileOpen = false;
    int value = 0;
};

Run runBehindDialog(QWaitingDialog &dialog, Worker *worker, const std::function<void()> &whileOpen = {})
{
    Run run;
    QObject::connect(worker, &Worker::result, &dialog, [&](int value) {
        run.value = value;
        run.resultSeenWhileOpen = dialog.isVisible();
        run.modalWhileOpen = QApplication::activeModalWidget() == &dialog;
    });
    if (whileOpen)
        QTimer::singleShot(0, &dialog, whileOpen);
    QTimer::singleShot(10000, &dialog, [&] {
        run.timedOut = true;
        dialog.done(QDialog::Rejected);
    });
    dialog.runWorker(worker);
    return run;
}

} // namespace

class TestWaitingDialog : public QObject
{
    Q_OBJECT

private slots:
    void looksAndModality();
    void workerThatFinishesAtOnce();
    void userCannotEndDialogWhileWorkerRuns();
    void workRunsWhileEventsGoOn();
    void indicatorTimer();
    void indicatorPaintsOnlyWhenAsked_data();
    void indicatorPaintsOnlyWhenAsked();
};

void TestWaitingDialog::looksAndModality()
{
    QWaitingDialog dialog;
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dialog.size(), QSize(104, 104));
    QVERIFY(qAbs(dialog.windowOpacity() - 0.7) < 1.0 / 255); // stored in 8 bits
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.windowTitle().isEmpty());
    QProgressIndicator *indicator = dialog.indicator();
    QCOMPARE(indicator->objectName(), QStringLiteral("progressIndictor"));
    QVERIFY(indicator->isAnimated());
    QCOMPARE(indicator->color(), QColor(Qt::white));
    QCOMPARE(indicator->minimumSize(), QSize(80, 80));
    QCOMPARE(indicator->maximumSize(), QSize(80, 80));
}

void TestWaitingDialog::workerThatFinishesAtOnce()
{
    QWaitingDialog dialog;
    QPointer<Worker> worker = new Worker;
    const Run run = runBehindDialog(dialog, worker);
    QVERIFY2(!run.timedOut, "exec() did not return after the worker finished");
    QCOMPARE(run.value, 42);
    QVERIFY(run.resultSeenWhileOpen);
    QVERIFY(run.modalWhileOpen);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(
        dialog.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QTRY_VERIFY(worker.isNull());
}

void TestWaitingDialog::workRunsWhileEventsGoOn()
{
    QWaitingDialog dialog;
    int shows = 0;
    int hides = 0;
    struct Watch : QObject
    {
        int *shows;
        int *hides;
        bool eventFilter(QObject *, QEvent *event) override
        {
            *shows += event->type() == QEvent::Show;
            *hides += event->type() == QEvent::Hide;
            return false;
        }
    } watch;
    watch.shows = &shows;
    watch.hides = &hides;
    dialog.installEventFilter(&watch);

    // Each piece of work waits until this thread, behind the dialog, lets it
    // go: it can end only if this thread goes on handling its events.
    for (int piece = 0; piece < 2; ++piece) {
        QSemaphore gate;
        bool released = false;
        bool modalWhileWaiting = false;
        Qt::HANDLE workThread = nullptr;
        QTimer::singleShot(0, &dialog, [&] {
            modalWhileWaiting = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
            gate.release();
        });
        dialog.runUntilDone([&] {
            workThread = QThread::currentThreadId();
            released = gate.tryAcquire(1, 20000); // a guard against a hang, never reached
        });
        QVERIFY2(released, "the dialog's thread handled no events while the work ran");
        QVERIFY(workThread != QThread::currentThreadId());
        QVERIFY(modalWhileWaiting);
        QVERIFY(dialog.isVisible());
    }
    // Shown once for both pieces.
    QCOMPARE(shows, 1);
    QCOMPARE(hides, 0);
    QCOMPARE(
        dialog.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
}

void TestWaitingDialog::userCannotEndDialogWhileWorkerRuns()
{
    QWaitingDialog dialog;
    QSemaphore gate;
    QPointer<Worker> worker = new Worker(&gate);
    bool openAfterEscape = false;
    bool openAfterWindowClose = false;
    const Run run = runBehindDialog(dialog, worker, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        // The window system's close request, as from the title bar or Alt+F4,
        // arrives as a spontaneous close event.
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        qApp->notify(&dialog, &close); // sendEvent() would clear the flag
        openAfterWindowClose = dialog.isVisible();
        gate.release();
    });
    QVERIFY2(!run.timedOut, "exec() did not return after the worker finished");
    QVERIFY(openAfterEscape);
    QVERIFY(openAfterWindowClose);
    QVERIFY(run.resultSeenWhileOpen);
    QVERIFY(!dialog.isVisible());
    QTRY_VERIFY(worker.isNull());
}

void TestWaitingDialog::indicatorTimer()
{
    QProgressIndicator indicator;
    QVERIFY(!indicator.isAnimated());
    indicator.setAnimationDelay(10); // stopped: starts nothing
    QVERIFY(!indicator.isAnimated());
    QCOMPARE(indicator.animationDelay(), 10);

    indicator.startAnimation();
    QVERIFY(indicator.isAnimated());
    QTRY_VERIFY(indicator.angle() != 0);
    QCOMPARE(indicator.angle() % 30, 0);
    indicator.startAnimation(); // restarts from 0 without a second timer
    QCOMPARE(indicator.angle(), 0);
    indicator.stopAnimation();
    QVERIFY(!indicator.isAnimated());
    const int stoppedAt = indicator.angle();
    // The next step would have been due within the animation delay.
    QVERIFY(zt::test::runTimersDueWithin(indicator.animationDelay()));
    QCOMPARE(indicator.angle(), stoppedAt);
}

void TestWaitingDialog::indicatorPaintsOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("displayedWhenStopped");
    QTest::addColumn<bool>("painted");
    QTest::newRow("stopped") << false << false << false;
    QTest::newRow("stopped but displayed") << false << true << true;
    QTest::newRow("animated") << true << false << true;
}

void TestWaitingDialog::indicatorPaintsOnlyWhenAsked()
{
    QFETCH(bool, animated);
    QFETCH(bool, displayedWhenStopped);
    QFETCH(bool, painted);
    QProgressIndicator indicator;
    indicator.resize(40, 40);
    indicator.setDisplayedWhenStopped(displayedWhenStopped);
    if (animated)
        indicator.startAnimation();

    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    indicator.render(&image, {}, {}, QWidget::DrawChildren);
    // The leading capsule points straight up from the centre at angle 0.
    const bool capsule = qAlpha(image.pixel(19, 4)) > 200;
    QCOMPARE(capsule, painted);
}

ZT_TEST_MAIN(TestWaitingDialog)
#include "tst_waitingdialog.moc"
