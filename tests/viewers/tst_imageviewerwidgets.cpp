/*
 * Exercises a single-pane image widget and a two-pane comparison widget through real, shown
 * windows. Each test builds its own widgets, loads plain-coloured pictures, then drives the widget
 * in one of three ways: by calling it, by emitting its own request signals such as zoomIn, or by
 * sending mouse and wheel events to a pane's viewport. The outcome is read back from getters,
 * scroll bar values and signal spies. Window and picture sizes are picked together so that the
 * expected scales are round numbers, so changing one means recalculating the other.
 */
#include "testmain.h"

#include "baimageviewerwidget.h"
#include "imageviewerwidget.h"
#include "testviewerhelpers.h"

#include <QCursor>
#include <QScrollBar>
#include <QVBoxLayout>

using zt::test::devicePixels;
using zt::test::RecordingHost;
using zt::test::sendMouse;
using zt::test::sendWheel;
using zt::test::solidPixmap;
using zt::test::TestMovie;

namespace {

// Puts one widget under test into a host window of a fixed size and waits until it is exposed, so
// layout and visibility are real when the test body starts. The widget is a child of the host and
// is deleted with it, so a test must not delete it or keep the pointer longer than this object.
template <typename Widget> struct WidgetHost
{
    RecordingHost host;
    Widget *widget = nullptr;

    explicit WidgetHost(QSize size)
    {
        auto *layout = new QVBoxLayout(&host);
        // Without margins the widget gets the full host size. The scale checks rely on this: 1200
        // by 800 in a 600 by 400 host must come out at exactly 0.5.
        layout->setContentsMargins(0, 0, 0, 0);
        widget = new Widget(&host);
        layout->addWidget(widget);
        host.resize(size);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
};

int hValue(GraphicsImageViewer *viewer)
{
    return viewer->horizontalScrollBar()->value();
}

int vValue(GraphicsImageViewer *viewer)
{
    return viewer->verticalScrollBar()->value();
}

// Shows both panes and waits until the layout has put them side by side,
// sharing the width.
void showSideBySide(BAImageViewerWidget *widget)
{
    widget->setSideBySide(true);
    const GraphicsImageViewer *l = widget->leftViewer();
    const GraphicsImageViewer *r = widget->rightViewer();
    // The new layout is applied from the event loop, so the condition is polled rather than
    // checked once. Widths may differ by one pixel because an odd width cannot be halved evenly.
    QTRY_VERIFY(l->isVisible() && l->geometry().right() < r->geometry().left() && qAbs(l->width() - r->width()) <= 1
        && l->height() == r->height());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own; it fills the table for the slot of the same name, which then runs once per row.
class TestImageViewerWidgets : public QObject
{
    Q_OBJECT

private slots:
    void singleStartsActiveAndEmpty();
    void singleDisplayAndIdleTimer();
    void singleControlsSwitch();
    void singleFitModeSignals_data();
    void singleFitModeSignals();
    void singleDeactivate();
    void singleCursor();
    void singleAnimationSignals();
    void singleOwnsGivenViewer();

    void comparisonStartsWithRightPane();
    void comparisonSynchronisesSameSizes();
    void comparisonLeavesDifferentSizesApart();
    void comparisonStepAppliedOnce_data();
    void comparisonStepAppliedOnce();
    void comparisonMirrorKeepsOwnSignals();
    void comparisonSignalsFromPanes();
    void comparisonControlsOff();
    void comparisonSmallPictureAtFullSize();
};

// ------------------------------------------------------------------ ImageViewerWidget

void TestImageViewerWidgets::singleStartsActiveAndEmpty()
{
    WidgetHost<ImageViewerWidget> f(QSize(600, 400));
    ImageViewerWidget *widget = f.widget;
    QVERIFY(widget->viewerActive());
    QVERIFY(widget->controlsEnabled());
    QVERIFY(!widget->hasImage());
    // With nothing loaded the scale reads as the neutral 1.0, not 0. Deactivating returns to the
    // same value.
    QCOMPARE(widget->currentScale(), 1.0);
    QVERIFY(widget->viewer()->isVisible());
}

void TestImageViewerWidgets::singleDisplayAndIdleTimer()
{
    WidgetHost<ImageViewerWidget> f(QSize(600, 400));
    ImageViewerWidget *widget = f.widget;
    // A null pointer and a null QImage are both refused with false, and a refused picture must not
    // start the idle timer that hides the pointer.
    QVERIFY(!widget->displayImage(std::unique_ptr<QPixmap>()));
    QVERIFY(!widget->displayImage(QImage()));
    QVERIFY(!widget->cursorTimerActive());
    QVERIFY(!widget->hasImage());

    QImage picture(devicePixels(1200), devicePixels(800), QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(widget->displayImage(picture));
    QVERIFY(widget->cursorTimerActive());
    QCOMPARE(widget->sourceSize(), picture.size());
    // Both axes give the same ratio, 600 / 1200 and 400 / 800, so the fitted scale is 0.5
    // whichever side limits it.
    QCOMPARE(widget->currentScale(), 0.5);
    QCOMPARE(widget->image().pixelColor(0, 0), QColor(Qt::darkGreen));
}

void TestImageViewerWidgets::singleControlsSwitch()
{
    WidgetHost<ImageViewerWidget> f(QSize(500, 500));
    ImageViewerWidget *widget = f.widget;
    widget->displayImage(solidPixmap(1000, 1000));
    QCOMPARE(widget->currentScale(), 0.5);

    widget->disableControls();
    QVERIFY(!widget->controlsEnabled());
    // The widget's signals double as its commands: emitting zoomIn is what a caller does to
    // request a step. With the controls disabled the request no longer reaches the viewer, so the
    // scale stays put.
    emit widget->zoomIn();
    QCOMPARE(widget->currentScale(), 0.5);
    widget->slotZoom(2.0); // straight to the viewer
    QCOMPARE(widget->currentScale(), 2.0);
    // setFitMode works by emitting the matching fit signal, so it is cut off together with the
    // other controls and the scale stays at 2.0.
    widget->setFitMode(FitWindow);
    QCOMPARE(widget->currentScale(), 2.0);
    sendWheel(widget->viewer()->viewport(), QPoint(250, 250), QPoint(0, 120));
    QCOMPARE(widget->currentScale(), 2.0);

    // The lock toggles stay connected, and enabling again connects nothing
    // twice: one emission toggles once.
    widget->enableControls();
    widget->disableControls();
    widget->enableControls();
    // If the extra disable and enable had connected the toggle twice, this one emission would
    // switch the lock on and off again, and the next check would fail.
    emit widget->toggleLockZoom();
    QVERIFY(widget->lockZoomEnabled());
    widget->setFitMode(FitWindow);
    QCOMPARE(widget->currentScale(), 0.5);
    emit widget->zoomIn();
    // One step from 0.5 is 0.5 * 1.2 = 0.6; a doubled connection would give 0.72. The comparison
    // is made in float because the product is not exact.
    QVERIFY(qFuzzyCompare(float(widget->currentScale()), 0.6f));
}

void TestImageViewerWidgets::singleFitModeSignals_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("window") << int(FitWindow) << "window";
    QTest::newRow("width") << int(FitWidth) << "width";
    QTest::newRow("original") << int(FitOriginal) << "original";
    // The free mode has no signal of its own, so the expected list is empty.
    QTest::newRow("free") << int(FitFree) << "";
}

void TestImageViewerWidgets::singleFitModeSignals()
{
    QFETCH(int, mode);
    QFETCH(QString, expected);
    // No window or picture is needed here, since only the translation from mode to signal is
    // checked.
    ImageViewerWidget widget;
    QStringList emitted;
    connect(&widget, &ImageViewerWidget::fitWindow, &widget, [&] { emitted << "window"; });
    connect(&widget, &ImageViewerWidget::fitWidth, &widget, [&] { emitted << "width"; });
    connect(&widget, &ImageViewerWidget::fitOriginal, &widget, [&] { emitted << "original"; });
    widget.setFitMode(ImageFitMode(mode));
    // Comparing the joined list catches extra signals as well as missing ones: a repeated emission
    // would read "window,window".
    QCOMPARE(emitted.join(','), expected);
}

void TestImageViewerWidgets::singleDeactivate()
{
    WidgetHost<ImageViewerWidget> f(QSize(500, 500));
    ImageViewerWidget *widget = f.widget;
    widget->displayImage(solidPixmap(1000, 1000));
    widget->deactivateViewer();
    QVERIFY(!widget->viewerActive());
    QVERIFY(!widget->hasImage());
    QCOMPARE(widget->currentScale(), 1.0);
    // The empty size is zero by zero, which differs from a default QSize, whose sides are -1.
    QCOMPARE(widget->sourceSize(), QSize(0, 0));
    QVERIFY(widget->imageRect().isNull());
    QVERIFY(!widget->viewer()->isVisible());

    // Showing a picture reactivates the widget by itself; no separate activation call is made.
    QVERIFY(widget->displayImage(solidPixmap(1000, 1000)));
    QVERIFY(widget->viewerActive());
    QVERIFY(widget->viewer()->isVisible());
    QVERIFY(widget->hasImage());
    QCOMPARE(widget->currentScale(), 0.5);
}

void TestImageViewerWidgets::singleCursor()
{
    WidgetHost<ImageViewerWidget> f(QSize(500, 500));
    ImageViewerWidget *widget = f.widget;
    widget->displayImage(solidPixmap(1000, 1000));
    QVERIFY(widget->cursorTimerActive());
    widget->showCursor();
    QVERIFY(!widget->cursorTimerActive());
    QCOMPARE(widget->cursor().shape(), Qt::ArrowCursor);

    // The blank cursor is set by hand to stand for a pointer already hidden, which saves waiting
    // for the idle timer to run out.
    widget->setCursor(Qt::BlankCursor);
    widget->hideCursorTimed(false);
    QVERIFY(widget->cursorTimerActive());
    // A plain pointer move over the picture shows the pointer again and
    // restarts the idle timer.
    sendMouse(widget->viewer()->viewport(), QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::NoButton);
    QCOMPARE(widget->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(widget->cursorTimerActive());

    widget->setCursor(Qt::BlankCursor);
    // Closing the picture must bring back a hidden pointer and stop the timer, or the pointer
    // could vanish over an empty widget.
    widget->closeImage();
    QCOMPARE(widget->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!widget->cursorTimerActive());
}

void TestImageViewerWidgets::singleAnimationSignals()
{
    WidgetHost<ImageViewerWidget> f(QSize(500, 500));
    ImageViewerWidget *widget = f.widget;
    QSignalSpy finished(widget, &ImageViewerWidget::playbackFinished);
    QSignalSpy frames(widget, &ImageViewerWidget::frameChanged);
    QSignalSpy durations(widget, &ImageViewerWidget::durationChanged);
    // Looping is turned off so that playback reaches its end and playbackFinished can be counted.
    widget->setLoopPlayback(false);
    QVERIFY(widget->displayAnimation(std::make_unique<TestMovie>(QList<QColor> { Qt::red, Qt::green }, 5)));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(frames.count(), 2);
    QCOMPARE(durations.count(), 1);

    widget->seek(0);
    QCOMPARE(frames.last().at(0).toInt(), 0);
    // Stepping back from frame 0 wraps round to the last frame, which is 1 in a movie of two.
    widget->frameStepBack();
    QCOMPARE(frames.last().at(0).toInt(), 1);

    // A refused source is deleted, yet the call reports that it was handed on.
    bool deleted = false;
    QVERIFY(widget->displayAnimation(std::make_unique<TestMovie>(QList<QColor> {}, 5, &deleted)));
    QVERIFY(deleted);
    QVERIFY(!widget->displayAnimation(nullptr));

    // Inactive: nothing is forwarded.
    widget->deactivateViewer();
    frames.clear();
    // The viewer plays the two frames through, and nothing reaches the widget.
    QSignalSpy viewerFinished(widget->viewer(), &GraphicsImageViewer::playbackFinished);
    widget->viewer()->displayAnimation(std::make_unique<TestMovie>(QList<QColor> { Qt::red, Qt::green }, 5));
    QVERIFY(viewerFinished.wait());
    QCOMPARE(frames.count(), 0);
    // The single count is left over from the first playback.
    QCOMPARE(finished.count(), 1);
    widget->viewer()->closeImage();
}

void TestImageViewerWidgets::singleOwnsGivenViewer()
{
    // QPointer turns null when the object is destroyed, which lets the test see when the viewer
    // goes.
    QPointer<GraphicsImageViewer> viewer = new GraphicsImageViewer;
    {
        ImageViewerWidget widget(viewer);
        QCOMPARE(widget.viewer(), viewer.data());
        QCOMPARE(viewer->parentWidget(), &widget);
    }
    // Let go later, from the event loop.
    QVERIFY(viewer);
    // The viewer was a child of the widget yet outlives it, so the widget has to detach it on
    // destruction instead of leaving it to Qt's child deletion. The polling here runs the event
    // loop in which the deferred deletion happens.
    QTRY_VERIFY(!viewer);
}

// ------------------------------------------------------------------ BAImageViewerWidget

void TestImageViewerWidgets::comparisonStartsWithRightPane()
{
    WidgetHost<BAImageViewerWidget> f(QSize(1002, 500));
    BAImageViewerWidget *widget = f.widget;
    QVERIFY(widget->rightViewer()->isVisible());
    QVERIFY(!widget->leftViewer()->isVisible());
    QVERIFY(!widget->sideBySide());

    // The left picture goes in as a pointer to a local pixmap, while the right one is handed over
    // as solidPixmap returns it. That is why the comparison tests dereference the helper for the
    // left side only.
    QPixmap left = *solidPixmap(2000, 1500);
    QVERIFY(widget->displayImages(&left, solidPixmap(2000, 1500)));
    QVERIFY(widget->synchronized());
    widget->rightViewer()->setFitOriginal();
    // The right pane is scrolled while the left one is still hidden. Showing the left pane
    // afterwards must bring it to the same position, not to wherever it was before.
    widget->rightViewer()->scrollTo(hValue(widget->rightViewer()) + 300, vValue(widget->rightViewer()) + 200);
    widget->setSideBySide(true);
    QVERIFY(widget->leftViewer()->isVisible());
    QCOMPARE(hValue(widget->leftViewer()), hValue(widget->rightViewer()));
    QCOMPARE(vValue(widget->leftViewer()), vValue(widget->rightViewer()));

    widget->deactivate();
    widget->setSideBySide(false); // does nothing while inactive
    QVERIFY(widget->sideBySide());
    QCOMPARE(widget->currentScale(), 1.0);
    QCOMPARE(widget->sourceSize(), QSize(0, 0));
    QVERIFY(widget->imageRect().isNull());
}

void TestImageViewerWidgets::comparisonSynchronisesSameSizes()
{
    WidgetHost<BAImageViewerWidget> f(QSize(1002, 500));
    BAImageViewerWidget *widget = f.widget;
    // The panes get their final width before the pictures are loaded, so both are fitted to the
    // same space.
    showSideBySide(widget);
    QPixmap left = *solidPixmap(800, 600, Qt::red);
    QVERIFY(widget->displayImages(&left, solidPixmap(800, 600, Qt::blue)));
    QVERIFY(widget->synchronized());
    GraphicsImageViewer *l = widget->leftViewer();
    GraphicsImageViewer *r = widget->rightViewer();
    QCOMPARE(l->currentScale(), r->currentScale());

    // A wheel zoom in the right pane reaches the left one.
    QCursor::setPos(r->viewport()->mapToGlobal(QPoint(100, 100)));
    sendWheel(r->viewport(), QPoint(100, 100), QPoint(0, 120));
    // This shows that the wheel had an effect; without it, two unchanged panes would pass the
    // comparisons below.
    QVERIFY(r->currentScale() > widget->minScale());
    QCOMPARE(l->currentScale(), r->currentScale());
    QCOMPARE(hValue(l), hValue(r));
    QCOMPARE(vValue(l), vValue(r));

    // Panning the left pane moves the right one to the same place.
    sendWheel(l->viewport(), QPoint(100, 100), QPoint(0, 120));
    QVERIFY(!l->scaledImageFits());
    const int before = hValue(r);
    sendMouse(l->viewport(), QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton, Qt::LeftButton);
    sendMouse(l->viewport(), QEvent::MouseMove, QPoint(170, 200), Qt::NoButton, Qt::LeftButton);
    sendMouse(l->viewport(), QEvent::MouseButtonRelease, QPoint(170, 200), Qt::LeftButton, Qt::NoButton);
    // Dragging the picture from x = 200 to x = 170 moves it 30 pixels to the left, so the scroll
    // value grows by 30.
    QCOMPARE(hValue(r), before + 30);
    QCOMPARE(hValue(l), hValue(r));
    QCOMPARE(vValue(l), vValue(r));
    QCOMPARE(l->currentScale(), r->currentScale());
}

void TestImageViewerWidgets::comparisonLeavesDifferentSizesApart()
{
    WidgetHost<BAImageViewerWidget> f(QSize(1002, 500));
    BAImageViewerWidget *widget = f.widget;
    showSideBySide(widget);
    QPixmap left = *solidPixmap(800, 600);
    widget->displayImages(&left, solidPixmap(640, 480));
    QVERIFY(!widget->synchronized());
    // Synchronising is refused while the picture sizes differ, even when asked for explicitly.
    widget->setSynchronized(true);
    QVERIFY(!widget->synchronized());
    const double leftScale = widget->leftViewer()->currentScale();
    widget->rightViewer()->zoom(2.0f);
    QCOMPARE(widget->leftViewer()->currentScale(), leftScale);

    // Same sizes again, then a left picture of another size in place.
    widget->setLeftImage(solidPixmap(640, 480), true);
    QVERIFY(widget->synchronized());
    widget->setLeftImage(solidPixmap(800, 600), false);
    QVERIFY(!widget->synchronized());
    QCOMPARE(widget->leftViewer()->sourceSize(), QSize(devicePixels(800), devicePixels(600)));
    // The swapped-in picture of another size is placed, not left off-centre.
    const QRect r = widget->leftViewer()->scaledImageRect();
    const QSize pane = widget->leftViewer()->viewport()->size();
    // QRect::right() is left + width - 1, so a centred picture has left + right one below the pane
    // width. For example, 300 pixels in a pane of 500 run from 100 to 399, which sums to 499. The
    // tolerance of 2 leaves room for rounding.
    QVERIFY2(qAbs(r.left() + r.right() - pane.width()) <= 2 && qAbs(r.top() + r.bottom() - pane.height()) <= 2,
        qPrintable(QString("%1,%2 %3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())));

    // If either picture is missing the whole call is refused, and the pair already shown stays as
    // it was.
    QVERIFY(!widget->displayImages(nullptr, solidPixmap(10, 10)));
    QVERIFY(!widget->displayImages(&left, nullptr));
    QCOMPARE(widget->rightViewer()->sourceSize(), QSize(devicePixels(640), devicePixels(480)));
}

void TestImageViewerWidgets::comparisonStepAppliedOnce_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("factor");
    QTest::newRow("zoom in") << "in" << 1.2;
    QTest::newRow("zoom in at cursor") << "in-cursor" << 1.2;
    QTest::newRow("zoom out") << "out" << 0.8;
}

void TestImageViewerWidgets::comparisonStepAppliedOnce()
{
    QFETCH(QString, step);
    QFETCH(double, factor);
    WidgetHost<BAImageViewerWidget> f(QSize(1002, 500));
    BAImageViewerWidget *widget = f.widget;
    showSideBySide(widget);
    QPixmap left = *solidPixmap(2000, 2000);
    widget->displayImages(&left, solidPixmap(2000, 2000));
    GraphicsImageViewer *l = widget->leftViewer();
    GraphicsImageViewer *r = widget->rightViewer();
    // Starting from exactly 1.0 makes the factor in the table equal to the expected scale, and the
    // next check confirms that the mirror has brought the left pane there too.
    r->zoom(1.0f);
    QCOMPARE(l->currentScale(), 1.0);
    // The pointer rests over the left pane, so a zoom at the cursor is anchored off-centre there
    // and the right pane must still end at the same scroll position.
    QCursor::setPos(l->viewport()->mapToGlobal(QPoint(50, 60)));
    if (step == "in")
        emit widget->zoomIn();
    else if (step == "in-cursor")
        emit widget->zoomInCursor();
    else
        emit widget->zoomOut();
    // A step that reached both panes and was then mirrored as well would be applied twice, giving
    // 1.44 instead of 1.2, or 0.64 instead of 0.8.
    QVERIFY2(qFuzzyCompare(float(r->currentScale()), float(factor)), qPrintable(QString::number(r->currentScale())));
    QCOMPARE(l->currentScale(), r->currentScale());
    QCOMPARE(hValue(l), hValue(r));
    QCOMPARE(vValue(l), vValue(r));
}

void TestImageViewerWidgets::comparisonMirrorKeepsOwnSignals()
{
    WidgetHost<BAImageViewerWidget> f(QSize(1002, 500));
    BAImageViewerWidget *widget = f.widget;
    showSideBySide(widget);
    QPixmap left = *solidPixmap(4000, 4000);
    widget->displayImages(&left, solidPixmap(4000, 4000));
    GraphicsImageViewer *l = widget->leftViewer();
    GraphicsImageViewer *r = widget->rightViewer();
    QSignalSpy leftRequests(l, &GraphicsImageViewer::scalingRequested);
    QSignalSpy leftScale(l, &GraphicsImageViewer::scaleChanged);
    QSignalSpy widgetScale(widget, &BAImageViewerWidget::scaleChanged);
    r->zoom(0.5f);
    QCOMPARE(l->currentScale(), 0.5);
    // The mirrored pane still tells its own listeners, and the owner hears
    // of the change once.
    QVERIFY(!leftRequests.isEmpty());
    // The requested size is the source size times the scale: 4000 * 0.5 = 2000 on each side.
    QCOMPARE(leftRequests.last().at(0).toSize(), QSize(devicePixels(2000), devicePixels(2000)));
    // Exactly one change in the left pane means that the mirror does not bounce back and forth
    // between the panes.
    QCOMPARE(leftScale.count(), 1);
    QCOMPARE(widgetScale.count(), 1);

    // Signals the owner blocked stay blocked after a mirror.
    l->blockSignals(true);
    // Mirroring into a pane whose signals are already blocked must restore that state afterwards,
    // not simply unblock it.
    r->zoom(0.6f);
    QVERIFY(l->signalsBlocked());
    l->blockSignals(false);
}

void TestImageViewerWidgets::comparisonSignalsFromPanes()
{
    WidgetHost<BAImageViewerWidget> f(QSize(1002, 500));
    BAImageViewerWidget *widget = f.widget;
    QPixmap left = *solidPixmap(1600, 1200);
    // The sizes differ on purpose. With synchronised panes, a zoom on the left would also change
    // the right pane, and the widget would report that.
    widget->displayImages(&left, solidPixmap(640, 480));
    QSignalSpy range(widget, &BAImageViewerWidget::scaleRangeChanged);
    QSignalSpy scale(widget, &BAImageViewerWidget::scaleChanged);

    widget->setLeftImage(solidPixmap(1600, 1200), true);
    widget->leftViewer()->zoom(1.0f);
    QCOMPARE(range.count(), 0); // the range comes from the right pane only
    QCOMPARE(scale.count(), 0); // the left pane is hidden

    widget->setRightImage(solidPixmap(2000, 2000), true);
    QVERIFY(range.count() >= 1);

    showSideBySide(widget);
    // Showing both panes changes their sizes and may rescale the pictures, so earlier signals are
    // dropped before counting.
    scale.clear();
    // The panes are still not synchronised, 1600 by 1200 against 2000 by 2000, so the one signal
    // counted comes from the left pane, which is now visible.
    widget->leftViewer()->zoom(2.0f);
    QCOMPARE(scale.count(), 1);
    QCOMPARE(scale.last().at(0).toDouble(), 2.0);
}

void TestImageViewerWidgets::comparisonControlsOff()
{
    WidgetHost<BAImageViewerWidget> f(QSize(1002, 500));
    BAImageViewerWidget *widget = f.widget;
    showSideBySide(widget);
    QPixmap left = *solidPixmap(2000, 2000);
    widget->displayImages(&left, solidPixmap(2000, 2000));
    const double fit = widget->currentScale();
    widget->disableControls();
    emit widget->zoomIn();
    emit widget->fitOriginal();
    QCOMPARE(widget->currentScale(), fit);
    // The absolute zoom stays connected.
    emit widget->zoom(1.5);
    QCOMPARE(widget->currentScale(), 1.5);

    // Clicks over a pane reach the widget's parent; the wheel does nothing.
    GraphicsImageViewer *r = widget->rightViewer();
    const QPoint centre = r->geometry().center();
    // With the controls off, the hit test at the centre of a pane finds the widget itself, so
    // mouse input passes the panes by.
    QCOMPARE(f.host.childAt(widget->mapTo(&f.host, centre)), widget);
    // The helper delivers straight to the widget without a hit test. The widget leaves the click
    // unhandled, and Qt then passes it up to the host, which counts it.
    sendMouse(widget, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.host.presses, 1);
    QCOMPARE(f.host.releases, 1);
    sendWheel(widget, centre, QPoint(0, 120));
    QCOMPARE(widget->currentScale(), 1.5);

    widget->enableControls();
    // Enabling the controls makes the panes catch the mouse again, so the hit test no longer ends
    // at the widget.
    QVERIFY(f.host.childAt(widget->mapTo(&f.host, centre)) != widget);
    emit widget->fitOriginal();
    QCOMPARE(widget->currentScale(), 1.0);
}

void TestImageViewerWidgets::comparisonSmallPictureAtFullSize()
{
    WidgetHost<BAImageViewerWidget> f(QSize(1002, 500));
    BAImageViewerWidget *widget = f.widget;
    showSideBySide(widget);
    QPixmap left = *solidPixmap(300, 200);
    widget->displayImages(&left, solidPixmap(300, 200));
    // The picture is smaller than its pane in both directions, and fitting only shrinks: it stays
    // at 1.0 instead of being enlarged.
    QCOMPARE(widget->leftViewer()->currentScale(), 1.0);
    QCOMPARE(widget->rightViewer()->currentScale(), 1.0);
}

// The moc include after this line is required because the Q_OBJECT class is defined in a source
// file, not in a header.
ZT_TEST_MAIN(TestImageViewerWidgets)
#include "tst_imageviewerwidgets.moc"
