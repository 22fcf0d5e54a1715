/*
 * Drives a SceneView through its own calls and through wheel, mouse, keyboard and drop events,
 * then checks its scale, drag mode, scroll bars, transform and painted pixels. Many cases give it
 * a FixedScene, whose size does not follow the viewport, so that the expected scale follows from
 * two known sizes; cases about items landing on or moving in the scene use a real Canvas. The
 * usual order is to set the scene, show the view at a given size and only then act. Signal spies
 * are created after the starting state is set, so they count just the step under test. Results
 * that may settle only once events have run are awaited with the QTRY macros.
 */
#include "abstractcontent.h"
#include "abstractscene.h"
#include "canvas.h"
#include "homelabel.h"
#include "logicalpixel.h"
#include "sceneview.h"
#include "testmain.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A scene that keeps its own size whatever the view offers, as a canvas of
// an exact size does, and records what the view asks of it.
class FixedScene : public AbstractScene
{
public:
    explicit FixedScene(const QSize &size)
        : fixedSize(size)
    {
    }

    // The offered size is dropped and fixedSize goes to the base class instead. A new fixedSize
    // therefore takes effect only at the next request, which a test can provoke by emitting
    // sceneSizeChanged().
    void resizeScene(const QSize &offered) override
    {
        ++resizeRequests;
        Q_UNUSED(offered);
        AbstractScene::resizeScene(fixedSize);
    }
    bool allowsWheelZoom() const override { return wheelZoom; }
    void pasteFromClipboard() override { pasted << QGuiApplication::clipboard()->text(); }

    // An opaque white ground gives the edge shadow test a known value of 255 to measure darkening
    // against.
    void drawBackground(QPainter *painter, const QRectF &rect) override { painter->fillRect(rect, Qt::white); }

    QSize fixedSize;
    bool wheelZoom = true;
    int resizeRequests = 0;
    QStringList pasted;
};

// A view whose viewport has exactly the given size: no frame, and the scroll
// bars are off until the view lays a scene out.
void showWithViewport(SceneView &view, const QSize &size)
{
    view.resize(size);
    view.show();
    // A failing QVERIFY returns from this helper only; the calling test is marked as failed but
    // goes on.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

// A delta of 120 is one notch of a common wheel. The pixel delta stays empty, so the view has only
// the angle to go by. sendEvent() delivers at once, so callers can check the result in the next
// line.
void sendWheel(SceneView &view, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF position = QRectF(view.viewport()->rect()).center();
    QWheelEvent event(position, view.viewport()->mapToGlobal(position), QPoint(), QPoint(0, delta), Qt::NoButton,
        modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

} // namespace

class TestSceneView : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void setViewScaleSnaps_data();
    void setViewScaleSnaps();
    void wheelZoom_data();
    void wheelZoom();
    void wheelScrollsInstead_data();
    void wheelScrollsInstead();
    void zoomToFit_data();
    void zoomToFit();
    void fitFollowsResizeUntilWheel();
    void sizelessSceneStaysSafe();
    void dragOnlyForLargerScene_data();
    void dragOnlyForLargerScene();
    void sceneChanges();
    void adaptiveCanvasTakesTheShownSize();
    void rotationTurnsAboutCentre();
    void edgeShadow_data();
    void edgeShadow();
    void pasteShortcut();
    void pasteAndDropNeedInteraction_data();
    void pasteAndDropNeedInteraction();
};

void TestSceneView::construction()
{
    SceneView view;
    QCOMPARE(view.viewScale(), 1.0);
    QCOMPARE(view.minimumScale(), 0.05);
    QVERIFY(!view.openGL());
    QVERIFY(view.edgeShadow());
    // This is the state without a scene. Once a scene is laid out, the drag mode depends on
    // whether it is larger than the viewport, and the scroll bars are shown as needed.
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.frameStyle(), 0);
    QVERIFY(view.acceptDrops());
    // Without a Base brush the view fills no background of its own. The disabled colour group is
    // checked too, as a palette keeps separate brushes for it.
    QCOMPARE(view.palette().brush(QPalette::Active, QPalette::Base).style(), Qt::NoBrush);
    QCOMPARE(view.palette().brush(QPalette::Disabled, QPalette::Base).style(), Qt::NoBrush);
    QCOMPARE(view.actions().size(), 1);
    QCOMPARE(view.actions().first()->text(), QStringLiteral("Paste"));
    QCOMPARE(view.actions().first()->shortcut(), QKeySequence(QKeySequence::Paste));
}

void TestSceneView::setViewScaleSnaps_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("request");
    QTest::addColumn<double>("result");
    QTest::addColumn<int>("emitted");

    // The four rows enclose the range that snaps to 1: 0.9995 and 1.011 are inside it, 0.999 and
    // 1.0111 outside.
    QTest::newRow("0.9995 snaps") << 2.0 << 0.9995 << 1.0 << 1;
    QTest::newRow("1.011 snaps") << 2.0 << 1.011 << 1.0 << 1;
    QTest::newRow("0.999 stays") << 2.0 << 0.999 << 0.999 << 1;
    QTest::newRow("1.0111 stays") << 2.0 << 1.0111 << 1.0111 << 1;
    // An unchanged request is dropped without a signal. The next row differs: 1.005 is not the
    // current 1.0, so it is applied, snapped back to 1.0 and announced once although the scale
    // ends where it was.
    QTest::newRow("same value: nothing") << 0.5 << 0.5 << 0.5 << 0;
    QTest::newRow("1.005 at 1.0 re-applies 1.0") << 1.0 << 1.005 << 1.0 << 1;
}

void TestSceneView::setViewScaleSnaps()
{
    QFETCH(double, start);
    QFETCH(double, request);
    QFETCH(double, result);
    QFETCH(int, emitted);

    FixedScene scene(QSize(400, 300));
    SceneView view;
    view.setScene(&scene);
    view.setViewScale(start);
    QSignalSpy changed(&view, &SceneView::viewScaleChanged);

    view.setViewScale(request);
    QCOMPARE(view.viewScale(), result);
    // The scale is kept in three places that must agree: the view, its scene and the view's
    // transform. The view is never shown here, so none of this needs a window.
    QCOMPARE(scene.viewScale(), result);
    QCOMPARE(changed.size(), emitted);
    QCOMPARE(view.transform().m11(), result);
}

void TestSceneView::wheelZoom_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("changes");

    // One step up multiplies by 1.1: 0.91 gives 1.001, inside the snapping range, while 0.92 gives
    // 1.012, just above it. From 3.8 the product is 4.18 and is cut to 4.
    QTest::newRow("up from 0.91 snaps to 1") << 0.91 << 120 << 1.0 << true;
    QTest::newRow("up from 0.92 stays unsnapped") << 0.92 << 120 << 1.012 << true;
    QTest::newRow("up from 3.8 stops at 4") << 3.8 << 120 << 4.0 << true;
    QTest::newRow("up from 4: nothing") << 4.0 << 120 << 4.0 << false;
    // 960 is eight notches in one event, yet the scale changes by one step only.
    QTest::newRow("a big turn is one step") << 1.0 << 960 << 1.1 << true;
    // Down multiplies by 0.9 and does not undo a step up: 1 goes to 1.1 and then to 0.99. From
    // 0.052 the product 0.0468 is raised to the minimum of 0.05.
    QTest::newRow("down from 1") << 1.0 << -120 << 0.9 << true;
    QTest::newRow("down from 0.052 stops at the minimum") << 0.052 << -120 << 0.05 << true;
    QTest::newRow("down at the minimum: nothing") << 0.05 << -120 << 0.05 << false;
    QTest::newRow("no turn: nothing") << 1.0 << 0 << 1.0 << false;
}

void TestSceneView::wheelZoom()
{
    QFETCH(double, start);
    QFETCH(int, delta);
    QFETCH(double, result);
    QFETCH(bool, changes);

    FixedScene scene(QSize(400, 300));
    SceneView view;
    view.setScene(&scene);
    showWithViewport(view, QSize(800, 600));
    view.setViewScale(start);
    // Makes sure the start value was taken as given and not snapped, or the expected product would
    // be wrong.
    QCOMPARE(view.viewScale(), start);
    QSignalSpy changed(&view, &SceneView::viewScaleChanged);

    sendWheel(view, delta, Qt::ControlModifier);
    // The scale is a product of inexact doubles, so it is compared with a tolerance. View and
    // scene hold the same number and are compared directly below.
    QVERIFY2(qFuzzyCompare(view.viewScale(), result), qPrintable(QString::number(view.viewScale(), 'g', 10)));
    QCOMPARE(changed.size(), changes ? 1 : 0);
    QCOMPARE(scene.viewScale(), view.viewScale());
}

void TestSceneView::wheelScrollsInstead_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("sceneAllowsZoom");

    // Zooming needs Ctrl alone; with Shift added the wheel scrolls as if no zoom existed.
    QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    QTest::newRow("no modifier") << int(Qt::NoModifier) << true;
    QTest::newRow("Ctrl over a scene that never zooms") << int(Qt::ControlModifier) << false;
}

void TestSceneView::wheelScrollsInstead()
{
    QFETCH(int, modifiers);
    QFETCH(bool, sceneAllowsZoom);

    // 3000 pixels of height in a viewport of 600 leave room to scroll down, while the width of 400
    // fits.
    FixedScene scene(QSize(400, 3000));
    scene.wheelZoom = sceneAllowsZoom;
    SceneView view;
    view.setScene(&scene);
    showWithViewport(view, QSize(800, 600));
    QScrollBar *bar = view.verticalScrollBar();
    // The bar gets its range when the view lays out the scene. A wheel event before that would
    // have nothing to move.
    QTRY_VERIFY(bar->isVisible());
    const int before = bar->value();

    sendWheel(view, -120, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(view.viewScale(), 1.0);
    // A negative delta turns the wheel towards the user, which scrolls down and raises the value
    // of the bar.
    QVERIFY2(bar->value() > before, "the wheel did not scroll");
}

void TestSceneView::zoomToFit_data()
{
    QTest::addColumn<QSize>("sceneSize");
    QTest::addColumn<double>("result");

    // The viewport is 800 x 600 and the smaller of the two ratios wins. 400 x 300 would allow 2
    // but is held at 1; 3200 x 600 gives 0.25 across and 1 down, so 0.25.
    QTest::newRow("smaller scene: 100 %, never enlarged") << QSize(400, 300) << 1.0;
    QTest::newRow("4000 x 3000") << QSize(4000, 3000) << 0.2;
    QTest::newRow("wide scene: the width decides") << QSize(3200, 600) << 0.25;
}

void TestSceneView::zoomToFit()
{
    QFETCH(QSize, sceneSize);
    QFETCH(double, result);

    FixedScene scene(sceneSize);
    SceneView view;
    view.setScene(&scene);
    showWithViewport(view, QSize(800, 600));

    view.zoomToFit();
    QTRY_VERIFY2(qFuzzyCompare(view.viewScale(), result), qPrintable(QString::number(view.viewScale(), 'g', 10)));
    QVERIFY(view.isFitMode());
    // A fitted scene is visible as a whole, so there is nothing to drag.
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
}

void TestSceneView::fitFollowsResizeUntilWheel()
{
    FixedScene scene(QSize(4000, 3000));
    SceneView view;
    view.setScene(&scene);
    showWithViewport(view, QSize(800, 600));
    view.zoomToFit();
    QTRY_COMPARE(view.viewScale(), 0.2);

    // In fit mode a resize computes the scale anew: 400 / 4000 and 300 / 3000 both give 0.1.
    view.resize(400, 300);
    QTRY_COMPARE(view.viewScale(), 0.1);
    QVERIFY(view.isFitMode());

    // The wheel starts from the fitted scale, 0.1 x 1.1 = 0.11, and ends fit mode.
    sendWheel(view, 120, Qt::ControlModifier);
    QVERIFY2(qFuzzyCompare(view.viewScale(), 0.11), qPrintable(QString::number(view.viewScale(), 'g', 10)));
    QVERIFY(!view.isFitMode());
    view.resize(800, 600);
    // Waits until the new size has arrived. Without it the scale could be checked before the
    // resize had any chance to change it.
    QTRY_COMPARE(view.viewport()->width(), 800);
    QVERIFY(qFuzzyCompare(view.viewScale(), 0.11));
}

void TestSceneView::sizelessSceneStaysSafe()
{
    FixedScene scene(QSize(0, 0));
    QPixmap picture(40, 40);
    picture.fill(Qt::blue);
    auto *label = new HomeLabel(picture, &scene);
    SceneView view;
    view.setScene(&scene);
    showWithViewport(view, QSize(300, 200));
    QSignalSpy changed(&view, &SceneView::viewScaleChanged);

    view.zoomToFit();
    // With no size to divide by, the fit gives 0, below the 0.05 that limits the wheel. The second
    // fit finds the same 0 and sends no further signal.
    QCOMPARE(view.viewScale(), 0.0);
    QCOMPARE(scene.viewScale(), 0.0);
    QCOMPARE(changed.size(), 1);
    view.zoomToFit();
    QCOMPARE(changed.size(), 1);

    // Painting, the pointer, the keyboard and the wheel meet a scale of 0.
    QVERIFY(!view.grab().isNull());
    label->layoutChildren();
    QTest::mouseMove(view.viewport(), QPoint(150, 100));
    // The warning is expected from the click on the next line. QtTest fails the test if an
    // announced message does not come, so the two lines belong together.
    QTest::ignoreMessage(QtWarningMsg, "Mouse event \"MousePress\" not accepted by receiving widget");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(150, 100));
    QTest::keyClick(&view, Qt::Key_Tab);
    sendWheel(view, 120, Qt::ControlModifier);
    sendWheel(view, -120, Qt::ControlModifier);
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);

    // The next fit of a scene with a size shows it again.
    scene.fixedSize = QSize(600, 400);
    // Changing fixedSize tells the view nothing; the signal makes it ask the scene for its size
    // again. 600 x 400 in 300 x 200 then fits at 0.5.
    emit scene.sceneSizeChanged();
    view.zoomToFit();
    QTRY_COMPARE(view.viewScale(), 0.5);
}

void TestSceneView::dragOnlyForLargerScene_data()
{
    QTest::addColumn<QSize>("sceneSize");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("larger");

    QTest::newRow("smaller") << QSize(400, 300) << 1.0 << false;
    // Larger means strictly larger: a scene of exactly the viewport's size needs no dragging. The
    // last row meets the same limit by scale, 1600 x 1200 x 0.5 = 800 x 600.
    QTest::newRow("same size") << QSize(800, 600) << 1.0 << false;
    // Exceeding the viewport in one direction is enough.
    QTest::newRow("taller") << QSize(400, 900) << 1.0 << true;
    QTest::newRow("larger only when zoomed") << QSize(400, 300) << 4.0 << true;
    QTest::newRow("larger, zoomed out to fit") << QSize(1600, 1200) << 0.5 << false;
}

void TestSceneView::dragOnlyForLargerScene()
{
    QFETCH(QSize, sceneSize);
    QFETCH(double, scale);
    QFETCH(bool, larger);

    FixedScene scene(sceneSize);
    SceneView view;
    view.setScene(&scene);
    showWithViewport(view, QSize(800, 600));
    view.setViewScale(scale);

    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QTRY_COMPARE(view.dragMode(), larger ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    QTRY_COMPARE(view.horizontalScrollBar()->isVisible() || view.verticalScrollBar()->isVisible(), larger);
}

void TestSceneView::sceneChanges()
{
    SceneView view;
    // Held by a pointer so that it can be destroyed in the middle of the test while the view lives
    // on.
    auto first = std::make_unique<FixedScene>(QSize(400, 300));
    FixedScene second(QSize(500, 500));
    view.setScene(first.get());
    QCOMPARE(view.scene(), first.get());
    // The scene has its size as soon as it is set, before the view is shown.
    QCOMPARE(first->sceneSize(), QSize(400, 300));

    // The former scene no longer reaches the view.
    view.setScene(&second);
    // The count is taken just before the signal, so requests made by setScene() do not disturb the
    // comparison.
    const int requests = first->resizeRequests;
    emit first->sceneSizeChanged();
    QCOMPARE(first->resizeRequests, requests);
    const int secondRequests = second.resizeRequests;
    emit second.sceneSizeChanged();
    QCOMPARE(second.resizeRequests, secondRequests + 1);

    // A destroyed scene is forgotten.
    view.setScene(first.get());
    first.reset();
    QCOMPARE(view.abstractScene(), nullptr);
    QCOMPARE(view.scene(), nullptr);
    // Without a scene both calls must still work, and the view keeps a scale of its own. The
    // second scene, set earlier, is no longer told of it and stays at 1.
    view.zoomToFit();
    view.setViewScale(2.0);
    QCOMPARE(view.viewScale(), 2.0);
    QCOMPARE(second.viewScale(), 1.0);

    view.setScene(nullptr);
    QCOMPARE(view.scene(), nullptr);
}

void TestSceneView::adaptiveCanvasTakesTheShownSize()
{
    Canvas canvas(96, 96, nullptr);
    const QList<QPointF> places { { 900, 600 }, { 80, 650 }, { 990, 20 } };
    for (const QPointF &place : places)
        canvas.createText(place.toPoint());
    const auto positions = [&canvas] {
        QList<QPointF> list;
        // The lists are compared by index, so this relies on contents() returning the items in the
        // order they were created.
        for (const AbstractContent *item : canvas.contents())
            list << item->pos();
        return list;
    };

    // A view not yet shown has only Qt's default size: nothing moves.
    SceneView view;
    view.setScene(&canvas);
    const QSize hidden = canvas.sceneSize();
    // The signal would make a shown view offer its size; while the view is hidden, the canvas
    // keeps the size it has.
    emit canvas.sceneSizeChanged();
    QCOMPARE(canvas.sceneSize(), hidden);
    QCOMPARE(positions(), places);

    // On screen, the canvas takes the view's size; a smaller one pulls the
    // items onto its edges.
    showWithViewport(view, QSize(1000, 700));
    QTRY_COMPARE(canvas.sceneSize(), QSize(1000, 700));
    QCOMPARE(positions(), places);
    view.resize(500, 400);
    QTRY_COMPARE(canvas.sceneSize(), QSize(500, 400));
    // Each coordinate is cut on its own: 900,600 becomes 500,400, while 80,650 keeps its x and
    // 990,20 its y. The outer parentheses keep the commas of the list from splitting the macro's
    // arguments.
    QCOMPARE(positions(), (QList<QPointF> { { 500, 400 }, { 80, 400 }, { 500, 20 } }));
}

void TestSceneView::rotationTurnsAboutCentre()
{
    FixedScene scene(QSize(400, 200));
    scene.setRotation(90);
    SceneView view;
    view.setScene(&scene);
    showWithViewport(view, QSize(300, 300));
    view.setViewScale(2.0);

    const QTransform transform = view.transform();
    // The scene's centre 200,100 is the fixed point of the turn, so only the scale of 2 moves it.
    QCOMPARE(transform.map(QPointF(200, 100)), QPointF(400, 200));
    // This point lies 100 to the right of the centre. A quarter turn puts it 100 below, the scale
    // makes that 200, and added to 400,200 it gives 400,400.
    QCOMPARE(transform.map(QPointF(300, 100)), QPointF(400, 400));
    // Turned, the 400 x 200 scene shows 400 x 800: taller than the viewport.
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);
}

void TestSceneView::edgeShadow_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestSceneView::edgeShadow()
{
    QFETCH(bool, shadow);

    FixedScene scene(QSize(300, 200));
    SceneView view;
    view.setScene(&scene);
    view.setEdgeShadow(shadow);
    showWithViewport(view, QSize(300, 200));
    const QImage grab = view.viewport()->grab().toImage();

    // Black at alpha 64 over white, fading out 8 pixels from the edge.
    using zt::test::logicalPixel;
    const int top = logicalPixel(grab, 100, 0).red();
    const int right = logicalPixel(grab, 299, 100).red();
    if (shadow) {
        // Alpha 64 of 255 leaves about 191 of the white. The range allows for the gradient, whose
        // first pixel need not have the full strength.
        QVERIFY2(top > 175 && top < 215, qPrintable(QString::number(top)));
        QVERIFY2(right > 175 && right < 215, qPrintable(QString::number(right)));
        QVERIFY(logicalPixel(grab, 100, 3).red() > top);
    } else {
        QCOMPARE(top, 255);
        QCOMPARE(right, 255);
    }
    // Eight pixels in from the top, and from the right at 299 - 8 = 291, the white is untouched.
    // The left and bottom edges have no shadow at all.
    QCOMPARE(logicalPixel(grab, 100, 8).red(), 255);
    QCOMPARE(logicalPixel(grab, 291, 100).red(), 255);
    QCOMPARE(logicalPixel(grab, 0, 100).red(), 255);
    QCOMPARE(logicalPixel(grab, 100, 199).red(), 255);
}

void TestSceneView::pasteShortcut()
{
    FixedScene scene(QSize(300, 200));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    auto *view = new SceneView(&window);
    auto *other = new QPushButton(QStringLiteral("elsewhere"), &window);
    layout->addWidget(field);
    layout->addWidget(view);
    layout->addWidget(other);
    view->setScene(&scene);
    window.show();
    // Shortcuts and keyboard focus work only in an active window, so being exposed is not enough
    // here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted text"));

    // Anywhere in the window, the view hands the paste to its scene...
    other->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), other);
    QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
    // The button has no use for Ctrl+V, so the key reaches the view's Paste action although the
    // focus is elsewhere.
    QCOMPARE(scene.pasted, QStringList { QStringLiteral("pasted text") });

    // ...but a focused text field pastes into itself.
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("pasted text"));
    // A QLineEdit claims the paste key before shortcuts are matched. The count is still the one
    // paste from above, so the text did not also go to the scene.
    QCOMPARE(scene.pasted.size(), 1);
}

void TestSceneView::pasteAndDropNeedInteraction_data()
{
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<bool>("drop");

    QTest::newRow("Ctrl+V, interactive view") << true << false;
    QTest::newRow("Ctrl+V, view for looking only") << false << false;
    QTest::newRow("dropped picture, interactive view") << true << true;
    QTest::newRow("dropped picture, view for looking only") << false << true;
}

// A view made non-interactive (the mosaic's master-picture step) shows its
// canvas for looking only: nothing may land on it that could then be neither
// selected, moved nor deleted.
void TestSceneView::pasteAndDropNeedInteraction()
{
    QFETCH(bool, interactive);
    QFETCH(bool, drop);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("dropped.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));

    Canvas canvas(96, 96, nullptr);
    SceneView view;
    view.setScene(&canvas);
    view.setInteractive(interactive);
    showWithViewport(view, QSize(400, 300));
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QCOMPARE(canvas.contentCount(), 0);

    if (drop) {
        QMimeData data;
        // The picture is dropped as a file address, as a file manager does, not as image data, so
        // the file has to exist on disk.
        data.setUrls({ QUrl::fromLocalFile(picture) });
        const QPoint at = view.viewport()->rect().center();
        // The three events follow the order of a real drag. They are delivered at once, so data on
        // the stack outlives each use.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &dropped);
        // A refused drop is also left unaccepted, so the source of the drag learns that nothing
        // was taken.
        QCOMPARE(dropped.isAccepted(), interactive);
    } else {
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted text"));
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(canvas.contentCount(), interactive ? 1 : 0);
    // A refused paste or drop must not mark the canvas as modified either.
    QCOMPARE(canvas.isModified(), interactive);
}

ZT_TEST_MAIN(TestSceneView)
#include "tst_sceneview.moc"
