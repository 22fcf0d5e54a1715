/*
 * Checks what a canvas paints, pixel by pixel, both in exported images and as a view would show
 * it. Most tests build a canvas of fixed size with exactCanvas, turn it into an image with
 * exported or onScreen, and hand that to firstMismatch together with a function giving the
 * expected colour of each pixel. Exports leave out screen-only parts such as the checkerboard,
 * helper items and items fading out. The last tests are about BackdropCache, which paints at once,
 * prepares a scaled copy of the picture meanwhile and uses that copy in later paints.
 */
#include "availablememory.h"
#include "backdropcache.h"
#include "canvas.h"
#include "canvastesthelpers.h"
#include "cpixmap.h"
#include "picturecontent.h"
#include "testcontent.h"
#include "testmain.h"
#include "testpictures.h"
#include "textcontent.h"

#include <QGraphicsRectItem>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <thread>

using namespace canvastest;

namespace {

// A body that claims to be opaque but paints only its left half, so what
// the canvas fills beneath it shows on the right.
class HalfBody : public TestContent
{
public:
    using TestContent::TestContent;
    // The canvas relies on this answer when it decides whether to fill beneath the background, so
    // the false claim makes a skipped fill visible.
    bool isOpaqueBody() const override { return true; }
    void paintBody(QPainter *painter, const QRect &target, Qt::AspectRatioMode) const override
    {
        // The width is halved in whole numbers: a target 400 wide is painted from 0 to 199.
        painter->fillRect(QRect(target.topLeft(), QSize(target.width() / 2, target.height())), bodyColor);
    }
};

// The caller owns the canvas. Mode 0 leaves the background transparent, 1 fills it with the blue
// set here and 2 paints a gradient.
Canvas *exactCanvas(const QSize &size, int backgroundMode = 0)
{
    auto *canvas = new Canvas(96, 96, nullptr);
    canvas->sizeMode()->setSize(QSizeF(size));
    canvas->sizeMode()->setModeId(1);
    // Comes after the size was set, because the scene takes over the fixed size only when it is
    // resized.
    canvas->resizeScene(size);
    CanvasBackground background;
    background.mode = backgroundMode;
    background.color = Qt::blue;
    canvas->setBackConfig(background);
    return canvas;
}

// One pixel per scene unit, so image and scene coordinates agree. Tools are hidden, which also
// clears the selection.
QImage exported(Canvas &canvas)
{
    return canvas.renderImage(canvas.sceneSize(), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
}

// The scene as a view paints it (no rendering flag), into an image of size
// device pixels at the device pixel ratio.
QImage onScreen(Canvas &canvas, const QSize &size, qreal ratio = 1)
{
    // Painted premultiplied and converted at the end, so that the colours can be compared as plain
    // ARGB values.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The target is given in logical units, as the painter applies the device pixel ratio itself:
    // 200 by 150 pixels at ratio 2 are 100 by 75 units.
    canvas.render(&painter, QRectF(QPointF(0, 0), QSizeF(size) / ratio), canvas.sceneRect(), Qt::IgnoreAspectRatio);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool near(QRgb a, QRgb b, int tolerance)
{
    // Alpha is compared like the colours, and a difference equal to the tolerance still passes.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// Where image differs from expected(x, y) by more than tolerance, or an
// empty string.
template <typename Expected> QString firstMismatch(const QImage &image, Expected expected, int tolerance = 0)
{
    // Goes row by row and stops at the first difference, so a failing test reports one place with
    // both colours in hexadecimal, alpha first. With the default tolerance the match must be
    // exact.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = expected(x, y);
            const QRgb got = image.pixel(x, y);
            if (!near(got, want, tolerance))
                return QStringLiteral("(%1, %2): got %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(got, 8, 16, QLatin1Char('0'))
                    .arg(want, 8, 16, QLatin1Char('0'));
        }
    return QString();
}

// Black with a white 3 x 3 dot at the start of every 10 x 10 block. Scaled
// down tenfold by averaging, every pixel is grey 23 (9 of 100 pixels white);
// sampled at points (nearest or bilinear, at 4.5 or 5 into each block) it is
// black.
QImage dots(int width, int height)
{
    // Four bytes per pixel, which is what allows writing a scan line as QRgb values. The grey of
    // 23 is 255 x 9 / 100, rounded.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = x % 10 < 3 && y % 10 < 3 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return image;
}

} // namespace

// Canvases are held in unique_ptr, as exactCanvas hands over a plain pointer.
class TestCanvasRender : public QObject
{
    Q_OBJECT

private slots:
    void sceneSize_data();
    void sceneSize();
    void shrinkingKeepsPositionsInside();
    void border_data();
    void border();
    void checkerOnlyOnScreen();
    void gradient();
    void fillUnderBackground_data();
    void fillUnderBackground();
    void renderFitsIntoSize();
    void hideTools();
    void deletedItemsLeaveExports();
    void renderRefusesWhatMemoryCannotHold_data();
    void renderRefusesWhatMemoryCannotHold();
    void backgroundChangesMarkModified();
    void backgroundOnScreenFromScaledCopy();
    void copyAtDevicePixels_data();
    void copyAtDevicePixels();
    void copyRemadeForAChangedPicture();
    void scaledCopyOfPart();
};

void TestCanvasRender::sceneSize_data()
{
    QTest::addColumn<QSizeF>("modeSize");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("adaption");
    // The third column is the size the scene should get, and the last tells whether the canvas
    // follows the viewport.
    QTest::newRow("adaptive") << QSizeF(-1, -1) << QSize(900, 600) << QSize(900, 600) << true;
    QTest::newRow("exact, rounded half away")
        << QSizeF(1920.4, 1080.5) << QSize(900, 600) << QSize(1920, 1081) << false;
    // One side of 0 makes the whole size unusable, so even the valid 1920 is dropped in favour of
    // the viewport.
    QTest::newRow("exact, one side invalid") << QSizeF(1920, 0) << QSize(900, 600) << QSize(900, 600) << true;
}

void TestCanvasRender::sceneSize()
{
    QFETCH(QSizeF, modeSize);
    QFETCH(QSize, viewport);
    QFETCH(QSize, expected);
    QFETCH(bool, adaption);
    Canvas canvas(96, 96, nullptr);
    canvas.sizeMode()->setSize(modeSize);
    // Created after the mode was set, so it counts only what resizing emits.
    QSignalSpy spy(&canvas, &Canvas::adaptionSizeChanged);
    canvas.resizeScene(viewport);
    QCOMPARE(canvas.sceneSize(), expected);
    QCOMPARE(canvas.sceneRect(), QRectF(QPointF(0, 0), QSizeF(expected)));
    // A canvas of fixed size stays silent, and one that follows the viewport reports the new size
    // once.
    QCOMPARE(spy.size(), adaption ? 1 : 0);
    if (adaption)
        QCOMPARE(spy.first().first().toSize(), viewport);
}

void TestCanvasRender::shrinkingKeepsPositionsInside()
{
    // Starts large enough for both items to lie inside before the canvas shrinks.
    std::unique_ptr<Canvas> canvas(exactCanvas(QSize(2000, 2000)));
    auto *outside = new TestContent(canvas.get());
    canvas->addContent(outside, QPoint(1500, 300));
    auto *inside = new TestContent(canvas.get());
    canvas->addContent(inside, QPoint(790, 590));
    // Switched to 800 x 600 while the viewport is 800 x 600.
    canvas->sizeMode()->setSize(QSizeF(800, 600));
    // The viewport has the size of the new canvas, so the items must be moved even though the two
    // sizes do not differ.
    canvas->resizeScene(QSize(800, 600));
    QCOMPARE(canvas->sceneSize(), QSize(800, 600));
    // Only the coordinate that is out of range changes: x goes from 1500 to the edge at 800 and y
    // stays at 300.
    QCOMPARE(outside->pos(), QPointF(800, 300));
    // Most of its body lies outside; its position does not.
    QCOMPARE(inside->pos(), QPointF(790, 590));
}

void TestCanvasRender::border_data()
{
    QTest::addColumn<CanvasBorder>("border");
    QTest::addColumn<QRect>("left");
    QTest::addColumn<QRect>("bottom");
    QTest::addColumn<QColor>("color");

    // The defaults as this row expects them: red at alpha 128 and a width of 25.
    const QColor halfRed(255, 0, 0, 128);
    CanvasBorder leftBottom;
    leftBottom.left = leftBottom.bottom = true;
    // The left strip ends at 275 where the bottom one begins, so the corner is painted once.
    // Painted twice, the half-transparent red would reach an alpha of about 192 there.
    QTest::newRow("left and bottom") << leftBottom << QRect(0, 0, 25, 275) << QRect(0, 275, 400, 25) << halfRed;
    // With a width of 40 the left strip ends at 300 - 40 = 260. The colour's own alpha of 20 gives
    // way to 255, so solid blue is expected.
    CanvasBorder wide = leftBottom;
    wide.width = 40;
    wide.color = QColor(0, 0, 255, 20);
    wide.alpha = 255;
    QTest::newRow("the border alpha replaces the colour's")
        << wide << QRect(0, 0, 40, 260) << QRect(0, 260, 400, 40) << QColor(0, 0, 255);
    // An alpha of 0 hides the border even though two edges are switched on.
    CanvasBorder invisible = leftBottom;
    invisible.alpha = 0;
    QTest::newRow("alpha 0") << invisible << QRect() << QRect() << QColor();
    QTest::newRow("no edge") << CanvasBorder() << QRect() << QRect() << QColor();
}

void TestCanvasRender::border()
{
    QFETCH(CanvasBorder, border);
    QFETCH(QRect, left);
    QFETCH(QRect, bottom);
    QFETCH(QColor, color);
    std::unique_ptr<Canvas> canvas(exactCanvas(QSize(400, 300)));
    canvas->setBorder(border);
    QCOMPARE(canvas->border(), border);
    const QImage image = exported(*canvas);
    QCOMPARE(image.size(), QSize(400, 300));
    // Everything outside the two strips must be fully transparent. The tolerance of 1 covers
    // rounding when half-transparent colours are stored and read back.
    const QString mismatch = firstMismatch(
        image,
        [&](int x, int y) { return left.contains(x, y) || bottom.contains(x, y) ? color.rgba() : qRgba(0, 0, 0, 0); },
        1);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCanvasRender::checkerOnlyOnScreen()
{
    std::unique_ptr<Canvas> canvas(exactCanvas(QSize(400, 300)));
    // Changes a copy of the present settings, so that all but the checkerboard stay as exactCanvas
    // set them.
    CanvasBackground background = canvas->backConfig();
    background.showChecker = true;
    canvas->setBackConfig(background);

    const QImage screen = onScreen(*canvas, QSize(400, 300));
    const QColor dark(Qt::darkGray);
    const QColor light(Qt::lightGray);
    // Squares of 50 units: (0, 0) is dark, (50, 0) light and (50, 50) dark again.
    const QString mismatch
        = firstMismatch(screen, [&](int x, int y) { return ((x % 100 < 50) == (y % 100 < 50) ? dark : light).rgba(); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The same canvas exported shows nothing there, as the checkerboard only stands for
    // transparency on screen.
    const QString transparent = firstMismatch(exported(*canvas), [](int, int) { return qRgba(0, 0, 0, 0); });
    QVERIFY2(transparent.isEmpty(), qPrintable(transparent));
}

void TestCanvasRender::gradient()
{
    std::unique_ptr<Canvas> canvas(exactCanvas(QSize(100, 256), 2));
    CanvasBackground background = canvas->backConfig();
    background.gradientTop = QColor(255, 0, 0);
    background.gradientBottom = QColor(0, 0, 255);
    canvas->setBackConfig(background);
    const QImage image = exported(*canvas);
    // Three different columns are read, as the colour may depend on the row only. Halfway down, at
    // 128 of 256, red and blue are both near 127.
    QVERIFY(near(image.pixel(50, 0), qRgb(255, 0, 0), 2));
    QVERIFY(near(image.pixel(10, 128), qRgb(127, 0, 128), 3));
    QVERIFY(near(image.pixel(90, 255), qRgb(0, 0, 255), 2));
}

void TestCanvasRender::fillUnderBackground_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("halfBody");
    // Where the blue fill shows (x ranges [from, to) of every row).
    QTest::addColumn<QList<int>>("fillColumns");
    // The red columns in the same form as the blue ones. Columns in neither list must stay
    // transparent.
    QTest::addColumn<QList<int>>("pictureColumns");

    // The body paints columns 0 to 199 and the rest stays transparent instead of blue: a stretched
    // opaque body gets no fill beneath it.
    QTest::newRow("opaque, ignore ratio: no fill")
        << int(Qt::IgnoreAspectRatio) << true << QList<int> {} << QList<int> { 0, 200 };
    // A square of 300 in a canvas of 400 by 300 leaves 50 columns free on each side, and those
    // need the fill even though the picture is opaque.
    QTest::newRow("opaque, keep ratio: fill in the margins")
        << int(Qt::KeepAspectRatio) << false << QList<int> { 0, 50, 350, 400 } << QList<int> { 50, 350 };
    // The square grows to 400 by 400 and is cropped, so it covers the whole canvas.
    QTest::newRow("opaque, by expanding: covered")
        << int(Qt::KeepAspectRatioByExpanding) << false << QList<int> {} << QList<int> { 0, 400 };
    QTest::newRow("opaque picture, ignore ratio")
        << int(Qt::IgnoreAspectRatio) << false << QList<int> {} << QList<int> { 0, 400 };
}

void TestCanvasRender::fillUnderBackground()
{
    QFETCH(int, ratio);
    QFETCH(bool, halfBody);
    QFETCH(QList<int>, fillColumns);
    QFETCH(QList<int>, pictureColumns);

    std::unique_ptr<Canvas> canvas(exactCanvas(QSize(400, 300), 1));
    canvas->setBackRatio(Qt::AspectRatioMode(ratio));
    if (halfBody) {
        auto *body = new HalfBody(canvas.get());
        body->bodyColor = Qt::red;
        canvas->addContent(body, QPoint(10, 10));
        // The body is added as an ordinary item first and then made the background. Its position
        // no longer matters, as it is painted across the canvas.
        canvas->setBackContent(body);
    } else {
        QVERIFY(canvas->setBackPicture(QString(), filled(300, 300, Qt::red)));
    }
    // The rows are about opaque backgrounds, so a picture that failed to count as one would test
    // the wrong case.
    QVERIFY(canvas->backContent()->isOpaqueBody());
    const QImage image = exported(*canvas);
    // The list holds pairs of start and end, the end not included: with 0, 50, 350, 400 column 49
    // is inside and column 50 is not. An empty list contains nothing.
    auto inRanges = [](const QList<int> &ranges, int x) {
        for (int i = 0; i + 1 < ranges.size(); i += 2)
            if (x >= ranges[i] && x < ranges[i + 1])
                return true;
        return false;
    };
    const QString mismatch = firstMismatch(image, [&](int x, int) {
        if (inRanges(pictureColumns, x))
            return qRgb(255, 0, 0);
        return inRanges(fillColumns, x) ? qRgb(0, 0, 255) : qRgba(0, 0, 0, 0);
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCanvasRender::renderFitsIntoSize()
{
    std::unique_ptr<Canvas> canvas(exactCanvas(QSize(400, 300), 1));
    // 400 by 300 scaled by 0.12 is 48 by 36, which leaves (48 - 36) / 2 = 6 transparent rows above
    // and below: the blue runs from row 6 to row 41.
    const QImage image = canvas->renderImage(QSize(48, 48), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(48, 48));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    const QString mismatch
        = firstMismatch(image, [](int, int y) { return y >= 6 && y < 42 ? qRgb(0, 0, 255) : qRgba(0, 0, 0, 0); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Three bytes a pixel, rows padded.
    const QImage bgr = canvas->renderImage(QSize(33, 5), Qt::IgnoreAspectRatio, true, QImage::Format_BGR888);
    // 33 pixels take 99 bytes and QImage pads the row to 100, so code that assumed four bytes a
    // pixel or unpadded rows would fail here.
    QCOMPARE(bgr.format(), QImage::Format_BGR888);
    // Blue would come out as red if the order of the channels were mixed up.
    QCOMPARE(bgr.pixel(16, 2), qRgb(0, 0, 255));
    // A size without area gives a null image.
    QVERIFY(canvas->renderImage(QSize(0, 10), Qt::KeepAspectRatio, true, QImage::Format_ARGB32).isNull());
}

void TestCanvasRender::hideTools()
{
    std::unique_ptr<Canvas> canvas(exactCanvas(QSize(200, 200)));
    auto *item = new TestContent(canvas.get());
    canvas->addContent(item, QPoint(100, 100));
    item->bodyColor = Qt::blue;
    auto *helper = new QGraphicsRectItem(0, 0, 50, 50);
    helper->setBrush(Qt::green);
    helper->setPen(Qt::NoPen);
    // Lies above everything else, so it is seen whenever it is not hidden.
    helper->setZValue(100);
    canvas->addItem(helper);
    // Being in this list is what makes the rectangle a helper. Adding it to the scene alone would
    // leave it an ordinary scene item.
    canvas->helperItems << helper;

    item->setSelected(true);
    // With the flag set to false the helper is painted and the selection kept.
    const QImage withTools
        = canvas->renderImage(canvas->sceneSize(), Qt::KeepAspectRatio, false, QImage::Format_ARGB32);
    QCOMPARE(withTools.pixel(10, 10), qRgb(0, 255, 0));
    QVERIFY(item->isSelected());

    const QImage image = exported(*canvas);
    // The helper is gone and the place is transparent, as nothing else lies there.
    QCOMPARE(image.pixel(10, 10), qRgba(0, 0, 0, 0));
    // The selection is cleared for the export and not restored, while the helper is shown again
    // afterwards.
    QVERIFY(!item->isSelected());
    QVERIFY(helper->isVisible());
    QCOMPARE(image.pixel(100, 100), qRgb(0, 0, 255));

    QPointer<QGraphicsObject> watched(item);
    canvas->clearHelperItems();
    QVERIFY(canvas->helperItems.isEmpty());
    // Only the address is looked up, so this holds whether or not the helper still exists.
    QCOMPARE(canvas->items().contains(helper), false);
    // Clearing the helpers must not touch the contents.
    QVERIFY(watched);
}

void TestCanvasRender::deletedItemsLeaveExports()
{
    std::unique_ptr<Canvas> canvas(exactCanvas(QSize(200, 200)));
    auto *item = new TestContent(canvas.get());
    // Without a shadow, only the body can colour the pixel looked at.
    item->setShadowRadius(0);
    canvas->addContent(item, QPoint(100, 100));
    QCOMPARE(exported(*canvas).pixel(100, 100), qRgb(255, 0, 0));
    QPointer<TestContent> fading(item);
    canvas->deleteContent(item);
    // Still fading out on screen, gone from the export.
    QVERIFY(fading && fading->isVisible());
    // The item is still visible in the scene, so the export has to leave it out by itself.
    QCOMPARE(exported(*canvas).pixel(100, 100), qRgba(0, 0, 0, 0));
    // Checked again after the export, which must neither end the fade early nor leave the item
    // hidden.
    QVERIFY(fading && fading->isVisible());
    QTRY_VERIFY(!fading);
}

void TestCanvasRender::renderRefusesWhatMemoryCannotHold_data()
{
    QTest::addColumn<QSize>("size");
    // Asked while the rows are built, so the second size suits the machine the test runs on.
    // Without a usable answer that row is left out.
    const qint64 available = zt::availableMemory();
    // At four bytes a pixel this takes 160 GB.
    QTest::newRow("200000 x 200000") << QSize(200000, 200000);
    if (available > 0) {
        // Just above what the system can give now, four bytes a pixel.
        const int width = 16384;
        // One row takes 65536 bytes. With 8 GiB available, 8704 MiB are asked for, which gives
        // 139264 + 1 rows; the 1 makes up for the fraction lost in the division. The 64-bit
        // factors keep the product from overflowing.
        const qint64 height = (available + (qint64(512) << 20)) / (qint64(width) * 4) + 1;
        // QSize holds int values, so a height beyond that range gives no row.
        if (height < std::numeric_limits<int>::max())
            QTest::newRow("just above the available memory") << QSize(width, int(height));
    }
}

void TestCanvasRender::renderRefusesWhatMemoryCannotHold()
{
    QFETCH(QSize, size);
    // A scene of this size needs no pixel memory, so creating it works. It is the image that must
    // be refused, with a null result and not a crash.
    std::unique_ptr<Canvas> canvas(exactCanvas(size, 1));
    QCOMPARE(canvas->sceneSize(), size);
    QVERIFY(canvas->renderImage(size, Qt::KeepAspectRatio, true, QImage::Format_ARGB32).isNull());
    // A preview of the same canvas is small enough.
    const QImage preview = canvas->renderImage(QSize(48, 48), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    QVERIFY(!preview.isNull());
}

void TestCanvasRender::backgroundChangesMarkModified()
{
    std::unique_ptr<Canvas> canvas(exactCanvas(QSize(400, 300)));
    QDomDocument document;
    // Writes into a new document each time, for the sake of the cleared flag alone.
    auto resetFlag = [&] {
        document = QDomDocument();
        writeCanvas(*canvas, document);
    };

    QVERIFY(canvas->setBackPicture(QStringLiteral("a.png"), filled(40, 30, Qt::red)));
    QVERIFY(canvas->isModified());
    QPointer<PictureContent> first = canvas->backPicture();
    resetFlag();
    // Record, ratio, border, mask and effects are settings, not content.
    CanvasBackground background;
    background.mode = 1;
    canvas->setBackConfig(background);
    canvas->setBackRatio(Qt::KeepAspectRatio);
    CanvasBorder border;
    border.top = true;
    canvas->setBorder(border);
    canvas->applyBackEffect(PictureEffect { PictureEffect::FlipHorizontal, 0, QRect(), false });
    // Shows that the effect was applied, so the clear flag below is not due to a call without
    // effect.
    QVERIFY(first->effects().at(CPixmap::FlipHorizontalSlot)->enabled);
    canvas->setBackMask(QImage());
    QVERIFY(!canvas->isModified());

    // Replacing deletes the old picture at once.
    QVERIFY(canvas->setBackPixmap(QString(), QPixmap::fromImage(filled(40, 30, Qt::green)), QImage()));
    // A new picture is content, so it marks the canvas, unlike the settings changed before.
    QVERIFY(canvas->isModified());
    // The new picture takes the place of the old one and does not join it.
    QCOMPARE(canvas->contentCount(), 1);
    QVERIFY(canvas->backPicture() != first);
    // Delivers only pending deletions, without letting time pass, so the old picture cannot have
    // faded first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    resetFlag();
    canvas->removeBackContent();
    QVERIFY(!canvas->backContent());
    QCOMPARE(canvas->contentCount(), 0);
    auto *text = canvas->createText(QPoint(10, 10));
    // Creating the text marked the canvas. The flag is cleared so that the next call has to set
    // it.
    resetFlag();
    canvas->setBackContent(text);
    // Used as the background, the text is painted by the canvas, and its own item is hidden so
    // that it does not appear twice.
    QVERIFY(!text->isVisible());
    QVERIFY(canvas->isModified());
    // The background is now a text, so asking for it as a picture gives null.
    QVERIFY(!canvas->backPicture());
}

void TestCanvasRender::backgroundOnScreenFromScaledCopy()
{
    const qreal ratio = 1;
    std::unique_ptr<Canvas> canvas(exactCanvas(QSize(400, 300)));
    canvas->setBackRatio(Qt::IgnoreAspectRatio);
    // 2000 by 1500 shown at 200 by 150 is a tenfold reduction, where averaging gives grey 23 and
    // picking single points gives black.
    QVERIFY(canvas->setBackPicture(QString(), dots(2000, 1500)));
    // A tenth of the picture's size in device pixels, averaged.
    const QSize device(200, 150);
    auto isGrey = [](const QImage &image) {
        return firstMismatch(
            image, [](int, int) { return qRgb(23, 23, 23); }, 1);
    };
    // The first paints come before the copy is ready, so the scene is painted anew until the
    // averaged grey appears. The second argument paints once more for the message.
    QTRY_VERIFY2(
        isGrey(onScreen(*canvas, device, ratio)).isEmpty(), qPrintable(isGrey(onScreen(*canvas, device, ratio))));
    // A changed picture is copied again, not stretched from the old copy:
    // masked, its left half lets the transparent background through.
    canvas->setBackMask(TestPictures::mask(2000, 1500, [](int x, int) { return x >= 1000; }));
    // The mask keeps columns from 1000 on, which at a tenth of the size is column 100. Stretching
    // the old copy would leave the left half grey.
    auto isHalfMasked = [](const QImage &image) {
        return firstMismatch(
            image, [](int x, int) { return x < 100 ? qRgba(0, 0, 0, 0) : qRgb(23, 23, 23); }, 1);
    };
    QTRY_VERIFY2(isHalfMasked(onScreen(*canvas, device, ratio)).isEmpty(),
        qPrintable(isHalfMasked(onScreen(*canvas, device, ratio))));
}

void TestCanvasRender::copyAtDevicePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRectF>("drawn"); // in the box's units
    QTest::addColumn<QSize>("copySize");
    // The expected copy is as large as the drawn part in device pixels: 100 by 50 units give 100
    // by 50 pixels at ratio 1 and 200 by 100 at ratio 2.
    QTest::newRow("stretched") << 1.0 << int(Qt::IgnoreAspectRatio) << QRectF(0, 0, 100, 50) << QSize(100, 50);
    QTest::newRow("stretched, ratio 2") << 2.0 << int(Qt::IgnoreAspectRatio) << QRectF(0, 0, 100, 50)
                                        << QSize(200, 100);
    // A 1000 x 800 picture: 312 x 250 units centred (62.4 x 50 on the
    // image), or 500 wide and cropped.
    QTest::newRow("kept, ratio 2") << 2.0 << int(Qt::KeepAspectRatio) << QRectF(18.8, 0, 62.4, 50) << QSize(125, 100);
    // Only the visible part is copied: 100 x 1.5 = 150 by 50 x 1.5 = 75, without the rows cropped
    // above and below.
    QTest::newRow("by expanding, ratio 1.5")
        << 1.5 << int(Qt::KeepAspectRatioByExpanding) << QRectF(0, 0, 100, 50) << QSize(150, 75);
}

void TestCanvasRender::copyAtDevicePixels()
{
    QFETCH(qreal, ratio);
    QFETCH(int, mode);
    QFETCH(QRectF, drawn);
    QFETCH(QSize, copySize);
    const QPixmap picture = QPixmap::fromImage(filled(1000, 800, QColor(200, 40, 10)));
    BackdropCache cache;
    // Connected before the first paint, which is what starts the copy, so the signal cannot be
    // missed.
    QSignalSpy ready(&cache, &BackdropCache::ready);
    // The box at a fifth of the scene, as a view at 20 % would show it.
    const QRect box(0, 0, 500, 250);
    auto paint = [&] {
        // The image is sized in device pixels, while the scale of 0.2 brings the box of 500 by 250
        // down to its 100 by 50 units.
        QImage image((QSizeF(100, 50) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(0.2, 0.2);
        cache.paint(&painter, picture, box, Qt::AspectRatioMode(mode));
        painter.end();
        return image;
    };
    paint();
    // No copy exists yet, so the first paint makes do with something else and says so.
    QVERIFY(!cache.lastPaintWasExact());
    QVERIFY(ready.wait());
    // Painted with the same box, mode and scale as before, so the finished copy fits exactly.
    const QImage image = paint();
    QVERIFY(cache.lastPaintWasExact());
    QCOMPARE(cache.copySize(), copySize);
    // Pixels the picture's edge crosses are partly covered: not checked.
    const QRectF onImage(drawn.topLeft() * ratio, drawn.size() * ratio);
    // The inner rectangle holds only pixels that are surely covered. At ratio 2 with the aspect
    // kept, the picture runs from 37.6 to 162.4, so columns 38 to 161 are checked for its colour.
    const QRect inner = onImage.adjusted(1, 1, -1, -1).toAlignedRect() & onImage.toRect();
    const QRect outer = onImage.toAlignedRect();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QString mismatch = firstMismatch(
        argb,
        [&](int x, int y) {
            if (inner.contains(x, y))
                return qRgb(200, 40, 10);
            // A pixel on the edge is compared with itself and so passes, while one outside must be
            // transparent.
            return outer.contains(x, y) ? argb.pixel(x, y) : qRgba(0, 0, 0, 0);
        },
        2);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCanvasRender::copyRemadeForAChangedPicture()
{
    // The background picture before and after a mask choice: the same size,
    // other pixels.
    const QPixmap before = QPixmap::fromImage(filled(1000, 800, QColor(200, 40, 10)));
    const QPixmap after = QPixmap::fromImage(dots(1000, 800));
    const QRect box(0, 0, 500, 400);
    // The cache is a parameter, so the same painting can be repeated with a second one for
    // comparison.
    auto paint = [&](BackdropCache &cache, const QPixmap &picture) {
        QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(0.2, 0.2);
        cache.paint(&painter, picture, box, Qt::IgnoreAspectRatio);
        painter.end();
        return image;
    };
    BackdropCache cache;
    QSignalSpy ready(&cache, &BackdropCache::ready);
    // Gives the cache a finished copy of the old picture, which a wrong answer could then reuse,
    // as both pictures have the same size.
    paint(cache, before);
    QVERIFY(ready.wait());

    // As the busy dialog runs the work: on a thread of its own.
    int runs = 0;
    // The callback has to run the work to its end before it returns, hence the join. The cache
    // takes up the finished copy after that.
    cache.remake(after, [&](const std::function<void()> &work) {
        ++runs;
        std::thread(work).join();
    });
    // The work is handed over exactly once.
    QCOMPARE(runs, 1);
    // The first frame of the new picture comes from its copy at once...
    const QImage shown = paint(cache, after);
    // Exact without waiting for the ready signal, so the old picture never shows in between.
    QVERIFY(cache.lastPaintWasExact());
    // ...the one a copy made on request shows.
    BackdropCache requested;
    QSignalSpy requestedReady(&requested, &BackdropCache::ready);
    // The second cache goes the usual way, paint, wait and paint again, and so gives the image to
    // compare with.
    paint(requested, after);
    QVERIFY(requestedReady.wait());
    QCOMPARE(shown, paint(requested, after));
    QVERIFY(requested.lastPaintWasExact());
}

void TestCanvasRender::scaledCopyOfPart()
{
    QImage source = dots(64, 48);
    // A single red pixel, at (2, 4) within the part, so that a copy taken from the wrong offset
    // differs from the reference.
    source.setPixel(10, 20, qRgb(255, 0, 0));
    const QRect part(8, 16, 32, 24);
    const QImage copy = BackdropCache::scaledCopy(source, part, QSize(16, 12));
    // Qt's own crop and smooth scaling serves as the reference. The part is halved both ways, from
    // 32 by 24 to 16 by 12.
    const QImage reference = source.copy(part).scaled(16, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(copy.size(), QSize(16, 12));
    // Both are brought to one format first, so that only the pixels count and not how they are
    // stored.
    QCOMPARE(copy.convertToFormat(QImage::Format_RGB32), reference.convertToFormat(QImage::Format_RGB32));
    // A part wholly outside the picture gives a null image.
    QVERIFY(BackdropCache::scaledCopy(source, QRect(100, 100, 10, 10), QSize(5, 5)).isNull());

    // One byte a pixel with a colour table: the bytes are indexes, so averaging them directly
    // would give wrong colours.
    QImage indexed = source.convertToFormat(QImage::Format_Indexed8);
    QCOMPARE(BackdropCache::scaledCopy(indexed, part, QSize(16, 12)).convertToFormat(QImage::Format_RGB32),
        indexed.copy(part)
            .scaled(16, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32));
}

// As in other Qt tests kept in one source file, the generated moc code has to be included after
// the class it belongs to.
ZT_TEST_MAIN(TestCanvasRender)
#include "tst_canvasrender.moc"
