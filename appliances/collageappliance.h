#pragma once

#include "canvasappliance.h"
#include "finetunewidget.h"

#include <QPixmap>
#include <QPointer>
#include <QSizeF>

#include <memory>

class Canvas;
class CanvasZoomBar;
class QAction;
class QColorSelectorButton;
class QMenu;
class QPopupColorWidget;
class QWidget;
struct PictureEffect;

namespace Ui {
class CollageApplianceElements;
}

// The collage mode: pictures and texts placed freely on a canvas, kept as a
// ".rvx2" project, exported or printed. Its side panel edits what belongs to
// the canvas itself (background, background picture, border) and gives way
// to the panel of the selected items; the bottom bar holds the canvas size
// and the zoom.
class CollageAppliance : public CanvasAppliance
{
    Q_OBJECT

public:
    CollageAppliance(Canvas *canvas, QObject *parent);
    ~CollageAppliance() override;

    QString name() const override;
    // An empty path asks for one.
    bool save(const QString &path) override;
    bool exportImage() override;

private slots:
    void slotSetBackground();
    void slotClearBackground();
    void slotSetBackRatio(QAction *action);
    void slotSetBackColorMode(int mode);
    void setPreviewImage(QPixmap image);
    bool slotFileLoad();
    bool slotSaveProject();
    bool slotSaveAsImage();
    bool slotFileExport();
    void slotBackConfigChanged();
    void slotShowPropertiesWidget(QWidget *widget);
    void slotFinetuneChanged(FinetuneWidget::FinetuneType type, int value);
    void slotEffectChanged(uint effectId);
    void slotAspectComboCurrentIndexChanged(int index);

private:
    // What the colour popup currently edits.
    enum ColorTarget { NoTarget = 0, SolidColor = 1, GradientTop = 2, GradientBottom = 3 };

    void setupTopBar();
    void setupSections();
    void setupSizeMenu();
    void setupBorderPanel();
    void setupColorPanel();
    void setupBackgroundPanel();
    void setupZoomBar();

    void showColorPopup(QColorSelectorButton *button, ColorTarget target);
    void applyPopupColor(const QColor &color);
    void setGridShown(bool shown);
    void loadFinetuneValues();
    // The background picture drawn into the thumbnail at snapshotSize.
    void refreshThumbnail();
    // Applies effect to the background picture and redraws the thumbnail.
    void applyBackEffect(const PictureEffect &effect);
    void setAdaptiveSize();
    void showExactSizeDialog();
    // Switches the canvas to the size mode and fits the view to it.
    void applySizeMode(const QSizeF &size, int modeId);
    void showSceneSize();
    void updateSizeLabel(int width, int height);

    std::unique_ptr<QWidget> m_formHost;
    std::unique_ptr<Ui::CollageApplianceElements> m_ui;
    // The boxes handed to the host's bars; they live there until deleted here.
    QList<QPointer<QWidget>> m_boxes;
    std::unique_ptr<QMenu> m_sizeMenu;
    QPointer<QPopupColorWidget> m_colorPopup;
    ColorTarget m_popupTarget = NoTarget;
    CanvasZoomBar *m_zoomBar = nullptr;
};
