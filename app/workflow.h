#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

class ApplianceFactory;
class QGraphicsScene;
class QTimer;

namespace PlugGui {
class AbstractAppliance;
class Container;
} // namespace PlugGui

// Decides which appliance the main window shows. It owns a stack of
// appliances: the top one is attached to the container, the ones below stay
// alive and detached so that going back shows them as they were left.
// Appliances never change the stack themselves; they post requests, which
// are carried out one after another from the event loop.
class Workflow : public QObject
{
    Q_OBJECT

public:
    // A fixed underlying type: codes outside the list arrive as plain ints
    // (negative ones included) and are refused, not undefined.
    enum RequestType : int {
        CloseToLevel = 0, // argument: the level (below 1 or invalid: 1)
        StartCollage = 1, // argument: optional QString project path
        StartTarmeno = 2,
        StartTarmenoTile = 3,
        StartTarmenoRetouch = 4, // argument: the mosaic QPixmap
        StartPanorama = 5,
        StartPRetouch = 6, // argument: the stitched QImage
    };

    struct Request
    {
        RequestType type;
        QVariant argument;
    };

    // The modes come from ApplianceFactory::instance(). Unless the command
    // line gave a single project, the home screen is pushed at once.
    explicit Workflow(PlugGui::Container *container, QObject *parent = nullptr);
    // Closes every appliance without asking.
    ~Workflow() override;

    // The one workflow of the process, or null while there is none.
    static Workflow *instance();

    // Queues the request; it is carried out from the event loop, never here,
    // so an appliance may post a request that closes that very appliance.
    void postRequest(const Request &request);
    // An empty path asks for a project; false when none was chosen.
    bool openCollage(const QString &path);
    void startCollageMode();
    void startTarmenoMode();
    void startPanoramaMode();
    // Closes the top appliance.
    void goBack();

    // True when every appliance has been closed and the window may close.
    bool confirmQuit();
    // The top appliance's name, else the application's display name.
    QString currentName() const;
    // Passes the key to the top appliance; always false.
    bool forwardKey(int key);

public slots:
    void slotNodeClicked(uint level);
    void slotProcessQueue();

private:
    bool processRequest(const Request &request);
    bool closeToLevel(const QVariant &argument);
    bool startCanvasMode(RequestType type, const QVariant &argument);
    bool startMode(RequestType type);
    QGraphicsScene *createCanvas();
    // Takes ownership; a null appliance (a mode this build lacks) opens nothing.
    bool pushAppliance(PlugGui::AbstractAppliance *appliance);
    bool popAppliance(bool askSave);
    bool anyModified() const;
    QWidget *dialogParent() const;

    PlugGui::Container *container = nullptr;
    ApplianceFactory *factory = nullptr;
    QTimer *queueTimer = nullptr;
    QList<Request> requestQueue;
    bool processing = false;
    QList<PlugGui::AbstractAppliance *> applianceStack;
};
