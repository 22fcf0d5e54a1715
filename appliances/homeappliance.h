#pragma once

#include "abstractappliance.h"

#include <QObject>
#include <QUrl>

#include <memory>

class HomeScene;
class SceneView;

// The home screen, at the bottom of the workflow's stack: a dark scene with
// one tile per mode. A tile asks the workflow to close everything above the
// home screen and start its mode.
class HomeAppliance : public QObject, public PlugGui::AbstractAppliance
{
    Q_OBJECT

public:
    explicit HomeAppliance(QObject *parent = nullptr);
    ~HomeAppliance() override;

    QString name() const override;

    SceneView *view() const { return m_view; }
    HomeScene *scene() const { return m_scene.get(); }

public slots:
    void slotLoadCanvas(const QUrl &url);
    void slotOpenFile();
    void slotStartCollage();
    void slotStartTarmeno();
    void slotStartPanorama();

private:
    void setupScene();

    // Destroyed in reverse order: the scene first, then the widget with the
    // view it holds.
    std::unique_ptr<QWidget> m_central;
    SceneView *m_view = nullptr;
    std::unique_ptr<HomeScene> m_scene;
};
