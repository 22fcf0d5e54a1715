#pragma once

#include "canvasappliance.h"
#include "finetunewidget.h"

#include <QImage>

#include <memory>

class Canvas;
class CanvasZoomBar;

namespace Ui {
class TarmenoApplianceElements;
}

// The first mosaic step: one photo becomes the background picture of a canvas
// that takes its size, the user fine-tunes it and may draw a border over its
// edges, and Next renders the canvas 1:1 into the generator as the master
// picture and asks for the tile-photo step. The canvas cannot be edited
// directly.
class TarmenoAppliance : public CanvasAppliance
{
    Q_OBJECT

public:
    explicit TarmenoAppliance(Canvas *canvas, QObject *parent = nullptr);
    // Clears the generator's master picture: the steps above need this one.
    ~TarmenoAppliance() override;

    QString name() const override;
    bool isModified() const override;
    bool exportImage() override;

    // Makes the photo the canvas's background picture; the canvas takes its
    // size and resolution, the fine-tuning starts afresh.
    void setBackgroundPhoto(const QString &path, const QImage &image);

    // The form's widgets while no container holds them.
    QWidget *formHost() const { return m_formHost.get(); }
    FinetuneWidget *finetuneWidget() const { return m_finetune; }

private slots:
    void slotSetBackground();
    void slotClearBackground();
    void slotFinetuneChanged(FinetuneWidget::FinetuneType type, int value);
    void slotEffectSelected(uint effectId);

private:
    void setupSections();
    void applyBackEffect(int type, double param);
    void refreshPreview();
    void showCanvasSize();
    void next();

    std::unique_ptr<QWidget> m_formHost;
    std::unique_ptr<Ui::TarmenoApplianceElements> m_ui;
    FinetuneWidget *m_finetune = nullptr;
    CanvasZoomBar *m_zoomBar = nullptr;
    bool m_photoHasAlpha = false;
};
