/*
 * Checks how a scene takes its size, from an explicit request or from its items, and when its
 * perspective, rotation and view scale report a change. A signal spy or a counting subclass
 * records the notifications, so that repeating a value can be seen to stay silent. Each slot works
 * on a scene of its own.
 */
#include "abstractscene.h"
#include "testmain.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts the calls of the protected sceneResized() hook, which can't be observed from outside
// except by overriding it.
class CountingScene : public AbstractScene
{
public:
    int resized = 0;

protected:
    void sceneResized() override { ++resized; }
};

} // namespace

class TestAbstractScene : public QObject
{
    Q_OBJECT

private slots:
    void newScene();
    void resizeScene();
    void fitSceneToItems();
    void perspectiveIsFuzzy();
    void rotationIsExact();
    void viewScale();
};

void TestAbstractScene::newScene()
{
    AbstractScene scene;
    // An invalid size marks a scene that was never sized, while the rectangle made from it is
    // empty, without negative sides.
    QCOMPARE(scene.sceneSize(), QSize(-1, -1));
    QCOMPARE(scene.sceneRectF(), QRectF(0, 0, 0, 0));
    // No scene rect of its own: it follows the items.
    scene.addRect(QRectF(5, 5, 30, 20), QPen(Qt::NoPen));
    // The rectangle is drawn without a pen because an outline would widen its bounds by half the
    // pen's width.
    QCOMPARE(scene.sceneRect(), QRectF(5, 5, 30, 20));
    QCOMPARE(scene.viewScale(), 1.0);
    QVERIFY(!AbstractScene::isRendering());
    QVERIFY(scene.allowsWheelZoom());
    QCOMPARE(scene.property("perspective").toPointF(), QPointF(0, 0));
    QCOMPARE(scene.property("rotation").toDouble(), 0.0);
}

void TestAbstractScene::resizeScene()
{
    CountingScene scene;
    scene.resizeScene(QSize(640, 480));
    QCOMPARE(scene.resized, 1);
    QCOMPARE(scene.sceneSize(), QSize(640, 480));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 640, 480));
    QCOMPARE(scene.sceneRectF(), QRectF(0, 0, 640, 480));

    // The stored size again: the scene rect is left alone.
    scene.setSceneRect(QRectF(1, 2, 3, 4));
    scene.resizeScene(QSize(640, 480));
    // The comparison is with the stored size, not with the scene rectangle, so the 3 x 4 rectangle
    // set by hand survives and the hook isn't called.
    QCOMPARE(scene.resized, 1);
    QCOMPARE(scene.sceneRect(), QRectF(1, 2, 3, 4));

    scene.resizeScene(QSize(800, 600));
    QCOMPARE(scene.resized, 2);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 800, 600));
}

void TestAbstractScene::fitSceneToItems()
{
    CountingScene scene;
    scene.addRect(QRectF(1, 1, 2.7, 3.2), QPen(Qt::NoPen));
    scene.fitSceneToItems();
    // The items cover 2.7 x 3.2, and the size is raised to the minimum of 10 each way.
    QCOMPARE(scene.sceneSize(), QSize(10, 10));

    scene.addRect(QRectF(0, 0, 250.9, 40.5), QPen(Qt::NoPen));
    scene.fitSceneToItems();
    // The union of both items is 250.9 x 40.5. The fractions are cut off, as rounding would give a
    // width of 251.
    QCOMPARE(scene.sceneSize(), QSize(250, 40));
    QCOMPARE(scene.resized, 2);
}

void TestAbstractScene::perspectiveIsFuzzy()
{
    AbstractScene scene;
    QSignalSpy changed(&scene, &AbstractScene::scenePerspectiveChanged);
    scene.setPerspective(QPointF(1e-14, -1e-14));
    QCOMPARE(changed.count(), 0);
    scene.setPerspective(QPointF(10, 0));
    QCOMPARE(changed.count(), 1);
    // The difference is tiny next to 10, so the comparison has to tolerate it here as well as
    // around zero.
    scene.setPerspective(QPointF(10 + 1e-13, 0));
    QCOMPARE(changed.count(), 1);
    // Setting the property by name goes through the same setter and emits the signal.
    // setProperty() returns true only for a declared property.
    QVERIFY(scene.setProperty("perspective", QPointF(0, 5)));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(scene.perspective(), QPointF(0, 5));
}

void TestAbstractScene::rotationIsExact()
{
    AbstractScene scene;
    QSignalSpy changed(&scene, &AbstractScene::sceneRotationChanged);
    scene.setRotation(0);
    QCOMPARE(changed.count(), 0);
    // Rotation has no such tolerance: even a billionth of a degree is a change, and only the
    // identical value is ignored.
    scene.setRotation(1e-9);
    QCOMPARE(changed.count(), 1);
    scene.setRotation(1e-9);
    QCOMPARE(changed.count(), 1);
}

void TestAbstractScene::viewScale()
{
    AbstractScene scene;
    QSignalSpy changed(&scene, &AbstractScene::viewScaleChanged);
    // 1.0 is the initial scale, so setting it again reports nothing.
    scene.setViewScale(1.0);
    QCOMPARE(changed.count(), 0);
    scene.setViewScale(0.25);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(scene.viewScale(), 0.25);
}

ZT_TEST_MAIN(TestAbstractScene)
#include "tst_abstractscene.moc"
