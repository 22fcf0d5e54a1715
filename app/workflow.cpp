#include "workflow.h"

#include "abstractappliance.h"
#include "appliancefactory.h"
#include "container.h"
#include "filenametests.h"
#include "questionasker.h"
#include "settings.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

Q_LOGGING_CATEGORY(lcWorkflow, "zt.workflow")

namespace {

Workflow *currentWorkflow = nullptr;

} // namespace

Workflow::Workflow(PlugGui::Container *container, QObject *parent)
    : QObject(parent)
    , container(container)
    , factory(ApplianceFactory::instance())
{
    currentWorkflow = this;

    // A single project on the command line opens alone, without the home
    // screen below it; anything else is left for the user to open.
    const QStringList pending = Settings::instance()->pendingFiles();
    if (pending.size() == 1 && FileNameTests::isCollageFile(pending.first()) && openCollage(pending.first()))
        return;
    pushAppliance(factory->createHome());
}

Workflow::~Workflow()
{
    while (!applianceStack.isEmpty())
        popAppliance(false);
    container = nullptr;
    if (currentWorkflow == this)
        currentWorkflow = nullptr;
}

Workflow *Workflow::instance()
{
    return currentWorkflow;
}

void Workflow::postRequest(const Request &request)
{
    if (!queueTimer) {
        queueTimer = new QTimer(this);
        queueTimer->setSingleShot(true);
        connect(queueTimer, &QTimer::timeout, this, &Workflow::slotProcessQueue);
    }
    requestQueue.append(request);
    queueTimer->start(0);
}

bool Workflow::openCollage(const QString &path)
{
    QString project = path;
    if (project.isEmpty())
        project = factory->openCollageFileName();
    if (project.isEmpty())
        return false;
    postRequest({ CloseToLevel, QVariant() });
    postRequest({ StartCollage, project });
    return true;
}

void Workflow::startCollageMode()
{
    postRequest({ CloseToLevel, QVariant() });
    postRequest({ StartCollage, QVariant() });
}

void Workflow::startTarmenoMode()
{
    postRequest({ CloseToLevel, QVariant() });
    postRequest({ StartTarmeno, QVariant() });
}

void Workflow::startPanoramaMode()
{
    postRequest({ CloseToLevel, QVariant() });
    postRequest({ StartPanorama, QVariant() });
}

void Workflow::goBack()
{
    if (!applianceStack.isEmpty())
        postRequest({ CloseToLevel, QVariant(qint64(applianceStack.size() - 1)) });
}

void Workflow::slotNodeClicked(uint level)
{
    postRequest({ CloseToLevel, QVariant(level) });
}

void Workflow::slotProcessQueue()
{
    // Question boxes and save dialogs run nested event loops in which the
    // timer can fire again; the outer run takes whatever is posted meanwhile.
    if (processing)
        return;
    processing = true;
    while (!requestQueue.isEmpty()) {
        const Request request = requestQueue.takeFirst();
        // What was queued behind a refused request assumed it would succeed
        // (a start behind its close), so none of it may run.
        if (!processRequest(request))
            requestQueue.clear();
    }
    processing = false;
}

bool Workflow::processRequest(const Request &request)
{
    switch (request.type) {
    case CloseToLevel:
        return closeToLevel(request.argument);
    case StartCollage:
    case StartTarmeno:
    case StartTarmenoRetouch:
    case StartPRetouch:
        return startCanvasMode(request.type, request.argument);
    case StartTarmenoTile:
    case StartPanorama:
        return startMode(request.type);
    }
    qCWarning(lcWorkflow) << "Workflow: unknown request" << int(request.type);
    return false;
}

bool Workflow::closeToLevel(const QVariant &argument)
{
    const int level = std::max(1, argument.toInt());
    while (applianceStack.size() > level) {
        PlugGui::AbstractAppliance *top = applianceStack.last();
        if (factory->isHome(top))
            return true;
        bool askSave = false;
        if (top->isModified()) {
            const QMessageBox::StandardButton answer = QuestionAsker::instance()->question(dialogParent(),
                tr("Closing File"), tr("Do you want to save your changes?"),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
            if (answer == QMessageBox::Save)
                askSave = true;
            else if (answer != QMessageBox::Discard)
                return false;
        }
        if (!popAppliance(askSave))
            return false;
    }
    return true;
}

bool Workflow::startCanvasMode(RequestType type, const QVariant &argument)
{
    // The later steps cannot work without their picture: refuse before
    // making anything.
    if (type == StartTarmenoRetouch && argument.typeId() != QMetaType::QPixmap) {
        qCWarning(lcWorkflow) << "Workflow: the mosaic step needs a QPixmap, got" << argument.typeName();
        return false;
    }
    if (type == StartPRetouch && argument.typeId() != QMetaType::QImage) {
        qCWarning(lcWorkflow) << "Workflow: the panorama step needs a QImage, got" << argument.typeName();
        return false;
    }

    QGraphicsScene *canvas = createCanvas();
    if (!canvas) {
        qCWarning(lcWorkflow) << "Workflow: this build makes no canvas; request" << int(type) << "opens nothing";
        return false;
    }
    PlugGui::AbstractAppliance *appliance = nullptr;
    switch (type) {
    case StartCollage:
        // A project that cannot be read has shown its own error; the collage
        // still opens, on the empty canvas.
        if (argument.typeId() == QMetaType::QString)
            factory->loadCollageFile(argument.toString(), canvas, true);
        appliance = factory->createCollage(canvas);
        break;
    case StartTarmeno:
        appliance = factory->createTarmeno(canvas);
        break;
    case StartTarmenoRetouch:
        appliance = factory->createTarmenoRetouch(canvas, argument.value<QPixmap>());
        break;
    case StartPRetouch:
        appliance = factory->createPRetouch(canvas, argument.value<QImage>());
        break;
    default:
        break;
    }
    if (!appliance) {
        delete canvas;
        qCWarning(lcWorkflow) << "Workflow: this build has no mode for request" << int(type);
        return false;
    }
    return pushAppliance(appliance);
}

bool Workflow::startMode(RequestType type)
{
    PlugGui::AbstractAppliance *appliance
        = type == StartTarmenoTile ? factory->createTarmenoTile() : factory->createPanorama();
    if (!appliance) {
        qCWarning(lcWorkflow) << "Workflow: this build has no mode for request" << int(type);
        return false;
    }
    return pushAppliance(appliance);
}

QGraphicsScene *Workflow::createCanvas()
{
    // Read now, not at start-up: the window may have moved to another screen.
    int dpiX = 96;
    int dpiY = 96;
    if (QWidget *widget = container ? container->widget() : nullptr) {
        dpiX = widget->physicalDpiX();
        dpiY = widget->physicalDpiY();
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        dpiX = qRound(screen->physicalDotsPerInchX());
        dpiY = qRound(screen->physicalDotsPerInchY());
    }
    return factory->createCanvas(dpiX, dpiY, this);
}

bool Workflow::pushAppliance(PlugGui::AbstractAppliance *appliance)
{
    if (!appliance)
        return false;
    if (!applianceStack.isEmpty() && container)
        applianceStack.last()->removeFromContainer();
    applianceStack.append(appliance);
    if (container)
        appliance->addToContainer(container);
    return true;
}

bool Workflow::popAppliance(bool askSave)
{
    if (applianceStack.isEmpty())
        return true;
    PlugGui::AbstractAppliance *top = applianceStack.last();
    if (askSave && top->isModified() && !top->save(QString()))
        return false;

    // The canvas belongs to the workflow: take it back from the appliance's
    // view and delete it before the appliance, so neither outlives the other
    // while still pointing at it.
    delete factory->takeScene(top);
    if (container)
        top->removeFromContainer();
    delete top;
    applianceStack.removeLast();
    if (container && !applianceStack.isEmpty())
        applianceStack.last()->addToContainer(container);
    return true;
}

bool Workflow::confirmQuit()
{
    if (applianceStack.isEmpty())
        return true;
    // One appliance closes without a question, unless it holds unsaved work:
    // a project opened alone from the command line must not be dropped
    // silently.
    if (applianceStack.size() == 1 && !applianceStack.last()->isModified()) {
        popAppliance(false);
        return true;
    }

    bool askSave = false;
    if (anyModified()) {
        const QMessageBox::StandardButton answer = QuestionAsker::instance()->question(dialogParent(), tr("Quit"),
            tr("Are you sure you want to quit and lose your changes?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save)
            askSave = true;
        else if (answer != QMessageBox::Discard)
            return false;
    } else {
        const QMessageBox::StandardButton answer = QuestionAsker::instance()->question(dialogParent(), tr("Quit"),
            tr("Are you sure you want to quit?"), QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return false;
    }

    // A failed or declined save stops here: the appliances above it are
    // closed, it and those below it stay, and the window stays open.
    while (!applianceStack.isEmpty()) {
        if (!popAppliance(askSave))
            return false;
    }
    return true;
}

QString Workflow::currentName() const
{
    if (applianceStack.isEmpty())
        return QGuiApplication::applicationDisplayName();
    return applianceStack.last()->name();
}

bool Workflow::forwardKey(int key)
{
    if (!applianceStack.isEmpty())
        applianceStack.last()->handleKey(key);
    return false;
}

bool Workflow::anyModified() const
{
    return std::any_of(applianceStack.cbegin(), applianceStack.cend(),
        [](const PlugGui::AbstractAppliance *appliance) { return appliance->isModified(); });
}

QWidget *Workflow::dialogParent() const
{
    return container ? container->widget() : nullptr;
}
