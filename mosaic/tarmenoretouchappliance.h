#pragma once

#include "canvasappliance.h"
#include "mosaicparameters.h"

#include <QImage>
#include <QPixmap>

#include <memory>

class MosaicMaskMenu;
class CanvasZoomBar;
class QButtonGroup;

namespace Ui {
class TarmenoRetouchApplianceElements;
}

// The last mosaic step: the mosaic is the canvas's background picture, shaped
// by the master picture's transparency or a chosen mask. The user adds
// stickers and texts, changes the generation options and the mask, generates
// again from the same master and tile photos, prints and exports.
//
// The step holds work until it is exported: closing asks before then, and
// again once anything on the canvas changed after the export.
class TarmenoRetouchAppliance : public CanvasAppliance
{
    Q_OBJECT

public:
    TarmenoRetouchAppliance(AbstractScene *canvas, const QPixmap &mosaic, QObject *parent = nullptr);
    ~TarmenoRetouchAppliance() override;

    QString name() const override;
    bool isModified() const override;
    // Both export the mosaic (the path is not used: the user chooses one).
    bool save(const QString &path) override;
    bool exportImage() override;

    // Puts a mosaic on the canvas, which takes its size; false when the
    // canvas refused the picture. deferFit fits the view once the window
    // has laid it out.
    bool setCanvasPixmap(const QPixmap &mosaic, const QImage &mask, bool deferFit);

    // The options the next Generate hands to the generator.
    const MosaicParameters &parameters() const { return m_parameters; }
    MosaicMaskMenu *maskMenu() const { return m_maskMenu.get(); }
    // The form's widgets while no container holds them.
    QWidget *formHost() const { return m_formHost.get(); }

    // The smallest zoom that still lets a canvas of this size be worked on.
    static double minimumZoom(const QSize &canvasSize);

public slots:
    // The mask menu: a template (the sending action's data), the shape of a
    // PNG of the user's, the master picture's own shape.
    void onMaskTemplate();
    void chooseLocalMask();
    void onRestoreMask();

private slots:
    void slotSaveAsImage();
    void slotShowPropertiesWidget(QWidget *panel);
    void slotGenerateTarmeno();
    void slotTarmenoFinished(QPixmap pixmap, QImage mask, int errorCode);

private:
    void setupOptionsPanel();
    void updateOptionsWidgets();
    void setupZoomBar();
    void setMasterPreview(const QImage &master);
    void onSceneSizeChanged();
    // Shows mask on the mosaic at once and keeps it for the next Generate.
    void chooseMask(int maskMode, const QImage &mask, const QImage &preview);
    // The step's own answer to "is there unexported work"; edits of the
    // canvas count from here on.
    void setModifiedFlag(bool modified);
    void showErrorLater(const QString &text);

    std::unique_ptr<QWidget> m_formHost;
    std::unique_ptr<Ui::TarmenoRetouchApplianceElements> m_ui;
    std::unique_ptr<QButtonGroup> m_modeGroup;
    std::unique_ptr<MosaicMaskMenu> m_maskMenu;
    CanvasZoomBar *m_zoomBar = nullptr;
    MosaicParameters m_parameters;
    bool m_modified = true;
};
