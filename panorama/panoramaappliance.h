#pragma once

#include "abstractappliance.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <memory>

class FloatingWidgetContainer;
class IQStitchThread;
class IQThumbsViewer;
class QButtonGroup;

namespace Ui {
class PanoramaApplianceElements;
}

// The first panorama step: the user collects photos in a photo list, picks a
// stitch style and an output size, and Next stitches the selected photos on a
// worker thread behind the busy dialog. A stitched panorama opens the
// retouch step above this one; a failure is explained and the step stays as
// it was.
class PanoramaAppliance : public QObject, public PlugGui::AbstractAppliance
{
    Q_OBJECT

public:
    // The style ids, which are the engine's layout types.
    enum Style { Horizontal = 0, Vertical = 1, FullCircle = 2, Tile = 3 };

    explicit PanoramaAppliance(QObject *parent = nullptr);
    // A stitch still running (the application quitting from inside the busy
    // dialog) is cancelled and waited for first.
    ~PanoramaAppliance() override;

    QString name() const override;

    IQThumbsViewer *viewer() const { return m_viewer; }
    // The form's widgets while no container holds them.
    QWidget *formHost() const { return m_formHost.get(); }

    // The hint of a style, which also warns about too few photos for it.
    static QString styleHint(int style);
    // Whether count selected photos can be stitched in the style.
    static bool acceptsCount(int style, int count);

public slots:
    void slotAddPicture();
    void slotStitchToggled(int id, bool checked);
    void slotStitch();
    void slotStitchFinished(QImage image, int errorCode);

private:
    void setupStyleGroup();
    void setupSizeGroup();
    void setupPhotoList();
    void updateCountLabel(int selected, int total);
    void showWarning(const QString &text);

    std::unique_ptr<QWidget> m_formHost;
    std::unique_ptr<Ui::PanoramaApplianceElements> m_ui;
    QPointer<FloatingWidgetContainer> m_central;
    IQThumbsViewer *m_viewer = nullptr;
    std::unique_ptr<QButtonGroup> m_styleGroup;
    std::unique_ptr<QButtonGroup> m_sizeGroup;
    // The boxes handed to the host's bars; they live there until deleted here.
    QList<QPointer<QWidget>> m_boxes;
    QPointer<IQStitchThread> m_stitchThread;
};
