/*
 * Checks the start screen's two tiles: their size, frame, placement, clicks, focus and swelling
 * under the pointer or Tab. Most tests build a HomeAppliance, show the widget around its view
 * through showHome, and then send mouse or key events to the view, its viewport or its window.
 * Tile positions are read from the scene and mapped to viewport points, so the view has to be
 * shown and laid out before a test asks for them. Signal spies on the scene tell whether a tile
 * started something, and the tiles' running animations tell when a swell has ended.
 */
#include "framecatalog.h"
#include "homeappliance.h"
#include "homelabel.h"
#include "homescene.h"
#include "logicalpixel.h"
#include "sceneview.h"
#include "testmain.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The home screen's widget shown with the given size, as the main window's
// central area would show it.
void showHome(HomeAppliance &home, const QSize &size)
{
    // The view is a child of the widget that gets shown, so the size is set on that parent.
    // Waiting for exposure lets the window come up before a test reads positions or sends events.
    QWidget *central = home.view()->parentWidget();
    central->resize(size);
    central->show();
    QVERIFY(QTest::qWaitForWindowExposed(central));
}

QPointF tileCentre(const HomeLabel *label)
{
    return label->mapToScene(label->boundingRect().center());
}

QPoint viewPointOf(const HomeAppliance &home, const HomeLabel *label)
{
    return home.view()->mapFromScene(tileCentre(label));
}

// The pointer comes from the empty middle of the screen onto the tile (a
// move to where the pointer already is sends nothing).
void pointAt(const HomeAppliance &home, const HomeLabel *label)
{
    // (500, 20) is clear of the tiles in a 1000 x 600 view, where their centres are at x 260 and
    // 740; callers are expected to have shown that size.
    QTest::mouseMove(home.view()->viewport(), QPoint(500, 20));
    QTest::mouseMove(home.view()->viewport(), viewPointOf(home, label));
}

// Looks at the animations parented to the tile. A tile with none counts as not running, since
// any_of over an empty list is false, so a deleted animation reads the same as a stopped one.
bool swellRunning(const HomeLabel *label)
{
    const QList<QPropertyAnimation *> animations = label->findChildren<QPropertyAnimation *>();
    return std::any_of(animations.cbegin(), animations.cend(),
        [](const QPropertyAnimation *animation) { return animation->state() == QAbstractAnimation::Running; });
}

} // namespace

class TestHomeScreen : public QObject
{
    Q_OBJECT

private slots:
    void appliance();
    void tilesAndFrame();
    void layout_data();
    void layout();
    void look();
    void clicks_data();
    void clicks();
    void doubleClickStartsOnce();
    void tilesStayPut();
    void hoverSwells();
    void clickResetsSwell();
    void tabSwells();
    void wheelNeverZooms();
};

void TestHomeScreen::appliance()
{
    HomeAppliance home;
    QCOMPARE(home.name(), QStringLiteral("Home"));
    QVERIFY(!home.isModified());
    QVERIFY(home.save(QString()));
    QVERIFY(home.exportImage());
    QVERIFY(!home.handleKey(Qt::Key_A));
    QCOMPARE(home.view()->scene(), home.scene());
    QVERIFY(!home.view()->edgeShadow());
    QCOMPARE(home.scene()->labels().size(), 2);
}

void TestHomeScreen::tilesAndFrame()
{
    // Set to another class first, so that the 4 read back has to come from building the scene.
    FrameCatalog::setDefaultClass(1);
    HomeScene scene;
    QCOMPARE(FrameCatalog::defaultClass(), 4);

    // A 400 x 400 picture is one device pixel per picture pixel on a dense
    // screen, half its size on a plain one.
    const double ratio = qApp->devicePixelRatio();
    // At a ratio of 1 the side is 200, at 1.25 it is int(400 / 1.25) = 320, and at 2 it is 200
    // again.
    const int side = ratio >= 1.001 ? int(400 / ratio) : 200;
    const QList<HomeLabel *> labels = scene.labels();
    for (const HomeLabel *label : labels) {
        QCOMPARE(label->type(), int(HomeLabel::Type));
        QCOMPARE(label->contentRect(), QRect(-(side / 2), -(side / 2), side, side));
        QCOMPARE(label->frameClass(), 4);
        QCOMPARE(label->zValue(), 1.0);
        QCOMPARE(label->displayName(), QStringLiteral("HomeLabel"));
        QVERIFY(!(label->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!(label->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(label->flags() & QGraphicsItem::ItemIsFocusable);
    }
    if (qFuzzyCompare(ratio, 1.25))
        QCOMPARE(labels.first()->contentRect().size(), QSize(320, 320));
}

void TestHomeScreen::layout_data()
{
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<QSize>("sceneSize");
    QTest::addColumn<QPointF>("mosaicCentre");
    QTest::addColumn<QPointF>("collageCentre");
    QTest::addColumn<bool>("handDrag");

    // The centres mirror each other about the middle of the scene: 260 + 740 = 1000 here and 160 +
    // 440 = 600 in the next row.
    QTest::newRow("1000 x 600") << QSize(1000, 600) << QSize(1000, 600) << QPointF(260, 288) << QPointF(740, 288)
                                << false;
    // Both sides are below the minimum, so 500 grows to 600 and 150 to 200. The scene is then
    // larger than the viewport, and the view is expected to allow dragging by hand.
    QTest::newRow("500 x 150 keeps 600 x 200")
        << QSize(500, 150) << QSize(600, 200) << QPointF(160, 68) << QPointF(440, 68) << true;
}

void TestHomeScreen::layout()
{
    QFETCH(QSize, viewport);
    QFETCH(QSize, sceneSize);
    QFETCH(QPointF, mosaicCentre);
    QFETCH(QPointF, collageCentre);
    QFETCH(bool, handDrag);

    HomeAppliance home;
    showHome(home, viewport);
    // The scene may get its size only after the window is exposed, so this is polled; the tile
    // centres are read once it holds.
    QTRY_COMPARE(home.scene()->sceneSize(), sceneSize);
    QCOMPARE(home.scene()->sceneRect(), QRectF(QPointF(0, 0), sceneSize));
    QCOMPARE(tileCentre(home.scene()->labels().at(0)), mosaicCentre);
    QCOMPARE(tileCentre(home.scene()->labels().at(1)), collageCentre);
    QCOMPARE(home.view()->dragMode(), handDrag ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
}

void TestHomeScreen::look()
{
    HomeAppliance home;
    showHome(home, QSize(1000, 600));
    QTRY_COMPARE(home.scene()->sceneSize(), QSize(1000, 600));
    const QImage grab = home.view()->viewport()->grab().toImage();

    // Dark everywhere outside the tiles, edges included (no edge shadows).
    using zt::test::logicalPixel;
    const QColor dark(0x22, 0x22, 0x22);
    for (const QPoint &point : { QPoint(0, 0), QPoint(500, 0), QPoint(999, 300), QPoint(500, 300), QPoint(0, 599) })
        QCOMPARE(logicalPixel(grab, point.x(), point.y()), dark);
    // The tile pictures are drawn.
    const QPoint mosaic = viewPointOf(home, home.scene()->labels().at(0));
    QVERIFY(logicalPixel(grab, mosaic.x(), mosaic.y()) != dark);
}

void TestHomeScreen::clicks_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("tarmenoStarts");
    QTest::addColumn<int>("collageStarts");

    // The tile number is an index into labels(): 0 is the mosaic, which emits startTarmeno, and 1
    // the collage, which emits startCanvas.
    QTest::newRow("left on the mosaic") << 0 << int(Qt::LeftButton) << 1 << 0;
    QTest::newRow("left on the collage") << 1 << int(Qt::LeftButton) << 0 << 1;
    QTest::newRow("right on the mosaic") << 0 << int(Qt::RightButton) << 0 << 0;
    QTest::newRow("middle on the collage") << 1 << int(Qt::MiddleButton) << 0 << 0;
}

void TestHomeScreen::clicks()
{
    QFETCH(int, tile);
    QFETCH(int, button);
    QFETCH(int, tarmenoStarts);
    QFETCH(int, collageStarts);

    HomeAppliance home;
    showHome(home, QSize(1000, 600));
    QSignalSpy tarmeno(home.scene(), &HomeScene::startTarmeno);
    QSignalSpy collage(home.scene(), &HomeScene::startCanvas);
    QSignalSpy panorama(home.scene(), &HomeScene::startPanorama);

    QTest::mouseClick(
        home.view()->viewport(), Qt::MouseButton(button), {}, viewPointOf(home, home.scene()->labels().at(tile)));
    QCOMPARE(tarmeno.size(), tarmenoStarts);
    QCOMPARE(collage.size(), collageStarts);
    QCOMPARE(panorama.size(), 0);

    // Between the tiles nothing starts either.
    QTest::mouseClick(home.view()->viewport(), Qt::LeftButton, {}, QPoint(500, 300));
    // The spies are not cleared, so the totals include the first click and must simply not have
    // grown: in the first row 1 + 0 stays 1.
    QCOMPARE(tarmeno.size() + collage.size(), tarmenoStarts + collageStarts);
}

void TestHomeScreen::doubleClickStartsOnce()
{
    HomeAppliance home;
    showHome(home, QSize(1000, 600));
    QSignalSpy tarmeno(home.scene(), &HomeScene::startTarmeno);

    // Through the window, as the platform delivers a double click: press,
    // release, then a second press that becomes the double click.
    QWidget *window = home.view()->window();
    const QPoint point = home.view()->viewport()->mapTo(window, viewPointOf(home, home.scene()->labels().at(0)));
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, point);
    QCOMPARE(tarmeno.size(), 1);
}

void TestHomeScreen::tilesStayPut()
{
    HomeAppliance home;
    showHome(home, QSize(1000, 600));
    HomeLabel *label = home.scene()->labels().at(1);
    const QPointF before = label->pos();
    const QPoint start = viewPointOf(home, label);

    QTest::mousePress(home.view()->viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(home.view()->viewport(), start + QPoint(40, 30));
    QTest::mouseMove(home.view()->viewport(), start + QPoint(80, 60));
    QTest::mouseRelease(home.view()->viewport(), Qt::LeftButton, {}, start + QPoint(80, 60));
    QCOMPARE(label->pos(), before);
    QVERIFY(!label->isSelected());
    QVERIFY(home.scene()->selectedItems().isEmpty());

    // Keys that nudge a canvas item leave a tile alone and reach the scene.
    QSignalSpy keys(home.scene(), &HomeScene::keyPressed);
    home.scene()->setFocusItem(label);
    QTest::keyClick(home.view(), Qt::Key_Right);
    QCOMPARE(label->pos(), before);
    QCOMPARE(keys.size(), 1);
    QCOMPARE(keys.first().first().toInt(), int(Qt::Key_Right));
}

void TestHomeScreen::hoverSwells()
{
    HomeAppliance home;
    showHome(home, QSize(1000, 600));
    HomeLabel *label = home.scene()->labels().at(0);

    pointAt(home, label);
    // Wait for the start before the end: the second check alone would also pass before the swell
    // had begun.
    QTRY_VERIFY(swellRunning(label));
    QTRY_VERIFY(!swellRunning(label));
    QCOMPARE(label->scale(), 1.1);
    // The corner handles and the remove button of a canvas item never show.
    const QList<QGraphicsItem *> children = label->childItems();
    // Without this an empty list would let the loop below pass without checking anything.
    QVERIFY(!children.isEmpty());
    for (const QGraphicsItem *child : children)
        QVERIFY(!child->isVisible());

    // In and out quickly: the last move decides.
    QTest::mouseMove(home.view()->viewport(), QPoint(500, 300));
    QTest::mouseMove(home.view()->viewport(), viewPointOf(home, label));
    QTest::mouseMove(home.view()->viewport(), QPoint(500, 300));
    QTRY_VERIFY(!swellRunning(label));
    QCOMPARE(label->scale(), 1.0);
}

void TestHomeScreen::clickResetsSwell()
{
    HomeAppliance home;
    showHome(home, QSize(1000, 600));
    HomeLabel *label = home.scene()->labels().at(1);

    // A click while the tile is still swelling: it shows at its normal size
    // at once and stays so.
    pointAt(home, label);
    // Not polled, since the click below has to land while the animation runs; the move must
    // therefore have started it already.
    QVERIFY(swellRunning(label));
    QTest::mouseClick(home.view()->viewport(), Qt::LeftButton, {}, viewPointOf(home, label));
    QCOMPARE(label->scale(), 1.0);
    QVERIFY(!swellRunning(label));
    // The animation objects may go away only once the event loop runs, so this is polled. The
    // scale is read again afterwards to show that their going doesn't bring the swell back.
    QTRY_VERIFY(label->findChildren<QPropertyAnimation *>().isEmpty());
    QCOMPARE(label->scale(), 1.0);
}

void TestHomeScreen::tabSwells()
{
    HomeAppliance home;
    showHome(home, QSize(1000, 600));
    QWidget *window = home.view()->window();
    // Tab moves focus between items only while the view has keyboard focus, which in turn needs an
    // active window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    home.view()->setFocus();
    QTRY_VERIFY(home.view()->hasFocus());
    const QList<HomeLabel *> labels = home.scene()->labels();

    QTest::keyClick(home.view(), Qt::Key_Tab);
    // qgraphicsitem_cast goes by type() and gives null for a null or different item, so the check
    // below also covers focus landing elsewhere.
    HomeLabel *first = qgraphicsitem_cast<HomeLabel *>(home.scene()->focusItem());
    QVERIFY(first);
    QTRY_VERIFY(!swellRunning(first));
    QCOMPARE(first->scale(), 1.1);

    QTest::keyClick(home.view(), Qt::Key_Tab);
    HomeLabel *second = qgraphicsitem_cast<HomeLabel *>(home.scene()->focusItem());
    QVERIFY(second && second != first);
    // Two animations may run here, one shrinking the tile that lost focus and one growing the new
    // one; both must end before the scales are read.
    QTRY_VERIFY(!swellRunning(first) && !swellRunning(second));
    QCOMPARE(first->scale(), 1.0);
    QCOMPARE(second->scale(), 1.1);
    QVERIFY(labels.contains(first) && labels.contains(second));
}

void TestHomeScreen::wheelNeverZooms()
{
    HomeAppliance home;
    showHome(home, QSize(1000, 600));
    const QPointF position(500, 300);
    // An angle delta of 120 is one notch of a common wheel, sent with Ctrl held, the usual zoom
    // gesture. sendEvent delivers it before returning, so the scales can be read at once.
    QWheelEvent event(position, home.view()->viewport()->mapToGlobal(position), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(home.view()->viewport(), &event);
    QCOMPARE(home.view()->viewScale(), 1.0);
    QCOMPARE(home.scene()->viewScale(), 1.0);
}

ZT_TEST_MAIN(TestHomeScreen)
#include "tst_homescreen.moc"
