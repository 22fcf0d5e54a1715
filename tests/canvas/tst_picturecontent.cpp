/*
 * Tests the picture item from loading to painting: images come in from files, memory or a drop,
 * effects are applied to them, and the body is painted or the context menu used. Painting tests
 * render the item into a transparent image and compare it with a reference drawn straight from a
 * pixmap, or with the rectangle that should be covered. Many items live without a scene; the drop
 * and menu tests create one, since scene events or selection matter there. The pictures written by
 * initTestCase are shared by the later tests and must exist before any of them runs.
 */
#include "abstractscene.h"
#include "cpixmap.h"
#include "menutesthelpers.h"
#include "photofile.h"
#include "picturecontent.h"
#include "staticimageplugins.h"
#include "testmain.h"
#include "testpictures.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace TestPictures;

namespace {

// Exposes the drop handler, which the scene calls only inside a real drag.
class DropTarget : public PictureContent
{
public:
    using PictureContent::dropEvent;
    using PictureContent::PictureContent;
};

// QImage::save picks the format from the suffix in the name, so "photo.jpg" is stored as JPEG and
// "square.png" as PNG. A failed save gives an empty path, which initTestCase turns into a test
// failure.
QString writeImage(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

QImage filled(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

bool dropOnto(DropTarget &item, const QString &path)
{
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(path) });
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(&mime);
    // A QEvent starts out accepted. Clearing the flag first makes the returned value tell what the
    // handler decided.
    event.setAccepted(false);
    item.dropEvent(&event);
    return event.isAccepted();
}

// Paints the body into a transparent image of the target's size.
QImage paintBody(const PictureContent &item, const QSize &size, Qt::AspectRatioMode mode, qreal ratio = 1,
    const QRect &clip = QRect())
{
    // The image is sized in device pixels while the painter works in logical ones: 120 x 70 at
    // ratio 2 gives an image of 240 x 140, and the target rectangle remains 120 x 70.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A null rectangle means no clip here. Handing it to the painter would clip everything away
    // instead.
    if (!clip.isNull())
        painter.setClipRect(clip);
    item.paintBody(&painter, QRect(QPoint(0, 0), size), mode);
    return image;
}

// Builds the reference for paintBody: same image size, format and ratio, with the pixmap stretched
// over the whole target. A null pixmap draws nothing, so the result is then fully transparent,
// which is how the tests express "nothing painted".
QImage drawn(const QPixmap &pixmap, const QSize &size, qreal ratio = 1)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(QRect(QPoint(0, 0), size), pixmap);
    return image;
}

// Opens the item's context menu and, from inside its event loop, lists its
// entries (marking one without icon or with a shortcut) and triggers the one
// with the given text.
QStringList runContextMenu(QGraphicsScene &scene, PictureContent &item, const QString &trigger, bool *accepted)
{
    QStringList texts;
    // The callback has to be set up before the event is sent, because the menu is open only while
    // sendEvent runs. For the same reason the lambda may hold references to local variables.
    menutest::whenMenuShown([&](QMenu *menu) {
        texts = menutest::actionTexts(menu);
        for (int i = 0; i < texts.size(); ++i) {
            // The texts are matched with the actions by index, so separators must keep their place
            // in the list; they appear as "-" in the expected texts.
            const QAction *action = menu->actions().at(i);
            if (!action->isSeparator() && (action->icon().isNull() || !action->shortcut().isEmpty()))
                texts[i] = QStringLiteral("(%1)").arg(texts[i]);
        }
        if (QAction *action = menutest::actionNamed(menu, trigger))
            action->trigger();
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    // The scene finds the item under this position, so the item has to be the topmost one there
    // for the menu to be its own.
    event.setScenePos(item.scenePos());
    event.setScreenPos(QPoint(100, 100));
    event.setAccepted(false);
    QCoreApplication::sendEvent(&scene, &event);
    *accepted = event.isAccepted();
    return texts;
}

} // namespace

class TestPictureContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newItem();
    void fittingHeight_data();
    void fittingHeight();
    void loadsRealFiles_data();
    void loadsRealFiles();
    void keepPath_data();
    void keepPath();
    void failedLoadKeepsItem();
    void drop_data();
    void drop();
    void applyEffect();
    void withoutPicture();
    void paintsFromScaledCopy();
    void stretchesWhileTransforming();
    void paintsForOutput_data();
    void paintsForOutput();
    void contextMenu_data();
    void contextMenu();

private:
    // Removed with its contents when the test object is destroyed, so files put here need no
    // cleanup of their own.
    QTemporaryDir m_dir;
    QString m_photo; // 400 x 300
    QString m_square; // 300 x 300
};

void TestPictureContent::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_photo = writeImage(m_dir, "photo.jpg", asymmetric(400, 300));
    m_square = writeImage(m_dir, "square.png", filled(300, 300, Qt::darkCyan));
    QVERIFY(!m_photo.isEmpty() && !m_square.isEmpty());
}

void TestPictureContent::newItem()
{
    AbstractScene scene;
    PictureContent item(false, &scene, 1, nullptr);
    QCOMPARE(item.type(), int(PictureContent::Type));
    // Qt reserves the values up to UserType for its own items; a custom type has to lie above it
    // for qgraphicsitem_cast to tell the items apart.
    QVERIFY(item.type() > int(QGraphicsItem::UserType));
    QCOMPARE(item.scene(), &scene);
    QCOMPARE(item.frameClass(), 1);
    QVERIFY(item.acceptDrops());
    QVERIFY(!item.pixmap());
    QVERIFY(item.effects().isEmpty());
    QCOMPARE(item.displayName(), QStringLiteral("Picture"));
}

void TestPictureContent::fittingHeight_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("400 x 300 at 200") << QSize(400, 300) << 200 << 150;
    // 100 x 1 / 3 is 33.3, and the fraction is dropped.
    QTest::newRow("3 x 1 at 100, truncated") << QSize(3, 1) << 100 << 33;
    // A default QSize is -1 x -1 and so invalid. The test then loads no image, and -1 is the
    // answer for an item that has nothing to fit.
    QTest::newRow("no picture") << QSize() << 200 << -1;
    // 2^24 x 40000 overflows 32 bits; the height stops at 2^24.
    QTest::newRow("huge ratio") << QSize(1, 40000) << (1 << 24) << (1 << 24);
}

void TestPictureContent::fittingHeight()
{
    QFETCH(QSize, picture);
    QFETCH(int, width);
    QFETCH(int, height);
    PictureContent item(false, nullptr, 0, nullptr);
    if (picture.isValid())
        QVERIFY(item.loadImage(QString(), filled(picture.width(), picture.height(), Qt::red), false, false, false));
    QCOMPARE(item.fittingHeight(width), height);
}

// An invalid size marks a file that must be refused: the test compares the result of loadFile with
// size.isValid(), and after a refusal expects neither a pixmap nor a path.
void TestPictureContent::loadsRealFiles_data()
{
    ZT_REQUIRE_SAMPLES();
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // Stored 308 x 231, turned upright by its orientation tag.
    QTest::newRow("orientation 6") << "jpeg/orientation-6.jpg" << QSize(231, 308);
    QTest::newRow("HEIC") << "heif/example.heic" << QSize(1280, 854);
    QTest::newRow("truncated JPEG") << "jpeg/truncated.jpg" << QSize();
    QTest::newRow("HEIF brand not read") << "heif/lightning_mini.heif" << QSize();
    QTest::newRow("missing") << "jpeg/missing.jpg" << QSize();
}

void TestPictureContent::loadsRealFiles()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    PictureContent item(false, nullptr, 0, nullptr);
    const bool loaded = item.loadFile(zt::test::testDataPath(file), true, true, true, false);
    QCOMPARE(loaded, size.isValid());
    if (loaded) {
        QCOMPARE(item.pixmap()->size(), size);
        // Loading also has to fit the content rectangle to the picture's ratio. Comparing it with
        // fittingHeight checks this for whatever width the item has.
        QCOMPARE(item.contentRect().height(), item.fittingHeight(item.contentRect().width()));
    } else {
        QVERIFY(!item.pixmap());
        QVERIFY(item.filePaths().isEmpty());
    }
}

void TestPictureContent::keepPath_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    // The directory has to exist, since a path through "sub/.." resolves to a canonical path only
    // if "sub" is really there.
    QDir(m_dir.path()).mkdir("sub");
    const QString linked = m_dir.filePath("link.jpg");
    QFile::link(m_photo, linked);
    QTest::newRow("symbolic link") << linked << QFileInfo(m_photo).canonicalFilePath();
    QTest::newRow("dots") << m_dir.path() + "/./sub/../photo.jpg" << QFileInfo(m_photo).canonicalFilePath();
    // QFileInfo gives an empty canonical path for a file that does not exist, so here the path has
    // to be kept as it was given.
    QTest::newRow("no such file") << "/nowhere/picture.png"
                                  << "/nowhere/picture.png";
}

void TestPictureContent::keepPath()
{
    QFETCH(QString, given);
    QFETCH(QString, kept);
    PictureContent item(false, nullptr, 0, nullptr);
    QVERIFY(item.loadImage(given, filled(4, 3, Qt::red), true, false, false));
    QCOMPARE(item.filePaths(), QStringList { kept });
    // With the third argument false the image is replaced but the path is not: the item still
    // names the file from the first load.
    QVERIFY(item.loadImage("/elsewhere.png", filled(4, 3, Qt::red), false, false, false));
    QCOMPARE(item.filePaths(), QStringList { kept });
}

void TestPictureContent::failedLoadKeepsItem()
{
    PictureContent item(false, nullptr, 0, nullptr);
    QVERIFY(item.loadFile(m_photo, true, true, true, false));
    item.applyEffect(PictureEffect { 17, 40, QRect(), false });
    // The cache key changes whenever a pixmap is replaced or altered, so an equal key afterwards
    // shows that the picture was left alone, without comparing pixels.
    const qint64 key = item.pixmap()->cacheKey();
    // Connected only after the successful load and the effect, so that the count covers just the
    // three failing loads.
    QSignalSpy changed(&item, &AbstractContent::contentChanged);

    QVERIFY(!item.loadImage(m_square, QImage(), true, true, false));
    QVERIFY(!item.loadPixmap(m_square, QPixmap(), QImage(), true, true, false));
    QVERIFY(
        !item.loadFile(zt::test::writeTruncatedJpeg(m_dir, QStringLiteral("truncated.jpg")), true, true, true, false));
    QCOMPARE(item.pixmap()->cacheKey(), key);
    QCOMPARE(item.filePaths(), QStringList { QFileInfo(m_photo).canonicalFilePath() });
    QVERIFY(item.isOpaqueBody());
    // The effect of type 17 applied above is kept in slot 2. Still finding it enabled shows that a
    // failed load does not reset effects.
    QVERIFY(item.effects().at(2)->enabled);
    QCOMPARE(changed.count(), 0);
}

void TestPictureContent::drop_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("replaces");
    QTest::newRow("readable PNG") << m_square << true;
    QTest::newRow("truncated JPEG") << zt::test::writeTruncatedJpeg(m_dir, QStringLiteral("truncated.jpg")) << false;
    // The test's own source file serves as a file that exists and can be read but holds no
    // picture.
    QTest::newRow("not an image") << QFINDTESTDATA("tst_picturecontent.cpp") << false;
    QTest::newRow("missing") << m_dir.filePath("missing.png") << false;
}

void TestPictureContent::drop()
{
    QFETCH(QString, file);
    QFETCH(bool, replaces);
    AbstractScene scene;
    DropTarget item(false, &scene, 5, nullptr);
    QVERIFY(item.loadFile(m_photo, true, true, true, false));
    item.setPos(50, 60);
    // The height of 100 is deliberately not the one that fits: 400 x 300 at width 200 would need
    // 150. A refused drop must keep 100, while the square picture brings it to 200, so neither
    // outcome can be mistaken for the other.
    item.setContentRect(QRect(-100, -50, 200, 100), false);
    item.applyEffect(PictureEffect { 17, 40, QRect(), false });
    // Type 1 switches on the horizontal flip, which is looked for again after a refused drop.
    item.applyEffect(PictureEffect { 1, 0, QRect(), false });
    const qint64 key = item.pixmap()->cacheKey();

    QCOMPARE(dropOnto(item, file), replaces);
    QCOMPARE(item.pos(), QPointF(50, 60));
    QCOMPARE(item.frameClass(), 5);
    QCOMPARE(item.contentRect().width(), 200);
    if (replaces) {
        QCOMPARE(item.pixmap()->size(), QSize(300, 300));
        QCOMPARE(item.contentRect().height(), 200);
        QCOMPARE(item.filePaths(), QStringList { QFileInfo(file).canonicalFilePath() });
        // A new picture starts with the slots before the opacity slot switched off. The loop ends
        // there, so opacity is left out of this check.
        for (int i = 0; i < CPixmap::OpacitySlot; ++i)
            QVERIFY(!item.effects().at(i)->enabled);
    } else {
        QCOMPARE(item.pixmap()->cacheKey(), key);
        QCOMPARE(item.contentRect().height(), 100);
        QCOMPARE(item.filePaths(), QStringList { QFileInfo(m_photo).canonicalFilePath() });
        QVERIFY(item.effects().at(CPixmap::FlipHorizontalSlot)->enabled);
    }
}

void TestPictureContent::applyEffect()
{
    PictureContent item(false, nullptr, 0, nullptr);
    QVERIFY(item.loadImage(QString(), asymmetric(), false, false, false));
    QSignalSpy changed(&item, &AbstractContent::contentChanged);
    // The opacity must arrive in two places, the item's own contentOpacity and the parameter of
    // the picture's opacity slot.
    item.applyEffect(PictureEffect { 7, 0.25, QRect(), false });
    QCOMPARE(item.contentOpacity(), 0.25);
    QCOMPARE(item.effects().at(CPixmap::OpacitySlot)->param, 0.25);
    item.applyEffect(PictureEffect { 16, -30, QRect(), false });
    QCOMPARE(item.effects().at(1)->param, -30.0);
    QCOMPARE(changed.count(), 2);
    // The same records as the picture's.
    QCOMPARE(item.effects().first().data(), item.pixmap()->effects().first().data());
}

// Every call that needs a picture must be harmless without one: opacity stays at 1, no change is
// signalled and painting leaves the target transparent. A snapshot still has the full size asked
// for.
void TestPictureContent::withoutPicture()
{
    PictureContent item(false, nullptr, 0, nullptr);
    QSignalSpy changed(&item, &AbstractContent::contentChanged);
    item.applyEffect(PictureEffect { 7, 0.25, QRect(), false });
    item.setMaskImage(mask(4, 4, [](int, int) { return true; }));
    item.dropWorkingImage();
    item.applyLoadedEffects();
    QCOMPARE(item.contentOpacity(), 1.0);
    QCOMPARE(changed.count(), 0);
    const QImage body = paintBody(item, QSize(20, 10), Qt::IgnoreAspectRatio);
    QCOMPARE(body, drawn(QPixmap(), QSize(20, 10)));
    QCOMPARE(item.snapshot(QSize(8, 6), Qt::KeepAspectRatio).size(), QSize(8, 6));
}

void TestPictureContent::paintsFromScaledCopy()
{
    PictureContent item(false, nullptr, 0, nullptr);
    QVERIFY(item.loadImage(QString(), asymmetric(400, 300), false, false, false));
    const QPixmap &picture = *item.pixmap();
    for (const qreal ratio : { 1.0, 2.0 }) {
        const QSize size(120, 70);
        // The expected copy is scaled straight from the full picture to device pixels, 240 x 140
        // at ratio 2, and then drawn one to one. Scaling to logical size first and enlarging
        // afterwards would give blurred pixels and a mismatch.
        const QPixmap scaled
            = picture.scaled((QSizeF(size) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(paintBody(item, size, Qt::IgnoreAspectRatio, ratio), drawn(scaled, size, ratio));
    }
}

void TestPictureContent::stretchesWhileTransforming()
{
    PictureContent item(false, nullptr, 0, nullptr);
    QVERIFY(item.loadImage(QString(), asymmetric(400, 300), false, false, false));
    // The large value keeps the item in its transforming state for the paint that follows. In that
    // state only an existing scaled copy is used, and none is made.
    item.markTransforming(60000);
    // No copy yet: nothing to stretch.
    QCOMPARE(paintBody(item, QSize(80, 60), Qt::IgnoreAspectRatio), drawn(QPixmap(), QSize(80, 60)));

    item.markTransforming(0);
    // The state may end only once events have been processed, so the check is retried while the
    // event loop runs.
    QTRY_VERIFY(!item.isTransforming());
    // This ordinary paint leaves a 40 x 30 copy in the item. The next one, at 80 x 60 while
    // transforming, has to stretch that copy rather than scale the picture anew, so the reference
    // is drawn from this small image.
    const QImage small = paintBody(item, QSize(40, 30), Qt::IgnoreAspectRatio);
    item.markTransforming(60000);
    const QPixmap cache = QPixmap::fromImage(small);
    QCOMPARE(paintBody(item, QSize(80, 60), Qt::IgnoreAspectRatio), drawn(cache, QSize(80, 60)));
}

void TestPictureContent::paintsForOutput_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("clip");
    // The rectangle that must end up covered. Keeping the ratio, 400 x 300 becomes 200 x 150, with
    // (200 - 150) / 2 = 25 rows left free above and below; a clip 100 wide cuts that to 100 x 150.
    QTest::addColumn<QRect>("painted");
    // 400 x 300 into 200 x 200.
    QTest::newRow("keep ratio") << int(Qt::KeepAspectRatio) << QRect() << QRect(0, 25, 200, 150);
    // Covering 200 x 200 takes a picture about 267 wide and 200 high, so it reaches past both
    // sides and no pixel of the target stays free.
    QTest::newRow("by expanding") << int(Qt::KeepAspectRatioByExpanding) << QRect() << QRect(0, 0, 200, 200);
    // The painter's clip (a frame's shape) still holds.
    QTest::newRow("clipped") << int(Qt::KeepAspectRatio) << QRect(0, 0, 100, 200) << QRect(0, 25, 100, 150);
}

void TestPictureContent::paintsForOutput()
{
    QFETCH(int, mode);
    QFETCH(QRect, clip);
    QFETCH(QRect, painted);
    PictureContent item(false, nullptr, 0, nullptr);
    QVERIFY(item.loadImage(QString(), filled(400, 300, Qt::blue), false, false, false));
    const QImage image = paintBody(item, QSize(200, 200), Qt::AspectRatioMode(mode), 1, clip);
    // The picture is opaque and the background transparent, so alpha alone tells whether a pixel
    // was painted. Checking both ways catches gaps inside the rectangle as well as paint outside
    // it.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)) != 0, painted.contains(x, y));
}

void TestPictureContent::contextMenu_data()
{
    QTest::addColumn<QString>("entry");
    // Signals are stored as SIGNAL() strings because their signatures differ; QSignalSpy takes
    // such a string, so one test body serves all rows.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("To Front") << "To Front" << QByteArray(SIGNAL(changeStack(int))) << QVariantList { 1 };
    QTest::newRow("Raise") << "Raise" << QByteArray(SIGNAL(changeStack(int))) << QVariantList { 2 };
    QTest::newRow("Lower") << "Lower" << QByteArray(SIGNAL(changeStack(int))) << QVariantList { 3 };
    QTest::newRow("To Back") << "To Back" << QByteArray(SIGNAL(changeStack(int))) << QVariantList { 4 };
    QTest::newRow("Flip H") << "Flip H" << QByteArray(SIGNAL(flipHorizontally())) << QVariantList {};
    QTest::newRow("Flip V") << "Flip V" << QByteArray(SIGNAL(flipVertically())) << QVariantList {};
    QTest::newRow("Remove") << "Remove" << QByteArray(SIGNAL(requestRemoval())) << QVariantList {};
}

void TestPictureContent::contextMenu()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);
    AbstractScene scene;
    scene.resizeScene(QSize(400, 400));
    PictureContent other(false, &scene, 0, nullptr);
    other.setPos(300, 300);
    // Another item is selected beforehand, so that the last check shows the menu moving the
    // selection to the item it was opened on, not merely adding to it.
    other.setSelected(true);
    PictureContent item(false, &scene, 0, nullptr);
    QVERIFY(item.loadFile(m_photo, true, true, true, false));
    item.setPos(100, 100);
    QSignalSpy spy(&item, signal.constData());

    bool accepted = false;
    const QStringList texts = runContextMenu(scene, item, entry, &accepted);
    QVERIFY(accepted);
    // No entry stands in parentheses, which means that each one has an icon and shows no shortcut.
    QCOMPARE(texts, QStringList({ "To Front", "Raise", "Lower", "To Back", "-", "Flip H", "Flip V", "-", "Remove" }));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first(), arguments);
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { &item });
}

ZT_TEST_MAIN(TestPictureContent)
#include "tst_picturecontent.moc"
