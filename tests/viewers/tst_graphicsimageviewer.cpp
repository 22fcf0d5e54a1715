/*
 * Drives a GraphicsImageViewer in a real shown window through its public calls and synthetic
 * mouse, wheel and gesture events, then checks scale, fit mode, scroll position, signals and
 * grabbed pixels. Tests that need a viewer build their own ViewerHost, so pictures, locks and
 * filters do not carry over from one to the next. Sizes go through solidPixmap and devicePixels,
 * which keeps the expected scales equal at each screen ratio. Animations come from TestMovie,
 * whose solid colours show which frame is on screen. The last group tests ViewerPixmapItem: how
 * far it halves a picture, how it averages, and when it prepares smooth copies in the background.
 */
#include "testmain.h"

#include "graphicsimageviewer.h"
#include "pendingtimers.h"
#include "testviewerhelpers.h"
#include "viewerpixmapitem.h"

#include <QCursor>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QScrollBar>

using zt::test::devicePixels;
using zt::test::RecordingHost;
using zt::test::runTimersDueWithin;
using zt::test::screenRatio;
using zt::test::sendMouse;
using zt::test::sendWheel;
using zt::test::solidPixmap;
using zt::test::TestMovie;

namespace {

// A viewer filling a shown parent, as the viewer widgets hold it.
struct ViewerHost
{
    // Held by value and built before the constructor body runs, so the viewer can be made its
    // child. Destroying the host deletes the viewer too.
    RecordingHost host;
    // Owned by host through the Qt parent relation, so it must not be deleted here or used after
    // the ViewerHost is gone.
    GraphicsImageViewer *viewer = nullptr;

    explicit ViewerHost(QSize size)
    {
        host.resize(size);
        viewer = new GraphicsImageViewer(&host);
        // No layout manages the child, so its geometry is set by hand. The scales expected in the
        // tests, such as 500 / 1000, rest on the viewer having exactly this size.
        viewer->setGeometry(QRect(QPoint(), size));
        host.show();
        // show() only asks the window system for the window. Waiting for its exposure lets later
        // grabs and events work on a window that is really up.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }

    // Input has to be sent here and not to the viewer itself: a scroll area gets its mouse, wheel
    // and gesture events by way of its viewport.
    QWidget *viewport() const { return viewer->viewport(); }
    // Raw scroll bar values. Their origin is not the picture's left edge, so the tests compare
    // differences between two readings and not absolute positions.
    int h() const { return viewer->horizontalScrollBar()->value(); }
    int v() const { return viewer->verticalScrollBar()->value(); }
    // The picture point (in picture pixels) under a viewport point.
    QPointF picturePointAt(QPoint viewportPos) const
    {
        // Undoes the placement: subtract the picture's top left corner in the viewport, then
        // divide by the scale. With left = -100 and scale 0.5, viewport x 150 gives (150 + 100) /
        // 0.5 = 500. Rect and scale must come from the same moment, so call this again after each
        // zoom or scroll.
        const QRect r = viewer->scaledImageRect();
        const double scale = viewer->currentScale();
        return QPointF((viewportPos.x() - r.left()) / scale, (viewportPos.y() - r.top()) / scale);
    }
};

ViewerPixmapItem *pixmapItem(const GraphicsImageViewer *viewer)
{
    // Searches by type, so other items in the scene do not matter. qgraphicsitem_cast compares the
    // item's type() value and yields null on a mismatch. The scene keeps ownership of the result,
    // and callers must check for null, which is returned when there is no such item.
    const QList<QGraphicsItem *> items = viewer->scene()->items();
    for (QGraphicsItem *item : items) {
        if (auto *pixmap = qgraphicsitem_cast<ViewerPixmapItem *>(item))
            return pixmap;
    }
    return nullptr;
}

QColor colourAt(const QImage &image, QPoint p)
{
    return image.pixelColor(p);
}

// One-pixel columns, alternately black and white.
QImage stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // RGB32 stores each pixel in one 32-bit QRgb, which is what permits this cast. The row
        // pointer is fetched anew for each y because it depends on the image's line stride. Column
        // 0 is black, and picturesShownWithoutCopy relies on that parity.
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = (x % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return image;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot named with the suffix _data
// fills the table for the slot without it, which then runs once per row and reads the row with
// QFETCH. Both names must stay in step, or the rows are not found. Since Q_OBJECT is used in a
// source file, the generated moc code is included at the end.
class TestGraphicsImageViewer : public QObject
{
    Q_OBJECT

private slots:
    void emptyViewer();
    void nullPicturesAreRefused();
    void picturesShownWithoutCopy_data();
    void picturesShownWithoutCopy();
    void fitAndZoom_data();
    void fitAndZoom();
    void fitWidthStartsAtTheTop();
    void largePictureNeverShowsAGap_data();
    void largePictureNeverShowsAGap();
    void scalingRequests();
    void smoothScrollingAccumulates();
    void scrollUpDuringDownwardScroll();
    void lockZoomKeepsScaleBelowFit();
    void lockViewKeepsRelativePosition();
    void lockTogglesSwitch();
    void wheel_data();
    void wheel();
    void wheelZoomKeepsPointUnderCursor();
    void dragZoomThreshold();
    void panningAndClicks();
    void dragOut();
    void nativeGestures_data();
    void nativeGestures();
    void animationSingleFrame();
    void animationFinishesWithoutLoop();
    void animationStepping();
    void animationStopsOnBrokenFrame();
    void animationRefusesInvalidSource();
    void animationFrameCallback();
    void levelForScale_data();
    void levelForScale();
    void halved_data();
    void halved();
    void smoothDownscaleAveragesFineDetail_data();
    void smoothDownscaleAveragesFineDetail();
    void metaTypeRegistered();
};

void TestGraphicsImageViewer::emptyViewer()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    QCOMPARE(viewer->currentScale(), 1.0);
    QCOMPARE(viewer->sourceSize(), QSize(0, 0));
    QCOMPARE(viewer->scaledSize(), QSize(0, 0));
    QVERIFY(viewer->imageFits());
    QVERIFY(viewer->scaledImageFits());
    QVERIFY(!viewer->hasImage());
    QVERIFY(viewer->pixmap().isNull());

    // With no picture, zooming and fitting must leave the scale at 1.0, and neither lock may
    // switch on, as there is no scale or position to hold.
    viewer->zoomIn();
    viewer->setFitOriginal();
    viewer->zoom(3.0f);
    QCOMPARE(viewer->currentScale(), 1.0);
    viewer->toggleLockZoom();
    viewer->toggleLockView();
    QVERIFY(!viewer->lockZoomEnabled());
    QVERIFY(!viewer->lockViewEnabled());

    // A picture then closed leaves the same empty state.
    viewer->displayImage(solidPixmap(1000, 1000));
    // 500 / 1000. This proves that the viewer had left the empty state, so the checks after
    // closeImage show a real reset.
    QCOMPARE(viewer->currentScale(), 0.5);
    viewer->closeImage();
    QCOMPARE(viewer->currentScale(), 1.0);
    QVERIFY(!viewer->hasImage());
    QCOMPARE(viewer->sourceSize(), QSize(0, 0));
}

void TestGraphicsImageViewer::nullPicturesAreRefused()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(300, 200));
    QVERIFY(viewer->hasImage());

    // A null pixmap cannot be placed (its size would divide the fit by zero).
    viewer->replaceImage(std::make_unique<QPixmap>());
    viewer->updateImage(std::make_unique<QPixmap>());
    viewer->replaceImage(nullptr);
    viewer->updateImage(nullptr);
    // replaceImage and updateImage ignore a null pixmap as well as a null pointer and keep the
    // earlier picture. sourceSize counts picture pixels, hence devicePixels: 300 becomes 450 at a
    // ratio of 1.5.
    QCOMPARE(viewer->sourceSize(), QSize(devicePixels(300), devicePixels(200)));

    // displayImage differs from the two calls above: with nothing to show it clears the viewer. A
    // good picture is displayed in between so that the null pointer case is proved separately from
    // the null pixmap case.
    viewer->displayImage(std::make_unique<QPixmap>());
    QVERIFY(!viewer->hasImage());
    viewer->displayImage(solidPixmap(300, 200));
    viewer->displayImage(nullptr);
    QVERIFY(!viewer->hasImage());
}

void TestGraphicsImageViewer::picturesShownWithoutCopy_data()
{
    QTest::addColumn<bool>("update");
    QTest::newRow("displayImage") << false;
    QTest::newRow("updateImage") << true;
}

void TestGraphicsImageViewer::picturesShownWithoutCopy()
{
    QFETCH(bool, update);
    // At 100 % each picture pixel must fall on one device pixel, on every
    // screen.
    const QImage columns = stripes(devicePixels(200), devicePixels(100));
    // Kept alive for the comparison of cache keys below. Copying a QPixmap shares its data and
    // keeps the key, while a deep or converted copy would get a new one.
    const QPixmap caller = QPixmap::fromImage(columns);

    ViewerHost f(QSize(300, 200));
    GraphicsImageViewer *viewer = f.viewer;
    if (update)
        viewer->displayImage(solidPixmap(200, 100));
    auto shown = std::make_unique<QPixmap>(caller);
    update ? viewer->updateImage(std::move(shown)) : viewer->displayImage(std::move(shown));
    // A 200 x 100 picture in 300 x 200 would otherwise be expanded to min(1.5, 2) = 1.5, and the
    // columns could not match device pixels one to one.
    viewer->setFitOriginal();

    // The caller's pixmap is shared, not copied (a copy of a 24-megapixel
    // picture takes a third of a second on the GUI thread).
    QCOMPARE(viewer->pixmap().cacheKey(), caller.cacheKey());
    QCOMPARE(viewer->scaledSize(), QSize(200, 100));

    // The grab is in device pixels, while scaledImageRect is in logical ones, so the corner is
    // multiplied by the grab's ratio: a left edge of 50 lies at column 75 when the ratio is 1.5.
    const QImage grab = f.viewport()->grab().toImage();
    const QRect r = viewer->scaledImageRect();
    const double ratio = grab.devicePixelRatio();
    const QPoint topLeft(qRound(r.left() * ratio), qRound(r.top() * ratio));
    const int y = topLeft.y() + columns.height() / 2;
    // The comparison is exact on purpose. A shift of one pixel would swap black and white, and any
    // interpolation would give greys. One row is enough because the stripes are the same in all
    // rows.
    for (int x = 0; x < columns.width(); ++x) {
        const QColor expected = (x % 2) ? QColor(Qt::white) : QColor(Qt::black);
        QVERIFY2(grab.pixelColor(topLeft.x() + x, y) == expected, qPrintable(QString("column %1").arg(x)));
    }
}

void TestGraphicsImageViewer::fitAndZoom_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("viewport");
    // Small commands that fitAndZoom carries out in order after displaying the picture. An empty
    // list checks the state straight after displayImage.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("minScale");

    const QSize big(1000, 1000);
    const QSize half(500, 500);
    // Fit scale = min(500 / 1000, 500 / 1000); a step is x (1 +- 0.2).
    QTest::newRow("large: fit") << big << half << QStringList() << 0.5 << int(FitWindow) << 0.5;
    QTest::newRow("large: zoom in") << big << half << QStringList { "in" } << 0.6 << int(FitFree) << 0.5;
    // 0.5 x 1.2 = 0.6, then 0.6 x 0.8 = 0.48, which is below the fit scale. The result is clamped
    // to 0.5, and reaching the fit this way also turns the mode back from FitFree to FitWindow.
    QTest::newRow("large: in, out clamps back to fit")
        << big << half << QStringList { "in", "out" } << 0.5 << int(FitWindow) << 0.5;
    QTest::newRow("large: zoom capped at 10")
        << big << half << QStringList { "zoom:20" } << 10.0 << int(FitFree) << 0.5;
    QTest::newRow("large: zoom below fit") << big << half << QStringList { "zoom:0.1" } << 0.5 << int(FitWindow) << 0.5;
    QTest::newRow("large: original") << big << half << QStringList { "original" } << 1.0 << int(FitOriginal) << 0.5;
    QTest::newRow("large: original then window")
        << big << half << QStringList { "original", "window" } << 0.5 << int(FitWindow) << 0.5;
    // min(1000 / 200, 1000 / 100) = 5, limited to the expand limit 4.
    const QSize small(200, 100);
    const QSize thousand(1000, 1000);
    // The minimum is 1.0 and not the expanded 4.0: a picture that fits at 100 % may be zoomed out
    // from its expanded size down to its own size.
    QTest::newRow("small: expanded") << small << thousand << QStringList() << 4.0 << int(FitWindow) << 1.0;
    QTest::newRow("small: not expanded") << small << thousand << QStringList { "expand:off" } << 1.0 << int(FitWindow)
                                         << 1.0;
    // Six steps give 4 x 0.8^6 = 1.049. The seventh would give 0.839 and is clamped to 1.0, and
    // the eighth must stay there. Here the clamp leaves the mode at FitFree, since 1.0 is not the
    // expanded fit scale.
    QTest::newRow("small: zoom out stops at 100 %")
        << small << thousand << QStringList { "out", "out", "out", "out", "out", "out", "out", "out" } << 1.0
        << int(FitFree) << 1.0;
    // Fit width: 500 / 1000 for a tall picture; a narrow one is not enlarged
    // without expanding, and limited to 4 with it.
    QTest::newRow("tall: fit width") << QSize(1000, 3000) << half << QStringList { "width" } << 0.5 << int(FitWidth)
                                     << 500.0 / 3000.0;
    // The width alone would allow 500 / 100 = 5, which becomes 1.0 without expanding and 4 with
    // it. The minimum still follows the whole picture: 500 / 2000 = 0.25 from its height.
    QTest::newRow("narrow: fit width, not expanded")
        << QSize(100, 2000) << half << QStringList { "expand:off", "width" } << 1.0 << int(FitWidth) << 0.25;
    QTest::newRow("narrow: fit width, expanded")
        << QSize(100, 2000) << half << QStringList { "width" } << 4.0 << int(FitWidth) << 0.25;
}

void TestGraphicsImageViewer::fitAndZoom()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, viewport);
    QFETCH(QStringList, steps);
    QFETCH(double, scale);
    QFETCH(int, mode);
    QFETCH(double, minScale);

    ViewerHost f(viewport);
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(picture.width(), picture.height()));
    // Commands are matched by exact text, except "zoom:", whose five characters are cut off to
    // leave the number. An unknown command fails the test, so a typing error in a row cannot pass
    // as a step that did nothing.
    for (const QString &step : steps) {
        if (step == "in")
            viewer->zoomIn();
        else if (step == "out")
            viewer->zoomOut();
        else if (step.startsWith("zoom:"))
            viewer->zoom(step.mid(5).toFloat());
        else if (step == "expand:off")
            viewer->setExpandImage(false);
        else if (step == "original")
            viewer->setFitOriginal();
        else if (step == "width")
            viewer->setFitWidth();
        else if (step == "window")
            viewer->setFitWindow();
        else
            QFAIL(qPrintable("unknown step " + step));
    }
    // Compared as floats with a relative tolerance, because repeated factors such as 1.2 and 0.8
    // have no exact binary value. Such a comparison is of no use against zero, which is not an
    // expected scale here.
    QVERIFY2(qFuzzyCompare(float(viewer->currentScale()), float(scale)),
        qPrintable(QString("scale %1, expected %2").arg(viewer->currentScale()).arg(scale)));
    QCOMPARE(int(viewer->fitMode()), mode);
    QVERIFY2(qFuzzyCompare(float(viewer->minScale()), float(minScale)),
        qPrintable(QString("min %1, expected %2").arg(viewer->minScale()).arg(minScale)));
    QCOMPARE(viewer->maxScale(), 10.0);
}

void TestGraphicsImageViewer::fitWidthStartsAtTheTop()
{
    ViewerHost f(QSize(500, 400));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(1000, 4000));
    viewer->setFitWidth();
    // The picture is drawn 2000 high in a viewport of 400. Centring it would put its top at (400 -
    // 2000) / 2 = -800, but a picture fitted to the width has to begin at its top edge.
    const QRect r = viewer->scaledImageRect();
    QCOMPARE(r.top(), 0);
    QCOMPARE(r.left(), 0);
    // The rectangle's right edge is exclusive: 500 here, where an ordinary QRect of width 500
    // starting at 0 reports 499.
    QCOMPARE(r.right(), 500);
    QCOMPARE(viewer->scaledSize(), QSize(500, 2000));
}

void TestGraphicsImageViewer::largePictureNeverShowsAGap_data()
{
    QTest::addColumn<QPoint>("scrollTo");
    QTest::addColumn<QRect>("expected"); // left, top, right (exclusive), bottom (exclusive) in the viewport

    // A 2000 x 400 picture at 100 % in 500 x 500: wider than the viewport,
    // shorter than it (so centred vertically: 50 px above and below).
    QTest::newRow("far left") << QPoint(0, 0) << QRect(QPoint(0, 50), QPoint(2000, 450));
    // A target far outside the range is limited so that the picture's right edge meets the
    // viewport's: 500 - 2000 = -1500.
    QTest::newRow("far right") << QPoint(199999, 199999) << QRect(QPoint(-1500, 50), QPoint(500, 450));
    // scrollTo takes scroll positions, not offsets into the picture. Position 99500 puts the left
    // edge at -500, so this 2000 wide picture begins at 99000.
    QTest::newRow("inside") << QPoint(99500, 0) << QRect(QPoint(-500, 50), QPoint(1500, 450));
}

void TestGraphicsImageViewer::largePictureNeverShowsAGap()
{
    QFETCH(QPoint, scrollTo);
    QFETCH(QRect, expected);
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(2000, 400));
    viewer->setFitOriginal();
    viewer->scrollTo(scrollTo.x(), scrollTo.y());
    const QRect r = viewer->scaledImageRect();
    // Building a QRect from two corner points keeps both as given, so one comparison covers all
    // four edges, on the same exclusive terms as the expected column.
    QCOMPARE(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.bottom())), expected);
}

void TestGraphicsImageViewer::scalingRequests()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    QSignalSpy spy(viewer, &GraphicsImageViewer::scalingRequested);
    viewer->displayImage(solidPixmap(1000, 800));
    // Fit scale min(0.5, 0.625): drawn at 500 x 400 device pixels.
    QVERIFY(spy.count() >= 1);
    // The request is made in device pixels, so that the scaled copy matches the screen: 500 x 400
    // becomes 750 x 600 at a ratio of 1.5. Only the last request is examined, because displaying a
    // picture may cause more than one.
    QCOMPARE(spy.last().at(0).toSize(), QSize(devicePixels(500), devicePixels(400)));
    QCOMPARE(spy.last().at(1).value<ScalingFilter>(), FilterBilinear);

    spy.clear();
    viewer->setFitOriginal();
    viewer->zoom(2.0f);
    QCOMPARE(spy.count(), 0); // nothing to pre-scale at or above 100 %

    // The filter is changed while the picture is enlarged. Going back to the fit scale of 0.5
    // needs a scaled copy again, and that request must carry the new filter.
    viewer->setFilterNearest();
    viewer->setFitWindow();
    QVERIFY(spy.count() >= 1);
    QCOMPARE(spy.last().at(1).value<ScalingFilter>(), FilterNearest);
}

void TestGraphicsImageViewer::smoothScrollingAccumulates()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(1000, 4000));
    viewer->setFitOriginal();
    const int start = f.v();
    // The second request continues the running scroll from its target, by
    // int(220 x 1.3) = 286.
    viewer->scrollDown();
    viewer->scrollDown();
    QVERIFY(viewer->isScrolling());
    // Once the scroll has ended nothing moves the view any more.
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->isScrolling(), 20000);
    // 506 px in all. Had the second call started from the position reached so far, and not from
    // the first target, the distance would be shorter, as hardly any of the first scroll had run.
    QCOMPARE(f.v(), start + 220 + 286);
}

void TestGraphicsImageViewer::scrollUpDuringDownwardScroll()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(1000, 4000));
    viewer->setFitOriginal();
    const int start = f.v();
    viewer->scrollDown();
    // Waits until the view has really moved. Otherwise the upward scroll would begin at the start
    // position and the test would not cover a change of direction.
    QTRY_VERIFY(f.v() > start);
    // No events are processed between this reading and scrollUp, so the running scroll cannot
    // advance in the meantime and the value is the exact starting point.
    const int now = f.v();
    viewer->scrollUp();
    // Reversing drops the rest of the downward scroll and measures from the current position, with
    // the plain step of 220 and without the factor 1.3. After 100 px down, the view ends 120 px
    // above the start.
    QTRY_COMPARE_WITH_TIMEOUT(f.v(), now - 220, 20000);
}

void TestGraphicsImageViewer::lockZoomKeepsScaleBelowFit()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(1000, 1000));
    QCOMPARE(viewer->currentScale(), 0.5);
    viewer->toggleLockZoom();
    QVERIFY(viewer->lockZoomEnabled());

    // 400 x 400 fits at 100 %, so alone it could not go below 1.0.
    viewer->displayImage(solidPixmap(400, 400));
    QCOMPARE(viewer->currentScale(), 0.5);
    // The lock carries the scale 0.5 over to a picture whose own minimum would be 1.0, so the
    // minimum has to come down with it. The mode is FitFree because 0.5 matches no fit of the new
    // picture.
    QCOMPARE(viewer->minScale(), 0.5);
    QCOMPARE(viewer->fitMode(), FitFree);

    viewer->toggleLockZoom();
    QVERIFY(!viewer->lockZoomEnabled());
    viewer->displayImage(solidPixmap(400, 400));
    QCOMPARE(viewer->currentScale(), 1.25); // 500 / 400, expanded to fit again
}

void TestGraphicsImageViewer::lockViewKeepsRelativePosition()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(2000, 2000));
    viewer->setFitOriginal();
    // Moves the view by different amounts in x and y, so a viewer that merely centred the new
    // picture, or mixed up the axes, would not pass.
    viewer->scrollTo(f.h() - 600, f.v() + 300);
    const QPoint centre(249, 249);
    const QPointF before = f.picturePointAt(centre);
    viewer->toggleLockView();
    QVERIFY(viewer->lockViewEnabled());

    viewer->displayImage(solidPixmap(4000, 3000));
    QCOMPARE(viewer->currentScale(), 1.0);
    // Positions are compared as fractions, since the two pictures differ in size and shape: point
    // 400 of 2000 should become 800 of 4000. The tolerance of 0.002 allows 8 px across and 6 px
    // down in the new picture.
    const QPointF after = f.picturePointAt(centre);
    // The same fraction of the picture lies under the viewport centre.
    QVERIFY2(qAbs(after.x() / 4000 - before.x() / 2000) < 0.002 && qAbs(after.y() / 3000 - before.y() / 2000) < 0.002,
        qPrintable(QString("before %1,%2 after %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
}

void TestGraphicsImageViewer::lockTogglesSwitch()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(1000, 1000));
    viewer->toggleLockView();
    QVERIFY(viewer->lockViewEnabled());
    // The two locks exclude each other: turning on the zoom lock releases the view lock. Turning
    // the zoom lock off again does not bring the view lock back.
    viewer->toggleLockZoom();
    QVERIFY(viewer->lockZoomEnabled());
    QVERIFY(!viewer->lockViewEnabled());
    viewer->toggleLockZoom();
    QVERIFY(!viewer->lockZoomEnabled());
    QVERIFY(!viewer->lockViewEnabled());
}

void TestGraphicsImageViewer::wheel_data()
{
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("inputEnabled");
    QTest::addColumn<double>("scale");

    // A 1000 x 1000 picture in 500 x 500 starts at 0.5.
    QTest::newRow("up zooms in") << QPoint(0, 120) << int(Qt::NoScrollPhase) << true << 0.6;
    QTest::newRow("down at fit stays") << QPoint(0, -120) << int(Qt::NoScrollPhase) << true << 0.5;
    QTest::newRow("horizontal does nothing") << QPoint(120, 0) << int(Qt::NoScrollPhase) << true << 0.5;
    // The begin and end phases only frame a gesture. They must not zoom even when they carry a
    // delta, while the update phase acts like an ordinary wheel step.
    QTest::newRow("scroll begin") << QPoint(0, 120) << int(Qt::ScrollBegin) << true << 0.5;
    QTest::newRow("scroll end") << QPoint(0, 120) << int(Qt::ScrollEnd) << true << 0.5;
    QTest::newRow("scroll update") << QPoint(0, 120) << int(Qt::ScrollUpdate) << true << 0.6;
    QTest::newRow("input off") << QPoint(0, 120) << int(Qt::NoScrollPhase) << false << 0.5;
}

void TestGraphicsImageViewer::wheel()
{
    QFETCH(QPoint, angleDelta);
    QFETCH(int, phase);
    QFETCH(bool, inputEnabled);
    QFETCH(double, scale);

    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(1000, 1000));
    if (!inputEnabled)
        viewer->disableUserInput();
    const int h = f.h();
    const int v = f.v();
    sendWheel(f.viewport(), QPoint(250, 250), angleDelta, Qt::ScrollPhase(phase));
    QVERIFY(qFuzzyCompare(float(viewer->currentScale()), float(scale)));
    // Scroll bars are compared only in the rows where the scale stays at 0.5, since zooming in
    // moves them by itself.
    if (scale == 0.5) {
        // The wheel never scrolls.
        QCOMPARE(f.h(), h);
        QCOMPARE(f.v(), v);
    }
}

void TestGraphicsImageViewer::wheelZoomKeepsPointUnderCursor()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(2000, 2000));
    viewer->setFitOriginal();
    // Lies 130 px from the centre on both axes. Zooming about the centre would move the picture
    // point by 130 - 130 / 1.2, about 22 px, far beyond the tolerance.
    const QPoint pointer(120, 380);
    // Puts the real cursor where the event says it is, so that both sources of the position agree.
    QCursor::setPos(f.viewport()->mapToGlobal(pointer));
    const QPointF before = f.picturePointAt(pointer);
    sendWheel(f.viewport(), pointer, QPoint(0, 120));
    QVERIFY(qFuzzyCompare(float(viewer->currentScale()), 1.2f));
    const QPointF after = f.picturePointAt(pointer);
    // The view scrolls by whole pixels, and at 1.2 one of them covers 1 / 1.2 = 0.83 picture
    // pixels, so the point can be held only approximately.
    QVERIFY2(qAbs(after.x() - before.x()) <= 1.5 && qAbs(after.y() - before.y()) <= 1.5,
        qPrintable(QString("%1,%2 -> %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
}

void TestGraphicsImageViewer::dragZoomThreshold()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(1000, 1000));
    QWidget *vp = f.viewport();
    sendMouse(vp, QEvent::MouseButtonPress, QPoint(250, 250), Qt::RightButton, Qt::RightButton);
    // A move event names no button as its cause. The held button appears only in the button state,
    // and that is what tells the viewer that a drag is going on.
    sendMouse(vp, QEvent::MouseMove, QPoint(250, 246), Qt::NoButton, Qt::RightButton);
    QCOMPARE(viewer->currentScale(), 0.5); // 4 px: within the threshold
    sendMouse(vp, QEvent::MouseMove, QPoint(250, 245), Qt::NoButton, Qt::RightButton);
    // Moving up 5 px from the press: x (1 + ratio x 5 x 0.003).
    const double ratio = screenRatio();
    // The first zoom counts the whole way from the press, including the 4 px held back by the
    // threshold. At a ratio of 1 this gives 0.5 x 1.015 = 0.5075.
    QVERIFY(qFuzzyCompare(float(viewer->currentScale()), float(0.5 * (1 + ratio * 0.015))));
    const double scale = viewer->currentScale();
    sendMouse(vp, QEvent::MouseMove, QPoint(250, 235), Qt::NoButton, Qt::RightButton);
    // Later moves count from the previous one and multiply the scale reached so far: 10 px from
    // 245 to 235 give 0.5075 x 1.03 = 0.5227.
    QVERIFY(qFuzzyCompare(float(viewer->currentScale()), float(scale * (1 + ratio * 0.03))));
    QCOMPARE(viewer->fitMode(), FitFree);
    sendMouse(vp, QEvent::MouseButtonRelease, QPoint(250, 235), Qt::RightButton, Qt::NoButton);
    QCOMPARE(f.host.releases, 0); // the release ending a drag zoom is consumed
}

void TestGraphicsImageViewer::panningAndClicks()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(1000, 1000));
    viewer->setFitOriginal();
    QWidget *vp = f.viewport();

    const int h = f.h();
    const int v = f.v();
    sendMouse(vp, QEvent::MouseButtonPress, QPoint(250, 250), Qt::LeftButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseMove, QPoint(200, 230), Qt::NoButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseMove, QPoint(190, 230), Qt::NoButton, Qt::LeftButton);
    // The picture follows the pointer, so moving left and up raises the scroll values: 250 to 190
    // is 60 and 250 to 230 is 20. Two moves are sent to show that the distances add up without
    // counting any part twice.
    QCOMPARE(f.h(), h + 60);
    QCOMPARE(f.v(), v + 20);
    sendMouse(vp, QEvent::MouseButtonRelease, QPoint(190, 230), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.host.releases, 0);
    // The flag belongs to the class and not to one viewer, so leaving it set after the release
    // would affect other viewers too.
    QVERIFY(!GraphicsImageViewer::buttonHeld);

    // A click without a drag belongs to the parent.
    sendMouse(vp, QEvent::MouseButtonPress, QPoint(250, 250), Qt::LeftButton, Qt::LeftButton);
    // The release goes on to the host only because the pointer did not move in between. After the
    // pan above it was consumed, hence the count of 0 before and 1 now.
    sendMouse(vp, QEvent::MouseButtonRelease, QPoint(250, 250), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.host.releases, 1);
}

void TestGraphicsImageViewer::dragOut()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    // Keeps the 300 x 300 picture at its own size, so it is smaller than the viewport and a left
    // drag has nothing to pan.
    viewer->setExpandImage(false);
    viewer->displayImage(solidPixmap(300, 300));
    QVERIFY(viewer->scaledImageFits());
    QSignalSpy spy(viewer, &GraphicsImageViewer::draggedOut);
    QWidget *vp = f.viewport();
    const int h = f.h();
    sendMouse(vp, QEvent::MouseButtonPress, QPoint(250, 250), Qt::LeftButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseMove, QPoint(260, 250), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(spy.count(), 0); // 10 px is not beyond the distance
    sendMouse(vp, QEvent::MouseMove, QPoint(261, 250), Qt::NoButton, Qt::LeftButton);
    // 261 - 250 = 11 px passes the distance, and the signal comes once for the drag.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(f.h(), h); // a fitting picture is not panned
    sendMouse(vp, QEvent::MouseButtonRelease, QPoint(261, 250), Qt::LeftButton, Qt::NoButton);
}

void TestGraphicsImageViewer::nativeGestures_data()
{
    QTest::addColumn<int>("gesture");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("startMode");
    QTest::addColumn<bool>("inputEnabled");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("mode");

    // A 1000 x 1000 picture in 500 x 500: fit 0.5.
    QTest::newRow("pinch out zooms in") << int(Qt::ZoomNativeGesture) << 0.05 << "window" << true << 0.6
                                        << int(FitFree);
    // The sign of the value picks the direction, and the result is one ordinary zoom step: 1.0 x
    // 0.8 here and 0.5 x 1.2 in the row above, not a factor of 0.95 or 1.05.
    QTest::newRow("pinch in zooms out") << int(Qt::ZoomNativeGesture) << -0.05 << "original" << true << 0.8
                                        << int(FitFree);
    QTest::newRow("pinch with input off")
        << int(Qt::ZoomNativeGesture) << 0.05 << "window" << false << 0.5 << int(FitWindow);
    QTest::newRow("smart zoom from fit") << int(Qt::SmartZoomNativeGesture) << 1.0 << "window" << true << 1.0
                                         << int(FitOriginal);
    // Smart zoom switches between the window fit and 100 %: from FitWindow it goes to the original
    // size, and from there back to the fit. In fit width, the next row, scale and mode stay as
    // they are.
    QTest::newRow("smart zoom from original")
        << int(Qt::SmartZoomNativeGesture) << 1.0 << "original" << true << 0.5 << int(FitWindow);
    QTest::newRow("smart zoom in fit width")
        << int(Qt::SmartZoomNativeGesture) << 1.0 << "width" << true << 0.5 << int(FitWidth);
    QTest::newRow("swipe does nothing") << int(Qt::SwipeNativeGesture) << 1.0 << "window" << true << 0.5
                                        << int(FitWindow);
}

void TestGraphicsImageViewer::nativeGestures()
{
    QFETCH(int, gesture);
    QFETCH(double, value);
    QFETCH(QString, startMode);
    QFETCH(bool, inputEnabled);
    QFETCH(double, scale);
    QFETCH(int, mode);

    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(1000, 1000));
    // "window" needs no branch, because displayImage already leaves a new picture fitted to the
    // window.
    if (startMode == "original")
        viewer->setFitOriginal();
    else if (startMode == "width")
        viewer->setFitWidth();
    if (!inputEnabled)
        viewer->disableUserInput();
    const QPoint pos(250, 250);
    QCursor::setPos(f.viewport()->mapToGlobal(pos));
    // The three positions are local, scene and global. The global one has to match the cursor set
    // above, so that the gesture has one location however it is read.
    QNativeGestureEvent event(Qt::NativeGestureType(gesture), QPointingDevice::primaryPointingDevice(), 2, QPointF(pos),
        QPointF(pos), QPointF(f.viewport()->mapToGlobal(pos)), value, QPointF());
    QApplication::sendEvent(f.viewport(), &event);
    QVERIFY2(qFuzzyCompare(float(viewer->currentScale()), float(scale)),
        qPrintable(QString::number(viewer->currentScale())));
    QCOMPARE(int(viewer->fitMode()), mode);
}

void TestGraphicsImageViewer::animationSingleFrame()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    QSignalSpy paused(viewer, &GraphicsImageViewer::animationPaused);
    QSignalSpy duration(viewer, &GraphicsImageViewer::durationChanged);
    viewer->displayAnimation(std::make_unique<TestMovie>(QList<QColor> { Qt::red }, 10));
    QVERIFY(viewer->hasAnimation());
    QCOMPARE(viewer->image().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(duration.count(), 1);
    QCOMPARE(duration.first().at(0).toInt(), 10);
    QCOMPARE(duration.first().at(1).toInt(), 1);
    viewer->startAnimation();
    // A second frame would have been due 10 ms on.
    QVERIFY(runTimersDueWithin(10));
    // A single frame has nothing to play, so no signal may announce playing, even after
    // startAnimation. Having no signals at all would also be accepted.
    for (const QList<QVariant> &args : paused)
        QVERIFY(args.at(0).toBool());
}

void TestGraphicsImageViewer::animationFinishesWithoutLoop()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    // One list collects three signals, so the order between them is checked as well as their
    // number.
    QStringList events;
    connect(viewer, &GraphicsImageViewer::animationPaused, viewer,
        [&events](bool paused) { events << (paused ? "paused" : "playing"); });
    connect(viewer, &GraphicsImageViewer::playbackFinished, viewer, [&events] { events << "finished"; });
    connect(viewer, &GraphicsImageViewer::frameChanged, viewer,
        [&events](int frame, const QImage &) { events << QString("frame %1").arg(frame); });
    // Set before the animation is displayed, so that the first run already ends at the last frame.
    viewer->setLoopPlayback(false);
    viewer->displayAnimation(std::make_unique<TestMovie>(QList<QColor> { Qt::red, Qt::green, Qt::blue }, 5));
    QTRY_VERIFY(events.contains("finished"));
    // A further frame would have been due 5 ms after the last.
    QVERIFY(runTimersDueWithin(5));
    // Displaying shows frame 0 in the paused state, then playback starts. At the end the pause is
    // reported before the finish, and frame 0 is not shown again. Comparing the whole list also
    // rules out repeated signals.
    const QStringList expected { "frame 0", "paused", "playing", "frame 1", "frame 2", "paused", "finished" };
    QCOMPARE(events, expected);
    // The last frame stays.
    QCOMPARE(viewer->image().pixelColor(5, 5), QColor(Qt::blue));

    // Looping again restarts playback from frame 0.
    events.clear();
    viewer->setLoopPlayback(true);
    QTRY_VERIFY(events.contains("frame 0"));
    viewer->stopAnimation();
}

void TestGraphicsImageViewer::animationStepping()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    const QList<QColor> colours { Qt::red, Qt::green, Qt::blue, Qt::yellow };
    viewer->displayAnimation(std::make_unique<TestMovie>(colours, 1000));
    // Stops the timer, so from here on only the explicit calls below change the frame.
    viewer->stopAnimation();
    QSignalSpy frames(viewer, &GraphicsImageViewer::frameChanged);

    viewer->prevFrame(); // from frame 0 to the last one
    QCOMPARE(frames.count(), 1);
    QCOMPARE(frames.last().at(0).toInt(), 3);
    QCOMPARE(viewer->image().pixelColor(5, 5), QColor(Qt::yellow));
    viewer->nextFrame(); // from the last frame to 0
    QCOMPARE(frames.last().at(0).toInt(), 0);
    QVERIFY(viewer->showAnimationFrame(2));
    QCOMPARE(viewer->image().pixelColor(5, 5), QColor(Qt::blue));
    QVERIFY(viewer->showAnimationFrame(1)); // backwards: rewinds, then steps
    QCOMPARE(frames.last().at(0).toInt(), 1);

    frames.clear();
    // Asking for the frame already shown succeeds without a frameChanged signal. With four colours
    // the valid numbers are 0 to 3, so 4 and -1 are refused and the shown frame stays.
    QVERIFY(viewer->showAnimationFrame(1));
    QVERIFY(!viewer->showAnimationFrame(4));
    QVERIFY(!viewer->showAnimationFrame(-1));
    QCOMPARE(frames.count(), 0);

    viewer->closeImage();
    QVERIFY(!viewer->hasAnimation());
    QVERIFY(!viewer->showAnimationFrame(0));
}

void TestGraphicsImageViewer::animationStopsOnBrokenFrame()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    QSignalSpy paused(viewer, &GraphicsImageViewer::animationPaused);
    QSignalSpy finished(viewer, &GraphicsImageViewer::playbackFinished);
    viewer->displayAnimation(
        std::make_unique<TestMovie>(QList<QColor> { Qt::red, Qt::green, Qt::blue }, 5, nullptr, /*failAt*/ 2));
    // Three signals are needed: paused on display, playing, then paused at the broken frame.
    // Without the count, the first paused signal alone would end the wait before anything had
    // played.
    QTRY_VERIFY(!paused.isEmpty() && paused.last().at(0).toBool() && paused.count() >= 3);
    // A further frame would have been due 5 ms after the last.
    QVERIFY(runTimersDueWithin(5));
    // TestMovie refuses to step from frame 1 to 2, so playback halts on green, the last good
    // frame. This counts as a stop and not as a normal finish.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(viewer->image().pixelColor(5, 5), QColor(Qt::green));
}

void TestGraphicsImageViewer::animationRefusesInvalidSource()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    viewer->displayImage(solidPixmap(300, 300, Qt::magenta));
    bool deleted = false;
    viewer->displayAnimation(std::make_unique<TestMovie>(QList<QColor> {}, 10, &deleted));
    // TestMovie's destructor sets the flag. A source without frames reports itself invalid, and
    // the viewer must delete it at once and leave the magenta picture in place.
    QVERIFY(deleted);
    QVERIFY(!viewer->hasAnimation());
    QCOMPARE(viewer->image().pixelColor(5, 5), QColor(Qt::magenta));

    // A valid source is deleted with the picture it shows.
    bool validDeleted = false;
    viewer->displayAnimation(std::make_unique<TestMovie>(QList<QColor> { Qt::red, Qt::green }, 1000, &validDeleted));
    QVERIFY(viewer->hasAnimation());
    QVERIFY(!validDeleted);
    viewer->displayImage(solidPixmap(300, 300));
    QVERIFY(validDeleted);
    QVERIFY(!viewer->hasAnimation());
}

void TestGraphicsImageViewer::animationFrameCallback()
{
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    int calls = 0;
    // The callback may paint on the frame before it is used, and gets back the data pointer given
    // at registration, here the call counter.
    viewer->setFrameCallback(
        [](QPixmap *frame, void *data) {
            ++*static_cast<int *>(data);
            frame->fill(Qt::cyan);
        },
        &calls);
    QSignalSpy frames(viewer, &GraphicsImageViewer::frameChanged);
    viewer->displayAnimation(std::make_unique<TestMovie>(QList<QColor> { Qt::red, Qt::green }, 1000));
    viewer->nextFrame();
    // One call for frame 0 on display and one for frame 1. The event loop does not run in between,
    // so the 1000 ms timer cannot add a third.
    QCOMPARE(calls, 2);
    QCOMPARE(frames.count(), 2);
    // The signal's image and the shown picture are both cyan, so the callback ran before either
    // was made from the frame.
    QCOMPARE(frames.last().at(1).value<QImage>().pixelColor(3, 3), QColor(Qt::cyan));
    QCOMPARE(viewer->image().pixelColor(3, 3), QColor(Qt::cyan));
}

void TestGraphicsImageViewer::levelForScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("level");

    // The largest k with 2^-k >= scale.
    QTest::newRow("100 %") << 1.0 << QSize(1000, 1000) << 0;
    QTest::newRow("60 %") << 0.6 << QSize(1000, 1000) << 0;
    QTest::newRow("50 %") << 0.5 << QSize(1000, 1000) << 1;
    QTest::newRow("26 %") << 0.26 << QSize(1000, 1000) << 1;
    QTest::newRow("25 %") << 0.25 << QSize(1000, 1000) << 2;
    // 2^-3 = 0.125 is still at least 0.1, while 2^-4 = 0.0625 is not. Stopping there means the
    // copy is only ever reduced further when drawn, not enlarged.
    QTest::newRow("10 %") << 0.1 << QSize(1000, 1000) << 3;
    // The scale alone would allow level 9, as 2^-9 = 0.00195. But the width of 4 reaches one pixel
    // after two halvings, 4 to 2 to 1, and that limits the level.
    QTest::newRow("tiny picture keeps a pixel") << 0.001 << QSize(4, 64) << 2;
    // Every power of two is above zero, so the rule would have no largest k. The answer for this
    // case is level 0, the unreduced picture.
    QTest::newRow("no scale") << 0.0 << QSize(1000, 1000) << 0;
}

void TestGraphicsImageViewer::levelForScale()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QFETCH(int, level);
    QCOMPARE(ViewerPixmapItem::levelForScale(scale, size), level);
}

void TestGraphicsImageViewer::halved_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("topLeft"); // as an unpremultiplied colour

    QImage block(2, 2, QImage::Format_RGB32);
    block.setPixel(0, 0, qRgb(0, 10, 255));
    block.setPixel(1, 0, qRgb(1, 20, 255));
    block.setPixel(0, 1, qRgb(0, 30, 0));
    block.setPixel(1, 1, qRgb(1, 41, 0));
    // (0 + 1 + 0 + 1) / 4 = 0.5 -> 1; (10 + 20 + 30 + 41) / 4 = 25.25 -> 25; 510 / 4 = 127.5 -> 128.
    QTest::newRow("2 x 2 mean, rounded") << block << QSize(1, 1) << QColor(1, 25, 128);

    QImage odd(5, 3, QImage::Format_RGB32);
    odd.fill(qRgb(200, 100, 50));
    // Sizes are halved rounding down: 5 x 3 gives 2 x 1, with the odd last column and row left
    // over.
    QTest::newRow("odd sizes") << odd << QSize(2, 1) << QColor(200, 100, 50);

    QImage line(1, 7, QImage::Format_RGB32);
    line.fill(qRgb(9, 9, 9));
    // A side of one pixel stays at one and does not drop to zero, while the other is still halved:
    // 7 / 2 = 3.
    QTest::newRow("one pixel wide") << line << QSize(1, 3) << QColor(9, 9, 9);

    // Opaque red beside fully transparent pixels stays red, half covering;
    // averaging unpremultiplied values would darken it.
    QImage alpha(2, 2, QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    alpha.setPixel(0, 0, qRgba(255, 0, 0, 255));
    alpha.setPixel(1, 1, qRgba(255, 0, 0, 255));
    // Alpha and premultiplied red both average to 510 / 4 = 127.5, rounded to 128. Dividing red by
    // alpha again gives full 255.
    QTest::newRow("alpha") << alpha << QSize(1, 1) << QColor(255, 0, 0, 128);

    QImage indexed(4, 4, QImage::Format_Indexed8);
    // The mean has to be taken over the colours of the table. Averaging the stored index values
    // would have no meaning.
    indexed.setColorTable({ qRgb(0, 0, 0), qRgb(100, 200, 40) });
    indexed.fill(1);
    QTest::newRow("indexed") << indexed << QSize(2, 2) << QColor(100, 200, 40);
}

void TestGraphicsImageViewer::halved()
{
    QFETCH(QImage, image);
    QFETCH(QSize, size);
    QFETCH(QColor, topLeft);
    const QImage half = ViewerPixmapItem::halved(image);
    QCOMPARE(half.size(), size);
    QCOMPARE(half.pixelColor(0, 0), topLeft);
}

void TestGraphicsImageViewer::smoothDownscaleAveragesFineDetail_data()
{
    QTest::addColumn<bool>("smooth");
    QTest::newRow("bilinear") << true;
    QTest::newRow("nearest") << false;
}

void TestGraphicsImageViewer::smoothDownscaleAveragesFineDetail()
{
    QFETCH(bool, smooth);
    // One-pixel black and white stripes at 500 / 2400: a smooth picture is an
    // even grey, while sampling a few source pixels per screen pixel (point or
    // bilinear) keeps some stripes and loses others.
    ViewerHost f(QSize(500, 500));
    GraphicsImageViewer *viewer = f.viewer;
    if (!smooth)
        viewer->setFilterNearest();
    viewer->displayImage(std::make_unique<QPixmap>(QPixmap::fromImage(stripes(2400, 2400))));
    // The stripes are 2400 real pixels and not passed through devicePixels, so this scale depends
    // on the screen: 500 / 2400 = 0.208 at a ratio of 1, and 1000 / 2400 = 0.417 at 2.
    QCOMPARE(float(viewer->currentScale()), float(devicePixels(500)) / 2400.0f);
    const auto greyRange = [&f] {
        // Each call grabs the viewport anew and so makes it paint. That is why calling this
        // repeatedly can both start the background work and notice its result.
        const QImage shown = f.viewport()->grab().toImage();
        int darkest = 255;
        int lightest = 0;
        for (int y = 20; y < 480; y += 7) {
            for (int x = 20; x < 480; x += 3) {
                const int grey = qGray(colourAt(shown, QPoint(x, y)).rgb());
                darkest = qMin(darkest, grey);
                lightest = qMax(lightest, grey);
            }
        }
        return QPair<int, int>(darkest, lightest);
    };
    const auto describe
        = [](QPair<int, int> range) { return QString("grey %1..%2").arg(range.first).arg(range.second); };
    ViewerPixmapItem *item = pixmapItem(viewer);
    QVERIFY(item);
    if (smooth) {
        // The smooth copy is made in the background, from the first paint
        // on; the view repaints with it when it is there.
        greyRange();
        QVERIFY(item->isMakingCopies());
        // Black and white in equal parts average to about 127.5, so the range 120 to 136 leaves 8
        // levels either way. The wait repeats the grab until the smooth copy is in use.
        QTRY_VERIFY2_WITH_TIMEOUT(
            greyRange().first >= 120 && greyRange().second <= 136, qPrintable(describe(greyRange())), 10000);
    } else {
        const QPair<int, int> range = greyRange();
        // One extreme is enough: point sampling takes whole stripes, so it gives nearly pure black
        // or white somewhere instead of an even grey.
        QVERIFY2(range.first < 30 || range.second > 225, qPrintable(describe(range)));
        // Nor does a smooth copy replace it later: none is being made.
        QVERIFY(!item->isMakingCopies());
    }
}

void TestGraphicsImageViewer::metaTypeRegistered()
{
    // The lookup by name comes first because it finds only types that are already registered. It
    // therefore shows that the registration does not depend on this test naming the type in
    // fromType.
    const QMetaType type = QMetaType::fromName("QMovieProxy*");
    QVERIFY(type.isValid());
    QCOMPARE(type, QMetaType::fromType<QMovieProxy *>());
}

ZT_TEST_MAIN(TestGraphicsImageViewer)
#include "tst_graphicsimageviewer.moc"
