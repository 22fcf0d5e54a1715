/*
 * Builds the home screen and turns its scene's signals into calls on the workflow. The constructor
 * sets up widget, view and scene once; from then on a start signal of the scene reaches a slot
 * that asks the workflow for the matching mode. Without a workflow instance the slots do nothing.
 */
#include "homeappliance.h"

#include "homescene.h"
#include "sceneview.h"
#include "workflow.h"

#include <QHBoxLayout>
#include <QWidget>

HomeAppliance::HomeAppliance(QObject *parent)
    : QObject(parent)
{
    setupScene();
}

// Defaulted here, where HomeScene is complete, as its unique_ptr requires.
HomeAppliance::~HomeAppliance() = default;

void HomeAppliance::setupScene()
{
    m_central = std::make_unique<QWidget>();
    m_central->setObjectName(QStringLiteral("homeScreen"));
    auto *layout = new QHBoxLayout(m_central.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Created without a parent: adding it to the layout makes m_central its owner, so m_view stays
    // a plain pointer and must not be deleted separately.
    m_view = new SceneView;
    layout->addWidget(m_view);
    m_scene = std::make_unique<HomeScene>();
    m_view->setScene(m_scene.get());
    m_view->setEdgeShadow(false);

    connect(m_scene.get(), &HomeScene::startCanvas, this, &HomeAppliance::slotStartCollage);
    connect(m_scene.get(), &HomeScene::startTarmeno, this, &HomeAppliance::slotStartTarmeno);
    connect(m_scene.get(), &HomeScene::startPanorama, this, &HomeAppliance::slotStartPanorama);
    setCentralWidget(m_central.get());
}

QString HomeAppliance::name() const
{
    return tr("Home");
}

void HomeAppliance::slotLoadCanvas(const QUrl &url)
{
    // Only a file can be opened; an empty path would ask for one instead.
    if (!url.isLocalFile() || url.toLocalFile().isEmpty())
        return;
    if (Workflow *workflow = Workflow::instance())
        workflow->openCollage(url.toLocalFile());
}

void HomeAppliance::slotOpenFile()
{
    // The empty path is deliberate here: it makes the workflow ask for the file.
    if (Workflow *workflow = Workflow::instance())
        workflow->openCollage(QString());
}

void HomeAppliance::slotStartCollage()
{
    if (Workflow *workflow = Workflow::instance())
        workflow->startCollageMode();
}

void HomeAppliance::slotStartTarmeno()
{
    if (Workflow *workflow = Workflow::instance())
        workflow->startTarmenoMode();
}

void HomeAppliance::slotStartPanorama()
{
    if (Workflow *workflow = Workflow::instance())
        workflow->startPanoramaMode();
}
