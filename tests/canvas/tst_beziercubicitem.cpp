/*
 * Tests an editor item for one cubic curve, whose four child points can be set together or dragged
 * by mouse. Two orders meet here: the editor lists start, start handle, end, end handle, whereas
 * the painter path it reports has the end handle before the end. The helpers find a child by
 * index, send it synthetic mouse events and unpack a path into points, and the tests compare those
 * with the expected lists.
 */
#include "beziercontrolpoint.h"
#include "beziercubicitem.h"
#include "rand15.h"
#include "testmain.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// In the editor's order: start, its handle, end, its handle. Both ends lie at y -50 and both
// handles below them, since y grows downwards.
const QList<QPointF> bentPoints { { -100, -50 }, { -10, 40 }, { 100, -50 }, { 100, 50 } };

// Checks the type before the cast, as an editor may have other children, and returns null when no
// point has the index.
BezierControlPoint *controlPoint(const BezierCubicItem &editor, int index)
{
    for (QGraphicsItem *child : editor.childItems())
        if (child->type() == BezierControlPoint::Type && static_cast<BezierControlPoint *>(child)->index() == index)
            return static_cast<BezierControlPoint *>(child);
    return nullptr;
}

// Presses on a control point and moves the pointer by delta with buttons
// held, as the scene delivers it.
void drag(BezierControlPoint *point, Qt::MouseButtons buttons, const QPointF &delta)
{
    const QPointF from = point->scenePos();
    const QPointF to = from + delta;
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    // A press names a single button while buttons() may hold several. With both held, the left one
    // is named as the trigger.
    press.setButton(buttons & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton);
    press.setButtons(buttons);
    press.setPos(point->mapFromScene(from));
    press.setScenePos(from);
    point->scene()->sendEvent(point, &press);

    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setButtons(buttons);
    // Mapped while the point is still in its old place, so the local position differs from the
    // press by the whole delta.
    move.setPos(point->mapFromScene(to));
    move.setScenePos(to);
    // Sending events directly skips the scene's own mouse handling, which would fill in where the
    // button went down. Code that measures a drag from there needs these values.
    move.setButtonDownPos(press.button(), press.pos());
    move.setButtonDownScenePos(press.button(), from);
    point->scene()->sendEvent(point, &move);
}

// The four points of a path made of one cubic: start, the two controls, end.
QList<QPointF> cubicPoints(const QPainterPath &path)
{
    QList<QPointF> points;
    // A single cubic is stored as four elements: the move to the start, then the curve's two
    // controls and its end.
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(path.elementAt(i));
    return points;
}

} // namespace

class TestBezierCubicItem : public QObject
{
    Q_OBJECT

private slots:
    void metaObjectCast();
    void randomStartFromProjectGenerator();
    void setControlPointsNeedsFour_data();
    void setControlPointsNeedsFour();
    void setControlPointsReportsCurve();
    void drag_data();
    void drag();
};

void TestBezierCubicItem::metaObjectCast()
{
    BezierCubicItem editor;
    QObject *object = &editor;
    // QGraphicsItem isn't a QObject, so this cast works through the interface the editor declares.
    // The result must be the address of the QGraphicsItem part, which static_cast computes and
    // which can differ from the object's own address.
    QCOMPARE(qobject_cast<QGraphicsItem *>(object), static_cast<QGraphicsItem *>(&editor));
    QCOMPARE(object->qt_metacast("org.qt-project.Qt.QGraphicsItem"),
        static_cast<void *>(static_cast<QGraphicsItem *>(&editor)));
    // The editor takes no mouse buttons itself, leaving presses to its control points.
    QCOMPARE(editor.acceptedMouseButtons(), Qt::NoButton);
}

void TestBezierCubicItem::randomStartFromProjectGenerator()
{
    zt::srand15(1234);
    BezierCubicItem first;
    // The same seed again, right before the second editor is built. Equal points then show that
    // the random start draws on this generator and on nothing else that varies.
    zt::srand15(1234);
    BezierCubicItem second;
    QCOMPARE(second.controlPoints(), first.controlPoints());
    for (const QPointF &point : first.controlPoints()) {
        // The ranges include their lower end but not the upper one.
        QVERIFY(point.x() >= -100 && point.x() < 100);
        QVERIFY(point.y() >= -70 && point.y() < 70);
    }
    QCOMPARE(first.shape().elementCount(), 4);
}

void TestBezierCubicItem::setControlPointsNeedsFour_data()
{
    // Counts just below and above four, and an empty list. A wrong count is refused as a whole,
    // with neither a signal nor a partial update.
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("three") << 3;
    QTest::newRow("five") << 5;
}

void TestBezierCubicItem::setControlPointsNeedsFour()
{
    QFETCH(int, count);
    BezierCubicItem editor;
    const QList<QPointF> before = editor.controlPoints();
    QSignalSpy changed(&editor, &BezierCubicItem::shapeChanged);
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points << QPointF(10 * i, 5 * i);
    editor.setControlPoints(points);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(editor.controlPoints(), before);
}

// One call emits shapeChanged twice, and the last signal carries the finished curve. For the bend,
// y at the middle parameter is (-50 + 3 * 40 + 3 * 50 - 50) / 8 = 21.25, well below the ends at
// -50.
void TestBezierCubicItem::setControlPointsReportsCurve()
{
    BezierCubicItem editor;
    QSignalSpy changed(&editor, &BezierCubicItem::shapeChanged);
    editor.setControlPoints(bentPoints);
    QCOMPARE(changed.count(), 2);
    const auto curve = changed.last().at(0).value<QPainterPath>();
    // Start, start handle, end handle, end: the cubic's own order.
    const QList<QPointF> expected { { -100, -50 }, { -10, 40 }, { 100, 50 }, { 100, -50 } };
    QCOMPARE(cubicPoints(curve), expected);
    QCOMPARE(curve.elementAt(1).type, QPainterPath::CurveToElement);
    QCOMPARE(editor.shape(), curve);
    // The getter keeps the editor's order, although the path above has the last two points
    // swapped.
    QCOMPARE(editor.controlPoints(), bentPoints);
    // It bends down towards its handles.
    QVERIFY(curve.pointAtPercent(0.5).y() > -50);
}

void TestBezierCubicItem::drag_data()
{
    QTest::addColumn<QList<QPointF>>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QList<QPointF>>("expected");

    // Must equal the delta that the drag() slot passes to the helper.
    const QPointF d(10, 5);
    const QList<QPointF> &p = bentPoints;
    QTest::newRow("start point takes its handle")
        << p << 0 << int(Qt::LeftButton) << QList<QPointF> { p[0] + d, p[1] + d, p[2], p[3] };
    QTest::newRow("start handle alone") << p << 1 << int(Qt::LeftButton)
                                        << QList<QPointF> { p[0], p[1] + d, p[2], p[3] };
    QTest::newRow("end point takes its handle")
        << p << 2 << int(Qt::LeftButton) << QList<QPointF> { p[0], p[1], p[2] + d, p[3] + d };
    QTest::newRow("end handle alone") << p << 3 << int(Qt::LeftButton) << QList<QPointF> { p[0], p[1], p[2], p[3] + d };
    // The start handle sits exactly on its end point. Dragging that end point then leaves the
    // handle behind, where otherwise it would move along.
    const QList<QPointF> onEnd { p[0], p[0], p[2], p[3] };
    QTest::newRow("handle lying on its end point stays")
        << onEnd << 0 << int(Qt::LeftButton) << QList<QPointF> { p[0] + d, p[0], p[2], p[3] };
    QTest::newRow("right button") << p << 0 << int(Qt::RightButton) << p;
    // Holding the right button as well blocks the drag, so the left button has to be down alone.
    QTest::newRow("both buttons") << p << 2 << int(Qt::LeftButton | Qt::RightButton) << p;
}

// The helper is called as ::drag because the plain name would find this slot first.
void TestBezierCubicItem::drag()
{
    QFETCH(QList<QPointF>, start);
    QFETCH(int, index);
    QFETCH(int, buttons);
    QFETCH(QList<QPointF>, expected);

    QGraphicsScene scene;
    auto *editor = new BezierCubicItem;
    scene.addItem(editor);
    // Off the origin, so a mix-up of scene and editor coordinates would show. The expected points
    // are in the editor's own coordinates.
    editor->setPos(30, 20);
    editor->setControlPoints(start);
    // Created after the points are set, so that those signals aren't counted.
    QSignalSpy changed(editor, &BezierCubicItem::shapeChanged);

    ::drag(controlPoint(*editor, index), Qt::MouseButtons(buttons), QPointF(10, 5));
    QCOMPARE(editor->controlPoints(), expected);
    // One signal per drag, even when an end point takes its handle along, and none when nothing
    // moved.
    QCOMPARE(changed.count(), expected == start ? 0 : 1);
    if (!changed.isEmpty())
        QCOMPARE(cubicPoints(changed.last().at(0).value<QPainterPath>()),
            (QList<QPointF> { expected[0], expected[1], expected[3], expected[2] }));
}

ZT_TEST_MAIN(TestBezierCubicItem)
#include "tst_beziercubicitem.moc"
