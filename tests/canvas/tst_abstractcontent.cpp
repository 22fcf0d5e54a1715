/*
 * Exercises canvas items through TestContent, a body that paints itself red, by driving geometry,
 * frames, key and hover events, shadow, perspective and disposal, then reading back state, signals
 * or rendered pixels. Slots that need an item create the scene before it, so an item on the stack
 * is destroyed first and leaves a scene that still exists. Items that get deleted during a test
 * live on the heap instead. Slots ending in _data fill the rows for the slot of the same name,
 * which fetches them with QFETCH. Pixel checks render the scene into a transparent image whose
 * origin is the corner of the item's rectangle.
 */
#include "abstractscene.h"
#include "buttonitem.h"
#include "corneritem.h"
#include "framecatalog.h"
#include "qcolorselectorbutton.h"
#include "qpopupcolorwidget.h"
#include "testcontent.h"
#include "testmain.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsSceneHoverEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Looks at direct children only, not at deeper descendants. The comparison with T::Type is what
// makes the static_cast valid, so T needs a Type value that no other child class reports.
template <typename T> QList<T *> childrenOfType(const QGraphicsItem *item)
{
    QList<T *> found;
    for (QGraphicsItem *child : item->childItems())
        if (child->type() == T::Type)
            found << static_cast<T *>(child);
    return found;
}

// The item rendered alone into an image of its body's size.
QImage renderBody(AbstractScene &scene, const AbstractContent &item)
{
    // The content rectangle is centred on the item's origin, so for a 200 x 150 body pixel (100,
    // 75) of the image is the origin and pixel (0, 0) the top-left corner.
    const QRectF body = item.mapRectToScene(QRectF(item.contentRect()));
    QImage image(body.size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the alpha checks depend on undrawn ones being 0.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // This draws whatever the scene has in that rectangle, so the result shows the item alone only
    // while nothing else lies there.
    scene.render(&painter, QRectF(QPointF(0, 0), body.size()), body);
    return image;
}

// Hidden popups are listed too, since topLevelWidgets() covers them. An empty result therefore
// means that the popups were destroyed, and visibility has to be checked separately.
QList<QPopupColorWidget *> openPopups()
{
    QList<QPopupColorWidget *> popups;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *popup = qobject_cast<QPopupColorWidget *>(widget))
            popups << popup;
    return popups;
}

} // namespace

class TestAbstractContent : public QObject
{
    Q_OBJECT

private slots:
    void newItem();
    void setContentRect();
    void refitContentRect_data();
    void refitContentRect();
    void frameBounds();
    void frameStyleAccessors();
    void keys_data();
    void keys();
    void positionClamp_data();
    void positionClamp();
    void keepInside();
    void opacityAndSelectionPixels();
    void shapedFrameClipsBody();
    void shadow();
    void perspective();
    void hoverShowsControls();
    void disposalFadesAndDeletes();
    void transformingEnds();
    void ratioScaledPixmap_data();
    void ratioScaledPixmap();
    void shadowPopupBelongsToItem();
};

void TestAbstractContent::newItem()
{
    // The third constructor argument picks the frame: with 0 there is none, so the bounds equal
    // the content rectangle.
    AbstractScene scene;
    TestContent item(&scene, 0);
    QCOMPARE(item.scene(), &scene);
    QCOMPARE(item.contentRect(), QRect(-100, -75, 200, 150));
    QCOMPARE(item.boundingRect(), QRectF(-100, -75, 200, 150));
    QCOMPARE(item.frameClass(), 0);
    QCOMPARE(item.contentOpacity(), 1.0);
    QCOMPARE(item.shadowRadius(), 10.0);
    QCOMPARE(item.shadowColor(), QColor(Qt::black));
    QCOMPARE(item.handleColor(), QColor(67, 156, 243));
    QVERIFY(!item.graphicsEffect());
    QVERIFY(item.flags().testFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
        | QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemSendsGeometryChanges));
    // Three corners and one button make up the four controls that hoverShowsControls() expects to
    // find.
    QCOMPARE(childrenOfType<CornerItem>(&item).size(), 3);
    QCOMPARE(childrenOfType<ButtonItem>(&item).size(), 1);
    // The middle of the 40 x 30 snapshot, where the body's red must appear.
    QCOMPARE(item.snapshot(QSize(40, 30), Qt::IgnoreAspectRatio).toImage().pixelColor(20, 15), QColor(Qt::red));
}

void TestAbstractContent::setContentRect()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    // Width 0 (right = left - 1) and height 0 are refused.
    item.setContentRect(QRect(-10, -10, 0, 30), false);
    item.setContentRect(QRect(-10, -10, 30, 0), false);
    // The two-point constructor gives width 0 - 10 + 1 = -9 and height 11, so here a negative
    // width alone has to cause the refusal.
    item.setContentRect(QRect(QPoint(10, 10), QPoint(0, 20)), false);
    QCOMPARE(item.contentRect(), QRect(-100, -75, 200, 150));

    // An accepted rectangle after the refused ones shows that the setter still works, and that the
    // bounds follow the content when there is no frame.
    item.setContentRect(QRect(-20, -10, 40, 20), false);
    QCOMPARE(item.contentRect(), QRect(-20, -10, 40, 20));
    QCOMPARE(item.boundingRect(), QRectF(-20, -10, 40, 20));
}

// The fitting value is the height the item answers for its width of 200. At 0 the height becomes
// the width, and at 1 or -1 the present height of 150 stays. Otherwise the new height is centred
// on the origin: 51 / 2 is 25 in integers, so the top is -25 and the last row 25.
void TestAbstractContent::refitContentRect_data()
{
    QTest::addColumn<int>("fitting");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("default: a square") << 0 << QRect(-100, -100, 200, 200);
    QTest::newRow("odd height centred") << 51 << QRect(-100, -25, 200, 51);
    QTest::newRow("1 leaves the height") << 1 << QRect(-100, -75, 200, 150);
    QTest::newRow("-1 leaves the height") << -1 << QRect(-100, -75, 200, 150);
}

void TestAbstractContent::refitContentRect()
{
    QFETCH(int, fitting);
    QFETCH(QRect, expected);
    AbstractScene scene;
    TestContent item(&scene, 0);
    // This must be set before the refit, which takes the height from it.
    item.fitting = fitting;
    item.refitContentRect();
    QCOMPARE(item.contentRect(), expected);
}

void TestAbstractContent::frameBounds()
{
    AbstractScene scene;
    TestContent item(&scene, 1);
    // Frame 1 starts with a margin of 10 on each side: 200 + 20 by 150 + 20. A margin of 4 then
    // gives 208 x 158.
    QCOMPARE(item.boundingRect(), QRectF(-110, -85, 220, 170));
    item.setFrameMargin(4);
    QCOMPARE(item.boundingRect(), QRectF(-104, -79, 208, 158));
    // A shaped frame strokes its edge: its pen reaches one unit further.
    item.setFrame(FrameCatalog::createFrame(5));
    // The margin of 4 went with the old frame. The new one brings its own 10, plus 1 for the pen,
    // so the left edge is -100 - 11 = -111.
    QCOMPARE(item.boundingRect(), QRectF(-111, -86, 222, 172));
    // Removing the frame takes its margin with it, and the bounds shrink back to the content.
    item.setFrame(nullptr);
    QCOMPARE(item.boundingRect(), QRectF(-100, -75, 200, 150));
}

void TestAbstractContent::frameStyleAccessors()
{
    AbstractScene scene;
    // Without a frame there is nowhere to keep a style: the setters do nothing and the getters
    // answer white, 255 and 0.
    TestContent plain(&scene, 0);
    plain.setFrameColor(Qt::blue);
    plain.setFrameAlpha(3);
    plain.setFrameMargin(7);
    QCOMPARE(plain.frameColor(), QColor(Qt::white));
    QCOMPARE(plain.frameAlpha(), 255);
    QCOMPARE(plain.frameMargin(), 0);
    QCOMPARE(plain.boundingRect(), QRectF(-100, -75, 200, 150));

    // Frame 2 comes with a style of its own, red at alpha 200, which differs from the frameless
    // answers above.
    TestContent framed(&scene, 2);
    QCOMPARE(framed.frameColor(), QColor(255, 0, 0));
    QCOMPARE(framed.frameAlpha(), 200);
    QCOMPARE(framed.frameMargin(), 10);
    // A new colour keeps an opacity the user chose.
    framed.setFrameAlpha(100);
    // This colour is opaque, so the alpha would read 255 afterwards if the setter took it over
    // from the colour.
    framed.setFrameColor(QColor(0, 128, 0));
    QCOMPARE(framed.frameAlpha(), 100);
    QCOMPARE(framed.frameColor(), QColor(0, 128, 0));
}

// An arrow key moves the item by 10, with Ctrl by 1 and with Shift by 50, and Shift wins when both
// are held. The y axis points down, so Up is negative.
void TestAbstractContent::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<QPointF>("moved");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("removal");

    QTest::newRow("left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << true << QPointF(-10, 0) << true << false;
    QTest::newRow("up, Ctrl") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier) << true << QPointF(0, -1)
                              << true << false;
    QTest::newRow("right, Shift") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true
                                  << QPointF(50, 0) << true << false;
    QTest::newRow("down, Shift+Ctrl") << int(Qt::Key_Down)
                                      << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << true
                                      << QPointF(0, 50) << true << false;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << true << QPointF() << true << true;
    // Return is consumed although it neither moves nor removes anything, unlike an ordinary
    // letter, which is left for others to handle.
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true << QPointF() << true << false;
    QTest::newRow("other key") << int(Qt::Key_A) << Qt::KeyboardModifiers() << true << QPointF() << false << false;
    // Clearing the selectable flag switches off the item's key handling altogether, for removal as
    // well as for movement.
    QTest::newRow("not selectable") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << false << QPointF() << false
                                    << false;
    QTest::newRow("not selectable, Delete")
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << false << QPointF() << false << false;
}

void TestAbstractContent::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, selectable);
    QFETCH(QPointF, moved);
    QFETCH(bool, accepted);
    QFETCH(bool, removal);

    AbstractScene scene;
    // Wide enough that even a step of 50 from (100, 100) stays well inside, so the position clamp
    // cannot disturb the distances.
    scene.setSceneRect(-1000, -1000, 2000, 2000);
    TestContent item(&scene, 0);
    item.setPos(100, 100);
    item.setFlag(QGraphicsItem::ItemIsSelectable, selectable);
    // Delete only asks for removal. The item still exists afterwards, which is why its position
    // can be read below.
    QSignalSpy removed(&item, &AbstractContent::requestRemoval);

    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    // Delivered straight to the item, so it needs neither focus nor a view. A key event starts out
    // accepted, so a false result means that the item ignored it.
    scene.sendEvent(&item, &event);
    QCOMPARE(event.isAccepted(), accepted);
    QCOMPARE(item.pos(), QPointF(100, 100) + moved);
    QCOMPARE(removed.count(), removal ? 1 : 0);
}

// The clamp holds the item's position, not its bounds, within the scene rectangle, edges included
// and each axis on its own: (2500, -300) becomes (2000, 0). An item on the edge may therefore
// stick out by half its size.
void TestAbstractContent::positionClamp_data()
{
    QTest::addColumn<QRectF>("sceneRect");
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("2000 x 1000, beyond right and top")
        << QRectF(0, 0, 2000, 1000) << QPointF(2500, -300) << QPointF(2000, 0);
    QTest::newRow("2000 x 1000, beyond left and bottom")
        << QRectF(0, 0, 2000, 1000) << QPointF(-1, 1000.5) << QPointF(0, 1000);
    QTest::newRow("2000 x 1000, inside") << QRectF(0, 0, 2000, 1000) << QPointF(3, 4) << QPointF(3, 4);
    // In a small scene positions are left free, and one short side is enough for that, as the 2000
    // x 100 row shows. The rows don't pin down the size at which clamping begins.
    QTest::newRow("100 x 100 is free") << QRectF(0, 0, 100, 100) << QPointF(2500, -300) << QPointF(2500, -300);
    QTest::newRow("2000 x 100 is free") << QRectF(0, 0, 2000, 100) << QPointF(2500, -300) << QPointF(2500, -300);
}

void TestAbstractContent::positionClamp()
{
    QFETCH(QRectF, sceneRect);
    QFETCH(QPointF, proposed);
    QFETCH(QPointF, expected);

    AbstractScene scene;
    scene.setSceneRect(sceneRect);
    TestContent item(&scene, 0);
    // setPos() offers the new position to the item's itemChange() first, because
    // ItemSendsGeometryChanges is set, so the corrected value is already in place when the call
    // returns.
    item.setPos(proposed);
    QCOMPARE(item.pos(), expected);
}

void TestAbstractContent::keepInside()
{
    AbstractScene scene;
    // Large enough to hold (2500, 50), so that the scene's own clamp leaves the starting position
    // alone and keepInside() does all the moving.
    scene.setSceneRect(-5000, -5000, 10000, 10000);
    TestContent item(&scene, 0);
    item.setPos(2500, 50);
    item.keepInside(QRectF(0, 0, 1000, 1000));
    QCOMPARE(item.pos(), QPointF(1000, 50));
    // The allowed range is now x -10 to 10 and y 100 to 120. From (1000, 50) the item goes to the
    // nearest point, (10, 100), so both axes move this time.
    item.keepInside(QRectF(-10, 100, 20, 20));
    QCOMPARE(item.pos(), QPointF(10, 100));
}

void TestAbstractContent::opacityAndSelectionPixels()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    item.setSelected(true);

    QImage image = renderBody(scene, item);
    QCOMPARE(image.pixelColor(100, 75), QColor(Qt::red));
    // One pixel in from the left edge lies on the selection outline, which has the handle colour.
    QCOMPARE(image.pixelColor(1, 75), QColor(67, 156, 243));

    // Body at half opacity, the selection outline at full.
    item.setContentOpacity(0.5);
    image = renderBody(scene, item);
    // Half of 255 is 127.5, so rounding along the way may give a neighbour of 128.
    QVERIFY2(qAbs(image.pixelColor(100, 75).alpha() - 128) <= 1,
        qPrintable(image.pixelColor(100, 75).name(QColor::HexArgb)));
    // ARGB32 isn't premultiplied: halving the opacity changes alpha and leaves red at 255.
    QCOMPARE(image.pixelColor(100, 75).red(), 255);
    QCOMPARE(image.pixelColor(1, 75), QColor(67, 156, 243));

    // Rendering for output: no outline.
    AbstractScene::setRendering(true);
    image = renderBody(scene, item);
    // The flag is static and shared by all scenes. It is reset before the comparison because a
    // failing QCOMPARE returns from the slot at once and would leave it set for the slots that
    // follow.
    AbstractScene::setRendering(false);
    // Edge and middle must match exactly, both being the half-transparent body now.
    QCOMPARE(image.pixelColor(1, 75), image.pixelColor(100, 75));
}

void TestAbstractContent::shapedFrameClipsBody()
{
    AbstractScene scene;
    TestContent item(&scene, 5);
    // The frame rectangle, 220 x 170, with the body's rectangle 10 inside.
    QImage image(220, 170, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Image pixel (x, y) shows the item's point (x - 110, y - 85). Pixel (11, 11) is thus (-99,
    // -74), and 0.9² + 0.87² is about 1.57, above 1 and so outside even the outer ellipse.
    scene.render(&painter, QRectF(0, 0, 220, 170), item.mapRectToScene(QRectF(-110, -85, 220, 170)));
    painter.end();

    QCOMPARE(image.pixelColor(110, 85), QColor(Qt::red));
    // The body's corner lies outside both ellipses.
    QCOMPARE(image.pixelColor(11, 11).alpha(), 0);
    // Between the two ellipses: the frame, not the body.
    const QColor ring = image.pixelColor(110, 4);
    // Pixel (110, 4) is 81 above the centre, between the inner half-height of 75 and the outer 85.
    // Equal red and green tell the frame from the pure red body, and alpha above 0 shows that
    // something was drawn.
    QVERIFY2(ring.alpha() > 0 && ring.red() == ring.green(), qPrintable(ring.name(QColor::HexArgb)));
}

void TestAbstractContent::shadow()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    QSignalSpy colorChanged(&item, &AbstractContent::shadowColorChanged);
    QSignalSpy radiusChanged(&item, &AbstractContent::shadowRadiusChanged);

    // Black is the colour already set, so nothing is reported and no effect is created. A new item
    // has a shadow colour and radius but no shadow until one of them changes.
    item.setShadowColor(Qt::black);
    QVERIFY(!item.graphicsEffect());
    QCOMPARE(colorChanged.count(), 0);

    item.setShadowColor(Qt::red);
    auto *effect = qobject_cast<QGraphicsDropShadowEffect *>(item.graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->blurRadius(), 10.0);
    QCOMPARE(effect->color(), QColor(Qt::red));
    QCOMPARE(effect->offset(), QPointF(1, 1));
    QCOMPARE(colorChanged.count(), 1);

    // A radius this small removes the effect, which Qt deletes with it. The pointer fetched above
    // is then dangling and has to be fetched again once a larger radius brings the shadow back.
    item.setShadowRadius(0.5);
    QVERIFY(!item.graphicsEffect());
    item.setShadowRadius(20);
    effect = qobject_cast<QGraphicsDropShadowEffect *>(item.graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->blurRadius(), 20.0);
    item.setShadowRadius(20);
    // The changes to 0.5 and to 20 count. Setting 20 again does not.
    QCOMPARE(radiusChanged.count(), 2);
}

void TestAbstractContent::perspective()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    QSignalSpy changed(&item, &AbstractContent::perspectiveChanged);

    // So close to the present zero that it counts as equal, and no signal is sent.
    item.setPerspective(QPointF(1e-14, 0));
    QCOMPARE(changed.count(), 0);
    item.setPerspective(QPointF(30, -20));
    QCOMPARE(changed.count(), 1);
    // The point's x is the turn about the Y axis and its y the turn about the X axis. The two
    // calls don't commute, so their order matters.
    QCOMPARE(item.transform(), QTransform().rotate(-20, Qt::XAxis).rotate(30, Qt::YAxis));
    // Rotation is kept apart from the transform, so it neither changes the perspective here nor is
    // lost when the perspective is cleared below.
    item.setRotation(15);
    QCOMPARE(item.transform(), QTransform().rotate(-20, Qt::XAxis).rotate(30, Qt::YAxis));

    // invokeMethod() returns false if no slot has this name, so renaming the slot fails here at
    // run time and not in the compiler.
    QVERIFY(QMetaObject::invokeMethod(&item, "slotClearPerspective"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(item.perspective(), QPointF(0, 0));
    QVERIFY(item.transform().isIdentity());
    QCOMPARE(item.rotation(), 15.0);
    // The perspective is already zero, so clearing it again must stay silent.
    QVERIFY(QMetaObject::invokeMethod(&item, "slotClearPerspective"));
    QCOMPARE(changed.count(), 2);
}

void TestAbstractContent::hoverShowsControls()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    // Collects the controls afresh on each call, so the checks see the children the item has at
    // that moment.
    auto controls = [&item] {
        QList<QGraphicsItem *> all;
        for (CornerItem *corner : childrenOfType<CornerItem>(&item))
            all << corner;
        for (ButtonItem *button : childrenOfType<ButtonItem>(&item))
            all << button;
        return all;
    };
    // Without this count the loops below would pass on an empty list. The controls exist from the
    // start and are merely hidden.
    QCOMPARE(controls().size(), 4);
    for (QGraphicsItem *control : controls())
        QVERIFY(!control->isVisible());

    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene.sendEvent(&item, &enter);
    QVERIFY(item.controlsVisible());
    for (QGraphicsItem *control : controls())
        QVERIFY(control->isVisible());

    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(&item, &leave);
    // No event loop has run since the leave event, so the controls must be hidden within its
    // handling.
    for (QGraphicsItem *control : controls())
        QVERIFY(!control->isVisible());
}

void TestAbstractContent::disposalFadesAndDeletes()
{
    AbstractScene scene;
    // The item deletes itself, so it can't live on the stack. QPointer turns null at that moment,
    // which is how the test notices.
    QPointer<TestContent> item = new TestContent(&scene, 0);
    item->setSelected(true);
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene.sendEvent(item, &enter);

    // Controls, selection and the flags that allow moving and selecting go at once, while the item
    // itself lives on until its fade is over.
    item->disposeItem(true);
    QVERIFY(item->childItems().isEmpty());
    QVERIFY(!item->isSelected());
    QVERIFY(!(item->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable)));
    QVERIFY(!item->controlsVisible());
    // Hovering a disposed item shows nothing.
    scene.sendEvent(item, &enter);
    QVERIFY(item->childItems().isEmpty());

    // QTRY_VERIFY keeps the event loop running, which the animation needs, and has to catch an
    // opacity strictly between 0 and 1. Testing item first avoids following a null pointer if the
    // fade has already ended.
    QTRY_VERIFY(item && item->contentOpacity() < 1.0 && item->contentOpacity() > 0.0);
    QTRY_VERIFY(item.isNull());
    QVERIFY(scene.items().isEmpty());

    // Without the animation the item goes at the next turn of the event loop.
    QPointer<TestContent> quick = new TestContent(&scene, 0);
    quick->disposeItem(false);
    // Deletion is deferred even here, so the pointer is still good right after the call, and the
    // opacity was never touched.
    QCOMPARE(quick->contentOpacity(), 1.0);
    QTRY_VERIFY(quick.isNull());
}

void TestAbstractContent::transformingEnds()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    QVERIFY(!item.isTransforming());
    item.markTransforming(20);
    QVERIFY(item.isTransforming());
    // The state ends by itself, but not before the event loop runs, hence the waiting check.
    QTRY_VERIFY(!item.isTransforming());
}

// Keeping the ratio gives 100 x 50, centred in rows 25 to 74, so row 10 is transparent and row 50
// is not. Expanding gives 200 x 100, cropped to the width, and ignoring the ratio squeezes the
// picture. The last two reach row 1.
void TestAbstractContent::ratioScaledPixmap_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<int>("alpha");

    // A 400 x 200 source into 100 x 100.
    QTest::newRow("keep: transparent band above") << int(Qt::KeepAspectRatio) << QPoint(50, 10) << 0;
    QTest::newRow("keep: picture in the middle") << int(Qt::KeepAspectRatio) << QPoint(50, 50) << 255;
    QTest::newRow("expanding: cropped, full") << int(Qt::KeepAspectRatioByExpanding) << QPoint(50, 1) << 255;
    QTest::newRow("ignore: stretched") << int(Qt::IgnoreAspectRatio) << QPoint(50, 1) << 255;
}

void TestAbstractContent::ratioScaledPixmap()
{
    QFETCH(int, mode);
    QFETCH(QPoint, probe);
    QFETCH(int, alpha);

    QPixmap source(400, 200);
    source.fill(Qt::blue);
    const QPixmap scaled = AbstractContent::ratioScaledPixmap(source, QSize(100, 100), Qt::AspectRatioMode(mode));
    // The result has the requested size in every mode, even where the scaled picture is smaller.
    QCOMPARE(scaled.size(), QSize(100, 100));
    QCOMPARE(scaled.toImage().pixelColor(probe).alpha(), alpha);
}

void TestAbstractContent::shadowPopupBelongsToItem()
{
    AbstractScene scene;
    // On the heap, because the test has to delete it while its popup is still open.
    auto *item = new TestContent(&scene, 0);
    QColorSelectorButton swatch;
    swatch.setColor(Qt::green, true);

    item->toggleShadowColorPopup(&swatch);
    QCOMPARE(openPopups().size(), 1);
    QPopupColorWidget *popup = openPopups().first();
    QVERIFY(popup->isVisible());
    // The popup starts with the swatch's colour. rgb() drops the alpha, so only the three colour
    // channels are compared.
    QCOMPARE(popup->color().rgb(), QColor(Qt::green).rgb());
    // The second toggle hides the popup without destroying it, and the third shows the same object
    // again, so the pointer stays valid until the item is deleted.
    item->toggleShadowColorPopup(&swatch);
    QVERIFY(!popup->isVisible());

    item->toggleShadowColorPopup(&swatch);
    QVERIFY(popup->isVisible());
    delete item;
    // The popup is a top-level window, yet it must go together with the item. From here on the
    // popup pointer is dangling.
    QVERIFY(openPopups().isEmpty());
}

ZT_TEST_MAIN(TestAbstractContent)
#include "tst_abstractcontent.moc"
