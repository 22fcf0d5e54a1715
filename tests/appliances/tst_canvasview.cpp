#include "canvas.h"
#include "canvassizemode.h"
#include "picturecontent.h"
#include "sceneview.h"
#include "testenvironment.h"
#include "testmain.h"
#include "textcontent.h"

#include <QGraphicsDropShadowEffect>
#include <QtTest>

#include <cmath>

namespace {

QImage readPhoto(const QString &name)
{
    QImage photo(zt::test::testDataPath(name));
    return photo.convertToFormat(QImage::Format_RGB32);
}

// The mean and the largest difference of one channel between two images of
// the same size.
struct Difference
{
    double mean = 0;
    int largest = 0;
};

Difference compare(const QImage &a, const QImage &b)
{
    Difference d;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : { 0, 8, 16 }) {
                const int delta = std::abs(int((p[x] >> shift) & 0xff) - int((q[x] >> shift) & 0xff));
                sum += delta;
                d.largest = std::max(d.largest, delta);
            }
        }
    }
    d.mean = double(sum) / (3.0 * a.width() * a.height());
    return d;
}

// An exact-size canvas in a view of its own.
struct Fixture
{
    explicit Fixture(const QSize &sceneSize, const QSize &viewportSize)
        : canvas(96, 96, nullptr)
    {
        canvas.sizeMode()->setSize(sceneSize);
        canvas.sizeMode()->setModeId(1);
        view.setScene(&canvas);
        view.resize(viewportSize);
        view.show();
        emit canvas.sceneSizeChanged();
    }
    ~Fixture() { view.setScene(nullptr); }

    Canvas canvas;
    SceneView view;
};

// Paints nothing: notes the largest device, in pixels, that its parent's
// subtree is painted on; an effect paints it with its parent on the effect's
// pixmap.
class DeviceProbe : public QGraphicsItem
{
public:
    DeviceProbe(const QRectF &rect, QGraphicsItem *parent)
        : QGraphicsItem(parent)
        , m_rect(rect)
    {
    }
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const QPaintDevice *device = painter->device();
        largest = std::max(largest, qint64(device->width()) * device->height());
    }

    qint64 largest = 0;

private:
    QRectF m_rect;
};

} // namespace

class TestCanvasView : public QObject
{
    Q_OBJECT

private slots:
    void pictureCopyWithinView_data();
    void pictureCopyWithinView();
    void zoomStretchesUntilItRests();
    void photoAsSharpAsScaledDirectly_data();
    void photoAsSharpAsScaledDirectly();
    void shadowWithinView_data();
    void shadowWithinView();
};

void TestCanvasView::pictureCopyWithinView_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("viewScale");
    // The canvas view at 1 %, items stored far larger than any picture.
    QTest::newRow("55,000 x 55,000 at 1 %") << 55000 << 0.01;
    QTest::newRow("40,000 x 40,000 at 1 %") << 40000 << 0.01;
    QTest::newRow("5,000 x 5,000 at 5 %") << 5000 << 0.05;
    QTest::newRow("5,000 x 5,000 at 10 %") << 5000 << 0.1;
    QTest::newRow("5,000 x 5,000 at 25 %") << 5000 << 0.25;
    QTest::newRow("5,000 x 5,000 at 100 %") << 5000 << 1.0;
    QTest::newRow("40,000 x 40,000 at 100 %") << 40000 << 1.0;
}

// However large an item is stored and whatever the zoom, the copy the screen
// is painted from holds no more than the view shows and a margin, and the
// picture still shows.
void TestCanvasView::pictureCopyWithinView()
{
    QFETCH(int, side);
    QFETCH(double, viewScale);
    const QColor colour(30, 160, 90);
    QImage picture(3000, 3000, QImage::Format_RGB32);
    picture.fill(colour);

    Fixture f(QSize(side, side), QSize(400, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    f.view.setViewScale(viewScale);
    PictureContent *item = f.canvas.createPicture(QPoint(side / 2, side / 2), false);
    QVERIFY(item->loadImage(QString(), picture, false, false, false));
    item->setFrame(nullptr);
    item->setContentRect(QRect(-side / 2, -side / 2, side, side), false);
    item->setPos(side / 2, side / 2);
    f.view.centerOn(item);

    const QImage grab = f.view.viewport()->grab().toImage();
    const double ratio = grab.devicePixelRatio();
    QCOMPARE(grab.pixelColor(grab.rect().center()), colour);
    // 256 device pixels beyond each edge of the viewport.
    const QSize copy = item->screenCopySize();
    const qint64 limit = qint64(400 * ratio + 512) * qint64(300 * ratio + 512);
    QVERIFY2(qint64(copy.width()) * copy.height() <= limit,
        qPrintable(QStringLiteral("%1 x %2").arg(copy.width()).arg(copy.height())));
}

// Zoom steps in a row stretch the picture's copy; one new copy for the new
// size follows once the zoom rests.
void TestCanvasView::zoomStretchesUntilItRests()
{
    QImage picture(2000, 1500, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    Fixture f(QSize(1000, 800), QSize(600, 500));
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    f.view.setViewScale(0.5);
    PictureContent *item = f.canvas.createPicture(QPoint(500, 400), false);
    QVERIFY(item->loadImage(QString(), picture, false, false, false));
    item->setFrame(nullptr);
    item->setContentRect(QRect(-400, -300, 800, 600), false);
    item->setPos(500, 400);
    f.view.viewport()->grab();
    const double ratio = f.view.viewport()->devicePixelRatioF();
    QCOMPARE(item->screenCopySize(), (QSizeF(400, 300) * ratio).toSize());

    f.view.setViewScale(0.75);
    QVERIFY(item->isTransforming());
    f.view.viewport()->grab();
    QCOMPARE(item->screenCopySize(), (QSizeF(400, 300) * ratio).toSize());
    QTRY_VERIFY(!item->isTransforming());
    f.view.viewport()->grab();
    QCOMPARE(item->screenCopySize(), (QSizeF(600, 450) * ratio).toSize());
}

void TestCanvasView::photoAsSharpAsScaledDirectly_data()
{
    // Real photos: their fine detail (railings, leaves) shows softness and
    // aliasing as a drawn picture would not.
    ZT_REQUIRE_SAMPLES();
    QTest::addColumn<QString>("photo");
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<QSize>("itemSize");
    QTest::addColumn<QSize>("viewportSize");
    QTest::addColumn<double>("viewScale");
    QTest::addColumn<double>("tolerance");
    const QString weir = QStringLiteral("panorama/weir_1.jpg");
    const QSize item(600, 338);
    const QSize wide(1300, 800);
    QTest::newRow("picture, 100 %") << weir << false << false << item << wide << 1.0 << 0.5;
    QTest::newRow("picture, 50 %") << weir << false << false << item << wide << 0.5 << 0.5;
    QTest::newRow("picture, 30 %") << weir << false << false << item << wide << 0.3 << 0.5;
    QTest::newRow("picture with shadow, 100 %") << weir << false << true << item << wide << 1.0 << 0.5;
    QTest::newRow("picture with shadow, 30 %") << weir << false << true << item << wide << 0.3 << 0.5;
    // Only the part of the picture in the view and a margin is copied: its
    // pixels fall within half a pixel of where the whole picture's would.
    const QString large = QStringLiteral("panorama/exposure_error_1.jpg");
    QTest::newRow("picture beyond the view, 100 %")
        << large << false << false << QSize(2000, 1500) << QSize(300, 200) << 1.0 << 1.0;
    QTest::newRow("picture beyond the view, 50 %")
        << large << false << false << QSize(2000, 1500) << QSize(300, 200) << 0.5 << 1.0;
    // The background fills the whole canvas.
    QTest::newRow("background, 100 %") << weir << true << false << QSize(1200, 676) << wide << 1.0 << 0.5;
    QTest::newRow("background, 50 %") << weir << true << false << QSize(1200, 676) << wide << 0.5 << 0.5;
    QTest::newRow("background, 30 %") << weir << true << false << QSize(1200, 676) << wide << 0.3 << 0.5;
}

// The view shows a photo as the photo scaled directly to the device pixels
// it covers would look, at any zoom and on plain and high-density screens.
void TestCanvasView::photoAsSharpAsScaledDirectly()
{
    QFETCH(QString, photo);
    QFETCH(bool, background);
    QFETCH(bool, shadow);
    QFETCH(QSize, itemSize);
    QFETCH(QSize, viewportSize);
    QFETCH(double, viewScale);
    QFETCH(double, tolerance);
    const QImage picture = readPhoto(photo);
    QVERIFY(!picture.isNull());

    const QSize sceneSize = itemSize + QSize(200, 200);
    Fixture f(background ? itemSize : sceneSize, viewportSize);
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    f.view.setViewScale(viewScale);
    QRectF area;
    if (background) {
        f.canvas.setBackRatio(Qt::IgnoreAspectRatio);
        QVERIFY(f.canvas.setBackPicture(QString(), picture));
        area = f.canvas.sceneRect();
    } else {
        const QPoint centre(sceneSize.width() / 2, sceneSize.height() / 2);
        PictureContent *item = f.canvas.createPicture(centre, false);
        QVERIFY(item->loadImage(QString(), picture, false, false, false));
        item->setFrame(nullptr);
        item->setContentRect(QRect(QPoint(-itemSize.width() / 2, -itemSize.height() / 2), itemSize), false);
        item->setPos(centre);
        if (shadow)
            item->setShadowRadius(8);
        area = item->mapRectToScene(QRectF(item->contentRect()));
        f.view.centerOn(item);
    }

    auto difference = [&] {
        const QImage grab = f.view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double ratio = grab.devicePixelRatio();
        const QRectF onView = f.view.viewportTransform().mapRect(area);
        const QRect device((onView.topLeft() * ratio).toPoint(), (onView.size() * ratio).toSize());
        // The photo scaled to the whole area, and the part the view shows,
        // less the edges where it meets what lies around it.
        const QImage direct = picture.scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QRect shown = (device & grab.rect()).adjusted(4, 4, -4, -4);
        return compare(grab.copy(shown), direct.copy(shown.translated(-device.topLeft())));
    };
    // A mean of 0.5 levels allows for rounding; a copy resampled once more
    // by the view differs by 1 to 8 levels on average. The background's
    // first frames are quick ones until its copy is made.
    QTRY_VERIFY2(difference().mean < tolerance,
        qPrintable(QStringLiteral("mean difference %1, largest %2").arg(difference().mean).arg(difference().largest)));
}

void TestCanvasView::shadowWithinView_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<QSize>("canvasSize");
    QTest::addColumn<QSize>("itemSize");
    QTest::addColumn<double>("viewScale"); // 0: fitted
    QTest::addColumn<double>("rotation");
    // The item's bottom-right corner, the shadow beyond it, in the middle
    // of the canvas and of the view; the item is far larger than the view.
    // Its shadow is an even number of pixels across: on a high-density
    // screen, Qt's blur stretches an odd one by a pixel over its length,
    // which no part of it can repeat.
    QTest::newRow("picture beyond a small canvas, fitted")
        << false << QSize(400, 300) << QSize(3001, 2251) << 0.0 << 0.0;
    QTest::newRow("picture on a large canvas, 100 %") << false << QSize(3000, 2250) << QSize(3001, 2251) << 1.0 << 0.0;
    QTest::newRow("picture, 400 %") << false << QSize(750, 560) << QSize(600, 450) << 4.0 << 0.0;
    QTest::newRow("picture turned a quarter, 100 %") << false << QSize(3000, 2250) << QSize(3001, 2251) << 1.0 << 90.0;
    QTest::newRow("text beyond a small canvas, fitted") << true << QSize(400, 300) << QSize(1200, 900) << 0.0 << 0.0;
    QTest::newRow("text, 400 %") << true << QSize(750, 560) << QSize(300, 200) << 4.0 << 0.0;
}

// A shadowed item far larger than the view is painted for its shadow on no
// more than the view and a margin, and the shadow that shows is the one Qt's
// own drop shadow draws from the whole item.
void TestCanvasView::shadowWithinView()
{
    QFETCH(bool, text);
    QFETCH(QSize, canvasSize);
    QFETCH(QSize, itemSize);
    QFETCH(double, viewScale);
    QFETCH(double, rotation);

    Fixture f(canvasSize, QSize(400, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    if (viewScale == 0)
        f.view.zoomToFit();
    else
        f.view.setViewScale(viewScale);
    const QPoint corner(canvasSize.width() / 2, canvasSize.height() / 2);
    AbstractContent *item = nullptr;
    if (text) {
        auto *textItem = f.canvas.createText(corner);
        textItem->setPlainText(QStringLiteral("WWWW\nWWWW\nWWWW"));
        item = textItem;
    } else {
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(QColor(200, 120, 40));
        auto *pictureItem = f.canvas.createPicture(corner, false);
        QVERIFY(pictureItem->loadImage(QString(), picture, false, false, false));
        pictureItem->setFrame(nullptr);
        item = pictureItem;
    }
    // The item's position, its corner, stays on the canvas; the rest of it
    // reaches up and to the left.
    const QRect rect(QPoint(-itemSize.width(), -itemSize.height()), itemSize);
    item->setContentRect(rect, false);
    item->setPos(corner);
    item->setRotation(rotation);
    auto *probe = new DeviceProbe(QRectF(rect), item);
    f.view.centerOn(corner);
    QTRY_VERIFY(!item->isTransforming());
    auto grab = [&f] { return f.view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // First, so that whatever the first paint of an item caches is there for
    // the two compared.
    const QImage plain = grab();

    item->setShadowRadius(12);
    probe->largest = 0;
    const QImage shown = grab();
    // The viewport and 128 pixels beyond each edge; the whole item with its
    // shadow is over a thousand pixels across at every zoom here.
    const double ratio = shown.devicePixelRatio();
    const qint64 limit = qint64((400 + 256) * ratio) * qint64((300 + 256) * ratio);
    QVERIFY(probe->largest > 0);
    QVERIFY2(probe->largest <= limit, qPrintable(QString::number(probe->largest)));

    auto *reference = new QGraphicsDropShadowEffect;
    reference->setBlurRadius(item->shadowRadius());
    reference->setColor(item->shadowColor());
    reference->setOffset(1, 1);
    item->setGraphicsEffect(reference);
    const QImage whole = grab();
    // The view shows a shadow, and shows it as Qt's drop shadow does.
    QVERIFY(compare(whole, plain).largest > 32);
    const Difference difference = compare(shown, whole);
    QVERIFY2(difference.largest <= 1, qPrintable(QString::number(difference.largest)));
}

ZT_TEST_MAIN(TestCanvasView)
#include "tst_canvasview.moc"
