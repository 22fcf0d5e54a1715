#pragma once

#include "canvasappliance.h"
#include "finetunewidget.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>

#include <memory>

class CanvasZoomBar;

namespace Ui {
class PRetouchApplianceElements;
}

// The second panorama step: the stitched panorama is the background picture
// of a canvas of exactly its size. The user fine-tunes it (a preview at the
// top of the side panel follows), frames it with a border, adds pictures and
// texts, prints it and saves it as an image. Selecting an item swaps the side
// panel for the item's own.
class PRetouchAppliance : public CanvasAppliance
{
    Q_OBJECT

public:
    PRetouchAppliance(AbstractScene *scene, const QImage &image, QObject *parent = nullptr);
    ~PRetouchAppliance() override;

    QString name() const override;
    // Saves the rendered canvas to a file the user chooses (the path is not
    // used); false when nothing was written, which stops a close.
    bool save(const QString &path) override;
    // As save, but always true: the step stays either way.
    bool exportImage() override;

public slots:
    void setPreviewImage(QPixmap image);
    // The panorama as the canvas's background picture at its own size and
    // resolution (72 dpi when it records none).
    void setCanvasImage(QImage image);
    bool slotSaveAsImage();
    void slotShowPropertiesWidget(QWidget *panel);
    void slotFinetuneChanged(FinetuneWidget::FinetuneType type, int value);
    void slotEffectSelected(uint effectId);

private:
    void setupTopBar();
    void setupSidePanel();
    void applyBackEffect(int type, double param);
    void refreshPreview();
    void showSceneSize();
    void showSize(const QSize &size);

    std::unique_ptr<QWidget> m_formHost;
    std::unique_ptr<Ui::PRetouchApplianceElements> m_ui;
    QPointer<FinetuneWidget> m_finetune;
    CanvasZoomBar *m_zoomBar = nullptr;
    // The boxes handed to the host's bars; they live there until deleted here.
    QList<QPointer<QWidget>> m_boxes;
};
