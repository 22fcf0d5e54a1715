#pragma once

#include "abstractappliance.h"
#include "abstractscene.h"
#include "floatingwidgetcontainer.h"
#include "printsettings.h"
#include "sceneview.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Canvas;
class QBoxLayout;
class QLabel;
struct ZoomIndicatorHolder;

// The base of every mode that edits a canvas. It shows the mode's canvas in a
// scene view filling the appliance's central widget, flashes the zoom
// percentage while the view zooms, and carries out what the modes share:
// adding pictures and a text, loading a background picture, exporting the
// canvas as an image, printing it, and handing the canvas back to the
// workflow, which owns it.
//
// File work runs on worker threads behind a busy dialog; each operation
// returns once its results have been handled.
class CanvasAppliance : public QObject, public PlugGui::AbstractAppliance
{
    Q_OBJECT

public:
    using ImageLoadedCallback = std::function<void(int index, const QString &path, const QImage &image)>;

    // The print choices of the last print dialog of any canvas mode; the next
    // one starts from them. Kept in memory only.
    static PrintSettings lastPrintSettings;

    // The scene is not owned: the workflow takes it back with takeScene()
    // and deletes it before the appliance.
    explicit CanvasAppliance(AbstractScene *scene, QObject *parent = nullptr);
    ~CanvasAppliance() override;

    // True while the canvas holds content changed since it was last read or
    // written.
    bool isModified() const override;

    // Forgets the scene, disconnects it from this appliance and takes it off
    // the view; the caller owns it.
    AbstractScene *takeScene();
    void focusView();

    // Lets the user pick one picture and hands it, once loaded, to callback;
    // an unreadable file is reported instead. The callback is used only
    // while this runs.
    void loadBackgroundPicture(const ImageLoadedCallback &callback);
    // Export to a file the user chooses. saveAsImage() writes a lone
    // background picture at its own size, anything else as the rendered
    // canvas; saveRenderedImage() always renders. True only when the file
    // was written; failures have been reported to the user.
    bool saveAsImage();
    bool saveRenderedImage();

    AbstractScene *scene() const { return m_scene; }
    // The scene as a canvas; null once taken or when it is another scene.
    Canvas *canvas() const;
    SceneView *view() const { return m_view; }
    FloatingWidgetContainer *viewContainer() const { return m_container; }

public slots:
    // Pictures chosen in an open dialog, cascading from the view's centre.
    void slotAddPicture();
    void slotAddText();
    void slotPrint();

    // The side panel's swap when the canvas reports a selection: the item
    // panel (null when nothing is selected) goes into itemLayout of itemBox,
    // in place of the previous one, and hides canvasBox; without one,
    // canvasBox shows again. The previous panel is deleted from the event
    // loop, since the report may come while one of its controls still
    // handles a click.
    static void showItemPanel(QBoxLayout *itemLayout, QWidget *itemBox, QWidget *canvasBox, QWidget *panel);
    // Shows picture in label, scaled to the label's device pixels keeping
    // its aspect ratio, centred.
    static void showPreview(QLabel *label, const QPixmap &picture);
    // The canvas's background picture as a thumbnail for label, made at the
    // label's device pixels so that a high-density screen shows it unscaled;
    // null without a background picture.
    QPixmap backPictureThumbnail(const QLabel *label) const;

protected:
    void setupView(AbstractScene *scene);
    // The canvas takes exactly these pixels at this resolution (72 dpi on an
    // axis that records none) and reports its new size.
    void sizeCanvasTo(const QSize &pixels, int dpiX, int dpiY);

private slots:
    void onViewScaleChanged();

private:
    void onPictureLoaded(int index, const QString &file, const QImage &image);
    void onBackgroundLoaded(int index, const QString &file, const QImage &image, const ImageLoadedCallback &callback);
    void onImageSaved(const QString &file, bool succeed);
    bool exportCanvas(bool backgroundAlone);
    // The canvas at its scene size with the selection and helpers left out;
    // null when there is no canvas or memory cannot hold the image.
    QImage renderCanvas() const;

    QPointer<AbstractScene> m_scene;
    // Handed to the host as the central widget; deleted with the appliance
    // unless the host took it with it.
    QPointer<FloatingWidgetContainer> m_container;
    QPointer<SceneView> m_view;
    std::unique_ptr<ZoomIndicatorHolder> m_zoomIndicator;
    bool m_lastSaveSucceeded = false;
};
