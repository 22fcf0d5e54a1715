/*
 * Checks that the application's appliance factory and the workflow work together: which appliance
 * is home, who owns a canvas, and which mode a home-screen tile starts. Two factory subclasses
 * stand in for the modes, one noting requests and returning null, the other building a plain
 * canvas mode. Each test runs with a factory installed as the global instance, then builds a
 * workflow on the recording container, which reaches the factory through that instance. The
 * container and the test appliance share one string log.
 */
#include "applicationappliancefactory.h"
#include "canvas.h"
#include "canvasappliance.h"
#include "homeappliance.h"
#include "homelabel.h"
#include "homescene.h"
#include "recordingcontainer.h"
#include "sceneview.h"
#include "settings.h"
#include "testappliance.h"
#include "testmain.h"
#include "workflow.h"

#include <QtTest>

namespace {

// The application's factory, with the canvas modes that do not exist yet
// replaced by a note of which one the workflow asked for.
class RecordingFactory : public ApplicationApplianceFactory
{
public:
    // The resolution is ignored, and the parent owns the scene.
    QGraphicsScene *createCanvas(int, int, QObject *parent) override { return new QGraphicsScene(parent); }
    PlugGui::AbstractAppliance *createCollage(QGraphicsScene *) override
    {
        starts << QStringLiteral("collage");
        return nullptr;
    }
    PlugGui::AbstractAppliance *createTarmeno(QGraphicsScene *) override
    {
        starts << QStringLiteral("tarmeno");
        return nullptr;
    }

    QStringList starts;
};

class CanvasMode : public CanvasAppliance
{
    Q_OBJECT

public:
    using CanvasAppliance::CanvasAppliance;
    QString name() const override { return QStringLiteral("Canvas mode"); }
};

// The application's factory with a plain canvas mode for the collage.
class CanvasModeFactory : public ApplicationApplianceFactory
{
public:
    PlugGui::AbstractAppliance *createCollage(QGraphicsScene *canvas) override
    {
        // The cast gives null if the scene is not an AbstractScene.
        auto *made = new CanvasMode(qobject_cast<AbstractScene *>(canvas));
        mode = made;
        scene = canvas;
        return made;
    }

    // These guarded pointers turn null when their objects are destroyed, which is how the test
    // sees the deletion.
    QPointer<CanvasMode> mode;
    QPointer<QGraphicsScene> scene;
};

// Finds the home screen by object name among the top-level widgets, or returns null if there is
// none.
QWidget *homeScreenWidget()
{
    const QList<QWidget *> widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->objectName() == QLatin1String("homeScreen"))
            return widget;
    }
    return nullptr;
}

} // namespace

class TestApplicationFactory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsOnTheHomeScreen();
    void canvasModesHandTheirCanvasBack();
    void closingACanvasModeDeletesItsCanvas();
    void tilesAskTheWorkflow_data();
    void tilesAskTheWorkflow();

private:
    // Declared before the host, which keeps its address, so the log is destroyed after it.
    QStringList log;
    std::unique_ptr<RecordingContainer> host;
    RecordingFactory factory;
};

// Runs before each test and each data row; the factory member outlives them, so its recorded
// starts must be emptied here.
void TestApplicationFactory::init()
{
    log.clear();
    factory.starts.clear();
    Settings::destroyInstance();
    host = std::make_unique<RecordingContainer>(&log);
    ApplianceFactory::setInstance(&factory);
}

void TestApplicationFactory::cleanup()
{
    ApplianceFactory::setInstance(nullptr);
    host.reset();
}

void TestApplicationFactory::startsOnTheHomeScreen()
{
    std::unique_ptr<PlugGui::AbstractAppliance> made(factory.createHome());
    QVERIFY(dynamic_cast<HomeAppliance *>(made.get()));
    QVERIFY(factory.isHome(made.get()));
    // Shares the home appliance's name, so a check by name alone would wrongly accept it.
    TestAppliance other(QStringLiteral("Home"), &log);
    QVERIFY(!factory.isHome(&other));
    QVERIFY(!factory.isHome(nullptr));
    QCOMPARE(factory.takeScene(made.get()), nullptr);
    // With this one gone and the log emptied, what is found below comes from the workflow.
    made.reset();

    log.clear();
    Workflow workflow(host.get());
    QCOMPARE(workflow.currentName(), QStringLiteral("Home"));
    QVERIFY2(log.contains(QStringLiteral("central+:homeScreen")), qPrintable(log.join(QLatin1Char('\n'))));
    QVERIFY(homeScreenWidget());
}

void TestApplicationFactory::canvasModesHandTheirCanvasBack()
{
    ApplicationApplianceFactory made;
    QObject owner;
    // The two resolutions differ so that swapped axes would fail the checks below.
    QPointer<QGraphicsScene> scene = made.createCanvas(120, 144, &owner);
    auto *canvas = qobject_cast<Canvas *>(scene.data());
    QVERIFY(canvas);
    QCOMPARE(canvas->parent(), &owner);
    QCOMPARE(canvas->sizeMode()->dpiX(), 120.0);
    QCOMPARE(canvas->sizeMode()->dpiY(), 144.0);

    CanvasMode mode(canvas);
    QCOMPARE(mode.view()->scene(), scene.data());
    QCOMPARE(made.takeScene(&mode), static_cast<QObject *>(canvas));
    QVERIFY(!mode.view()->scene());
    QVERIFY(!mode.scene());
    // Taken once: a second close finds nothing to delete.
    QCOMPARE(made.takeScene(&mode), nullptr);
    // Taking the scene only detaches it; it stays alive under its parent.
    QVERIFY(scene);
}

void TestApplicationFactory::closingACanvasModeDeletesItsCanvas()
{
    // Declared before the workflow, so it is destroyed after it.
    CanvasModeFactory modes;
    ApplianceFactory::setInstance(&modes);
    Workflow workflow(host.get());
    workflow.startCollageMode();
    QTRY_COMPARE(workflow.currentName(), QStringLiteral("Canvas mode"));
    QVERIFY(modes.mode);
    QVERIFY(qobject_cast<Canvas *>(modes.scene.data()));
    QCOMPARE(modes.mode->view()->scene(), modes.scene.data());
    QCOMPARE(modes.scene->parent(), &workflow);

    workflow.goBack();
    QTRY_COMPARE(workflow.currentName(), QStringLiteral("Home"));
    QVERIFY(!modes.scene);
    QVERIFY(!modes.mode);
}

void TestApplicationFactory::tilesAskTheWorkflow_data()
{
    // An index into the home scene's labels.
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("mode");

    QTest::newRow("mosaic tile") << 0 << QStringLiteral("tarmeno");
    QTest::newRow("collage tile") << 1 << QStringLiteral("collage");
}

void TestApplicationFactory::tilesAskTheWorkflow()
{
    QFETCH(int, tile);
    QFETCH(QString, mode);

    Workflow workflow(host.get());
    QWidget *screen = homeScreenWidget();
    QVERIFY(screen);
    screen->resize(1000, 600);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    SceneView *view = screen->findChild<SceneView *>();
    QVERIFY(view);
    const HomeLabel *label = static_cast<HomeScene *>(view->scene())->labels().at(tile);

    // Must be registered before the click; the test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("this build has no mode for request")));
    // The view receives mouse events on its viewport, so the label's centre is mapped from scene
    // to viewport coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(label->sceneBoundingRect().center()));
    // Comparing the whole list also catches a second request from one click.
    QTRY_COMPARE(factory.starts, QStringList { mode });
    // The mode is missing from this build: the home screen stays.
    QCOMPARE(workflow.currentName(), QStringLiteral("Home"));
}

ZT_TEST_MAIN(TestApplicationFactory)
#include "tst_applicationfactory.moc"
