/*
 * Tests the handles of a content item, the corners that resize and rotate it and the button that
 * asks for its removal, by sending them made-up mouse events through the scene, with no view or
 * real pointer. Helpers find a handle among the item's children and translate a point in item
 * coordinates into those the event needs. A drag is a press, a move and a release, in that order.
 * The effect is then read off the item's rectangle, rotation and selection and off the signals
 * sent. Expected numbers start from a content rectangle of 200 x 150 centred on the item's origin.
 */
#include "abstractscene.h"
#include "buttonitem.h"
#include "corneritem.h"
#include "testcontent.h"
#include "testmain.h"

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Comparing type() first is what makes the static_cast valid. Returns null where the item has no
// handle, as at the top left; most callers use the result unchecked.
CornerItem *cornerOf(const AbstractContent &item, Qt::Corner corner)
{
    for (QGraphicsItem *child : item.childItems())
        if (child->type() == CornerItem::Type && static_cast<CornerItem *>(child)->corner() == corner)
            return static_cast<CornerItem *>(child);
    return nullptr;
}

// Returns the first child button found, so a second ButtonItem on the item would make the result
// depend on the order of the children.
ButtonItem *removeButtonOf(const AbstractContent &item)
{
    for (QGraphicsItem *child : item.childItems())
        if (child->type() == ButtonItem::Type)
            return static_cast<ButtonItem *>(child);
    return nullptr;
}

// Sends a mouse event to a handle, the pointer given in the content item's
// coordinates. Returns whether the handle accepted it.
bool sendMouse(QGraphicsItem *handle, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
    const QPointF &itemPoint)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(button);
    // buttons() is the state after the event, so a release no longer contains the button just let
    // go.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setModifiers(modifiers);
    // The handle is a child of the item, so its parent coordinates are the item's. The scene point
    // comes from the same spot, which keeps the two consistent even when the item is moved or
    // rotated.
    event.setPos(handle->mapFromParent(itemPoint));
    event.setScenePos(handle->parentItem()->mapToScene(itemPoint));
    // A QEvent starts out accepted, so a handler that leaves the flag alone would otherwise look
    // as if it had taken the event.
    event.setAccepted(false);
    // Goes straight to this handle, whatever else lies under the point.
    handle->scene()->sendEvent(handle, &event);
    return event.isAccepted();
}

// The press carries no modifiers; they come with the move and the release. The rows that use
// Shift, Ctrl or Alt thus depend on the keys being read after the press.
void drag(QGraphicsItem *handle, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPointF &to)
{
    // Taken before the press, since the drag may move the handle. The press lands on the handle's
    // centre.
    const QPointF from = handle->pos();
    sendMouse(handle, QEvent::GraphicsSceneMousePress, button, Qt::NoModifier, from);
    sendMouse(handle, QEvent::GraphicsSceneMouseMove, button, modifiers, to);
    sendMouse(handle, QEvent::GraphicsSceneMouseRelease, button, modifiers, to);
}

// A scene with room for the items and their handles shown, as under the mouse.
class HandleScene : public AbstractScene
{
public:
    HandleScene() { setSceneRect(-1000, -1000, 2000, 2000); }
};

} // namespace

class TestHandles : public QObject
{
    Q_OBJECT

private slots:
    void placement();
    void radiusFollowsViewScale_data();
    void radiusFollowsViewScale();
    void drags_data();
    void drags();
    void doubleClickResetsRotation_data();
    void doubleClickResetsRotation();
    void pressSelectsItemAlone();
    void removeButton();
};

void TestHandles::placement()
{
    // Declared before the item so that it outlives it: a QGraphicsScene deletes the items it still
    // holds, and this one is on the stack.
    HandleScene scene;
    TestContent item(&scene, 0);
    // Corners use QRect's inclusive edges: -100 + 200 - 1 = 99 and -75 + 150 - 1 = 74.
    QCOMPARE(cornerOf(item, Qt::TopRightCorner)->pos(), QPointF(99, -75));
    QCOMPARE(cornerOf(item, Qt::BottomLeftCorner)->pos(), QPointF(-100, 74));
    QCOMPARE(cornerOf(item, Qt::BottomRightCorner)->pos(), QPointF(99, 74));
    // The top left is the remove button's place, so no corner handle sits there.
    QVERIFY(!cornerOf(item, Qt::TopLeftCorner));
    QCOMPARE(cornerOf(item, Qt::BottomRightCorner)->zValue(), 2.0);
    QVERIFY(!cornerOf(item, Qt::BottomRightCorner)->toolTip().isEmpty());

    ButtonItem *remove = removeButtonOf(item);
    QCOMPARE(remove->kind(), 4);
    QCOMPARE(remove->pos(), QPointF(-100, -75));
    // Above the corner handles at 2, so the button wins where they overlap on a small item.
    QCOMPARE(remove->zValue(), 3.0);
    QCOMPARE(remove->width(), 16);
    QVERIFY(!remove->selectsParent());

    // Handles follow the rectangle, the remove button its top-left corner.
    item.setContentRect(QRect(-30, -20, 60, 40), false);
    QCOMPARE(cornerOf(item, Qt::BottomRightCorner)->pos(), QPointF(29, 19));
    QCOMPARE(remove->pos(), QPointF(-30, -20));
}

// Zoomed out, the radius grows to 8 / scale to stay 8 pixels on screen, up to a limit of a quarter
// of 150. At 0.1 that would be 80, but 150 / 4 = 37.5 is less and is truncated to 37. Zoomed in,
// it stays at 8 scene units. A scale of 0 cannot be divided by and gives 8 as well.
void TestHandles::radiusFollowsViewScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("radius");
    QTest::newRow("1") << 1.0 << 8;
    QTest::newRow("2 (zoomed in)") << 2.0 << 8;
    QTest::newRow("0.5: 8 px on screen") << 0.5 << 16;
    QTest::newRow("0.1: a quarter of 150") << 0.1 << 37;
    QTest::newRow("0: a fit without size") << 0.0 << 8;
}

void TestHandles::radiusFollowsViewScale()
{
    QFETCH(double, scale);
    QFETCH(int, radius);

    HandleScene scene;
    TestContent item(&scene, 0);
    // Set after the item exists, so this checks that handles already placed follow a change of
    // scale.
    scene.setViewScale(scale);
    for (QGraphicsItem *handle : { static_cast<QGraphicsItem *>(cornerOf(item, Qt::BottomRightCorner)),
             static_cast<QGraphicsItem *>(removeButtonOf(item)) }) {
        const auto *h = static_cast<HandleItem *>(handle);
        QCOMPARE(h->radius(), radius);
        // The disc is centred on the handle's own origin, so a handle's pos() is its centre.
        QCOMPARE(h->discRect(), QRectF(-radius, -radius, 2 * radius, 2 * radius));
        // The bounds cover the ring drawn around the disc.
        QVERIFY(h->boundingRect().contains(h->discRect().adjusted(-1.5, -1.5, 1.5, 1.5)));
    }
}

// In the ratio rows, t is the pointer's distance from the centre, sqrt(150² + 30²), and v = sqrt(1
// + (3/4)²) is the diagonal for one unit of width. The result is centred again with truncated
// halves: 244 / 2 = 122 and 183 / 2 = 91.
void TestHandles::drags_data()
{
    QTest::addColumn<bool>("rotateOnly");
    QTest::addColumn<int>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("rotation");

    const QRect unchanged(-100, -75, 200, 150);
    const auto none = Qt::KeyboardModifiers();
    // The corner follows the pointer along the diagonal of a 4:3 rectangle:
    // t = 152.97, v = 1.25, w = trunc(2t / v) = 244, h = trunc(2t / (4/3 v)) = 183.
    QTest::newRow("right: ratio kept") << false << int(Qt::RightButton) << none << QPointF(150, 30)
                                       << QRect(-122, -91, 244, 183) << 0.0;
    // The pointer asks for twice its distance on each axis, 20 x 20, and the minimum raises that
    // to 50 x 40.
    QTest::newRow("right, Shift: free, at least 50 x 40")
        << false << int(Qt::RightButton) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPointF(10, 10)
        << QRect(-25, -20, 50, 40) << 0.0;
    // Each axis on its own: 2 x 150 = 300 and 2 x 30 = 60.
    QTest::newRow("right, Shift: free") << false << int(Qt::RightButton) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                        << QPointF(150, 30) << QRect(-150, -30, 300, 60) << 0.0;
    // Alt takes away the resize and the right button does not rotate, so nothing is left to do.
    QTest::newRow("right, Alt: nothing") << false << int(Qt::RightButton) << Qt::KeyboardModifiers(Qt::AltModifier)
                                         << QPointF(150, 30) << unchanged << 0.0;
    QTest::newRow("left, Ctrl: ratio kept, no rotation")
        << false << int(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::ControlModifier) << QPointF(150, 30)
        << QRect(-122, -91, 244, 183) << 0.0;
    // After the resize the handle sits at (121, 91); the item turns by the
    // angle between it and the pointer.
    QTest::newRow("left: resize and rotate") << false << int(Qt::LeftButton) << none << QPointF(150, 30)
                                             << QRect(-122, -91, 244, 183) << -25.635653079598033;
    // Without a resize the handle is still at (99, 74). The pointer's angle is 11.310° and the
    // handle's 36.777°, so the item turns by -25.467°, slightly less than in the row above.
    QTest::newRow("left, Alt: rotate only") << false << int(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::AltModifier)
                                            << QPointF(150, 30) << unchanged << -25.46725363540488;
    QTest::newRow("rotate-only handle, left")
        << true << int(Qt::LeftButton) << none << QPointF(150, 30) << unchanged << -25.46725363540488;
    QTest::newRow("rotate-only handle, right: nothing")
        << true << int(Qt::RightButton) << none << QPointF(150, 30) << unchanged << 0.0;
    QTest::newRow("middle button: nothing")
        << false << int(Qt::MiddleButton) << none << QPointF(150, 30) << unchanged << 0.0;
    // At the centre the distance is 0 and there is no direction, so neither a size nor an angle
    // can be derived.
    QTest::newRow("onto the centre: nothing")
        << false << int(Qt::LeftButton) << none << QPointF(0, 0) << unchanged << 0.0;
}

void TestHandles::drags()
{
    QFETCH(bool, rotateOnly);
    QFETCH(int, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPointF, to);
    QFETCH(QRect, rect);
    QFETCH(double, rotation);

    HandleScene scene;
    TestContent item(&scene, 0, rotateOnly);
    item.setControlsVisible(true);
    // Away from the origin, so that item and scene coordinates differ and mixing them up would
    // change the result.
    item.setPos(300, 200);
    CornerItem *handle = cornerOf(item, Qt::BottomRightCorner);
    drag(handle, Qt::MouseButton(button), modifiers, to);

    QCOMPARE(item.contentRect(), rect);
    // An absolute tolerance, because QCOMPARE's relative one is no help where the expected angle
    // is 0.
    QVERIFY2(qAbs(item.rotation() - rotation) < 1e-9, qPrintable(QString::number(item.rotation(), 'g', 17)));
    // Symmetric about the centre: the item does not move.
    QCOMPARE(item.pos(), QPointF(300, 200));
    // Read after the release: a drag that changed something leaves the flag set, one that did
    // nothing must not set it.
    QCOMPARE(item.isTransforming(), rect != QRect(-100, -75, 200, 150) || rotation != 0);
}

void TestHandles::doubleClickResetsRotation_data()
{
    QTest::addColumn<bool>("rotateOnly");
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("rotation");
    QTest::newRow("left") << false << int(Qt::LeftButton) << 0.0;
    QTest::newRow("right") << false << int(Qt::RightButton) << 30.0;
    QTest::newRow("rotate-only handle") << true << int(Qt::LeftButton) << 30.0;
}

void TestHandles::doubleClickResetsRotation()
{
    QFETCH(bool, rotateOnly);
    QFETCH(int, button);
    QFETCH(double, rotation);

    HandleScene scene;
    TestContent item(&scene, 0, rotateOnly);
    item.setControlsVisible(true);
    item.setRotation(30);
    item.setPerspective(QPointF(10, 0));
    CornerItem *handle = cornerOf(item, Qt::TopRightCorner);
    // The handle accepts the double click in every row, including those where the rotation stays.
    QVERIFY(sendMouse(
        handle, QEvent::GraphicsSceneMouseDoubleClick, Qt::MouseButton(button), Qt::NoModifier, handle->pos()));
    QCOMPARE(item.rotation(), rotation);
    // Resetting the rotation leaves the perspective alone.
    QCOMPARE(item.perspective(), QPointF(10, 0));
}

void TestHandles::pressSelectsItemAlone()
{
    HandleScene scene;
    TestContent item(&scene, 0);
    TestContent other(&scene, 0);
    item.setControlsVisible(true);
    CornerItem *handle = cornerOf(item, Qt::BottomLeftCorner);

    // With the other item selected first, the press has to do two things: select this item and
    // deselect the other.
    other.setSelected(true);
    QVERIFY(sendMouse(handle, QEvent::GraphicsSceneMousePress, Qt::LeftButton, Qt::NoModifier, handle->pos()));
    QVERIFY(item.isSelected());
    QVERIFY(!other.isSelected());

    // Already the only selected item: nothing changes.
    QSignalSpy selectionChanged(&scene, &QGraphicsScene::selectionChanged);
    sendMouse(handle, QEvent::GraphicsSceneMousePress, Qt::RightButton, Qt::NoModifier, handle->pos());
    QCOMPARE(selectionChanged.count(), 0);

    // setSelected() does not clear the rest of the selection, so both items are selected now. The
    // press must still drop the other, although its own item needs no selecting.
    other.setSelected(true);
    sendMouse(handle, QEvent::GraphicsSceneMousePress, Qt::LeftButton, Qt::NoModifier, handle->pos());
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { &item });
}

void TestHandles::removeButton()
{
    HandleScene scene;
    TestContent item(&scene, 0);
    // The button's centre lands on the scene's origin.
    item.setPos(100, 75);
    item.setControlsVisible(true);
    ButtonItem *remove = removeButtonOf(item);
    QSignalSpy pressed(remove, &ButtonItem::pressed);
    QSignalSpy clicked(remove, &ButtonItem::clicked);
    QSignalSpy dragging(remove, &ButtonItem::dragging);
    QSignalSpy removal(&item, &AbstractContent::requestRemoval);

    // A move without a press is left to others.
    QVERIFY(!sendMouse(remove, QEvent::GraphicsSceneMouseMove, Qt::LeftButton, Qt::NoModifier, remove->pos()));

    QVERIFY(sendMouse(remove, QEvent::GraphicsSceneMousePress, Qt::LeftButton, Qt::NoModifier, remove->pos()));
    QCOMPARE(pressed.count(), 1);
    QVERIFY(sendMouse(
        remove, QEvent::GraphicsSceneMouseMove, Qt::LeftButton, Qt::ShiftModifier, remove->pos() + QPointF(3, 4)));
    QCOMPARE(dragging.count(), 1);
    // The button's centre is at the scene's origin and the press was there, so the scene point,
    // the point within the button and the distance dragged are all (3, 4).
    QCOMPARE(dragging.first().at(0).toPointF(), QPointF(3, 4));
    QCOMPARE(dragging.first().at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    sendMouse(remove, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier, remove->pos());
    QCOMPARE(clicked.count(), 1);
    // A click only asks for removal; the item still exists for the checks that follow.
    QCOMPARE(removal.count(), 1);
    // Unlike a corner handle, the remove button does not select its item when pressed, in line
    // with selectsParent() being false.
    QVERIFY(!item.isSelected());

    // Released outside the button: no click.
    sendMouse(remove, QEvent::GraphicsSceneMousePress, Qt::LeftButton, Qt::NoModifier, remove->pos());
    // 40 to the side is far beyond the button, which is 16 wide.
    sendMouse(
        remove, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier, remove->pos() + QPointF(40, 0));
    QCOMPARE(clicked.count(), 1);
    // A release with no press before it: no click either.
    sendMouse(remove, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier, remove->pos());
    // The release outside must have ended the earlier press, or this one would complete it as a
    // click.
    QCOMPARE(clicked.count(), 1);
}

ZT_TEST_MAIN(TestHandles)
#include "tst_handles.moc"
