/*
 * Puts one scene on show in a view and gives the user the actions around it: adding pictures and
 * text, exporting, printing and zoom feedback. The scene comes in through the constructor and
 * leaves through takeScene(); in between, the methods reach it through canvas() and do without it
 * when that is null. Loading and saving run in worker threads under a QWaitingDialog, and their
 * signals bring the results back to handlers here. The file dialogs start in folders kept in
 * Settings, which are updated once a choice is made.
 */
#include "canvasappliance.h"

#include "canvas.h"
#include "cpixmap.h"
#include "floatingwidgetcontainer.h"
#include "imagefiledialogs.h"
#include "imagesuffixes.h"
#include "loadimagethread.h"
#include "picturecontent.h"
#include "printdialog.h"
#include "saveimagethread.h"
#include "sceneview.h"
#include "settings.h"
#include "zoomindicatorholder.h"

#include "qwaitingdialog.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>

namespace {

constexpr int zoomIndicatorMsec = 600;
constexpr int cascadeStep = 30;
// The size mode id of a canvas as large as its picture.
constexpr int exactSizeMode = 1;
// Without a recorded resolution a picture is taken to be 72 dpi.
constexpr int fallbackDpi = 72;

} // namespace

// One copy for the whole process, so the choices made in one appliance's print dialog preset the
// next one's, even after the first is gone.
PrintSettings CanvasAppliance::lastPrintSettings;

CanvasAppliance::CanvasAppliance(AbstractScene *scene, QObject *parent)
    : QObject(parent)
{
    setupView(scene);
}

CanvasAppliance::~CanvasAppliance()
{
    // The indicator was built on the container, so it goes first. Deleting the container then
    // takes the view with it as its child widget; the scene is not deleted here.
    m_zoomIndicator.reset();
    delete m_container.data();
}

void CanvasAppliance::setupView(AbstractScene *scene)
{
    m_container = new FloatingWidgetContainer;
    auto *layout = new QHBoxLayout(m_container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new SceneView;
    layout->addWidget(m_view);
    m_scene = scene;
    m_view->setScene(scene);
    setCentralWidget(m_container);
    // Must exist before the connection below, because onViewScaleChanged() uses it without a
    // check.
    m_zoomIndicator = std::make_unique<ZoomIndicatorHolder>(m_container);
    connect(m_view, &SceneView::viewScaleChanged, this, &CanvasAppliance::onViewScaleChanged);
}

bool CanvasAppliance::isModified() const
{
    const Canvas *document = canvas();
    return document && document->isModified();
}

AbstractScene *CanvasAppliance::takeScene()
{
    AbstractScene *scene = m_scene;
    if (scene)
        scene->disconnect(this);
    // Both the member and the view let go of the scene, so canvas() is null from here on and a
    // second call returns null. Nothing is deleted: the caller receives the scene.
    m_scene = nullptr;
    if (m_view)
        m_view->setScene(nullptr);
    return scene;
}

void CanvasAppliance::focusView()
{
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
}

Canvas *CanvasAppliance::canvas() const
{
    // Null both when the scene has been taken and when it is some other kind of scene, so callers
    // check the result.
    return qobject_cast<Canvas *>(m_scene.data());
}

void CanvasAppliance::sizeCanvasTo(const QSize &pixels, int dpiX, int dpiY)
{
    Canvas *document = canvas();
    if (!document)
        return;
    CanvasSizeMode *mode = document->sizeMode();
    // Each axis falls back by itself: 300 by 0 becomes 300 by 72.
    mode->setDpi(dpiX > 0 ? dpiX : fallbackDpi, dpiY > 0 ? dpiY : fallbackDpi);
    mode->setSize(QSizeF(pixels));
    mode->setModeId(exactSizeMode);
    // Sent last, so that whoever listens finds resolution, size and mode already set.
    emit document->sceneSizeChanged();
}

void CanvasAppliance::onViewScaleChanged()
{
    if (!m_view)
        return;
    m_zoomIndicator->setScale(m_view->viewScale());
    m_zoomIndicator->showFor(zoomIndicatorMsec);
}

void CanvasAppliance::slotAddPicture()
{
    Settings *settings = Settings::instance();
    QStringList files;
    const int answer = getOpenImageFileNames(
        dialogParent(), &files, ImageFileType, settings->collageLoadPicturesDir(), QFileDialog::ExistingFiles);
    // A cancelled dialog empties the list instead of returning, so the focus still goes back to
    // the view at the end.
    if (answer != QDialog::Accepted)
        files.clear();
    if (!files.isEmpty())
        settings->setCollageLoadPicturesDir(QFileInfo(files.first()).path());
    // Only files whose paths a project can store, and only as many as it
    // keeps, are read at all.
    if (Canvas *document = canvas(); document && !files.isEmpty()) {
        files = document->admitFiles(files);
        // The count is asked for after the paths were filtered, so refused paths take no places.
        // It must lie between 0 and the list's size, as first() requires.
        files = files.first(document->admitItems(int(files.size())));
    }
    if (!files.isEmpty()) {
        if (m_scene)
            m_scene->clearSelection();
        auto *worker = new LoadImageThread(files);
        connect(worker, &LoadImageThread::loaded, this, &CanvasAppliance::onPictureLoaded);
        QWaitingDialog waiting(dialogParent());
        waiting.runWorker(worker);
    }
    focusView();
}

void CanvasAppliance::onPictureLoaded(int index, const QString &file, const QImage &image)
{
    Canvas *document = canvas();
    if (image.isNull() || !document)
        return;
    // The index is the file's place among those chosen, so an unreadable
    // file leaves its gap in the cascade.
    const int offset = cascadeStep * index;
    // Index 2, for example, shifts the picture by 60 along both axes from the position near the
    // centre.
    document->addPicture(file, image, document->nearCenterPos() + QPoint(offset, offset));
}

void CanvasAppliance::slotAddText()
{
    if (Canvas *document = canvas())
        document->addText();
    focusView();
}

void CanvasAppliance::loadBackgroundPicture(const ImageLoadedCallback &callback)
{
    Settings *settings = Settings::instance();
    QStringList files;
    const int answer = getOpenImageFileNames(
        dialogParent(), &files, ImageFileType, settings->lastBackgroundDir(), QFileDialog::ExistingFile);
    if (answer != QDialog::Accepted || files.isEmpty())
        return;
    settings->setLastBackgroundDir(QFileInfo(files.first()).path());
    // An empty answer means the path was refused, and the callback is never run. Without a Canvas
    // there is nothing to ask, and the file is loaded anyway.
    if (Canvas *document = canvas(); document && document->admitFiles(files.first(1)).isEmpty())
        return;
    auto *worker = new LoadImageThread(QStringList { files.first() });
    // The worker's results are all handled before runWorker() returns, so
    // the callback outlives every use.
    connect(
        worker, &LoadImageThread::loaded, this, [this, &callback](int index, const QString &file, const QImage &image) {
            onBackgroundLoaded(index, file, image, callback);
        });
    QWaitingDialog waiting(dialogParent());
    waiting.runWorker(worker);
}

void CanvasAppliance::onBackgroundLoaded(
    int index, const QString &file, const QImage &image, const ImageLoadedCallback &callback)
{
    // The callback therefore never sees a null image; a failed load ends with the warning.
    if (image.isNull()) {
        QMessageBox::warning(nullptr, tr("Error"), tr("Failed to load file."), QMessageBox::Ok);
        return;
    }
    if (callback)
        callback(index, file, image);
}

bool CanvasAppliance::saveAsImage()
{
    return exportCanvas(true);
}

bool CanvasAppliance::saveRenderedImage()
{
    return exportCanvas(false);
}

// Returns true only when the worker reported a successful save; a cancelled dialog, a null image
// and a failed write all give false.
bool CanvasAppliance::exportCanvas(bool backgroundAlone)
{
    Settings *settings = Settings::instance();
    QString file;
    if (getSaveImageFileName(dialogParent(), &file, settings->lastCanvasDir(), QString()) != QDialog::Accepted
        || file.isEmpty())
        return false;
    settings->setLastCanvasDir(QFileInfo(file).path());

    QImage image;
    const Canvas *document = canvas();
    const PictureContent *background = document ? document->backPicture() : nullptr;
    // A canvas holding nothing but its background picture (a mosaic before
    // anything was added) exports the picture at its own resolution, which
    // may well exceed the canvas's.
    if (backgroundAlone && background && background->pixmap() && document->contentCount() <= 1)
        image = background->pixmap()->toImage();
    else
        image = renderCanvas();
    if (image.isNull()) {
        QMessageBox::critical(
            dialogParent(), QGuiApplication::applicationDisplayName(), tr("Not enough memory."), QMessageBox::Ok);
        return false;
    }

    // Cleared before the worker starts, so a run that reports nothing counts as failed instead of
    // repeating the previous save's result.
    m_lastSaveSucceeded = false;
    auto *worker = new SaveImageThread(image, file);
    connect(worker, &SaveImageThread::saved, this, &CanvasAppliance::onImageSaved);
    QWaitingDialog waiting(dialogParent());
    waiting.runWorker(worker);
    return m_lastSaveSucceeded;
}

void CanvasAppliance::onImageSaved(const QString &file, bool succeed)
{
    // exportCanvas() reads this as its own result once runWorker() has returned.
    m_lastSaveSucceeded = succeed;
    if (!succeed)
        QMessageBox::warning(nullptr, tr("Error"), tr("Failed to save file:") + file, QMessageBox::Ok);
}

QImage CanvasAppliance::renderCanvas() const
{
    Canvas *document = canvas();
    if (!document)
        return QImage();
    const QRectF area = document->sceneRect();
    // The casts cut off fractions: a scene 1000.6 wide is rendered 1000 pixels wide. ARGB32 leaves
    // room for transparency.
    return document->renderImage(
        QSize(int(area.width()), int(area.height())), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
}

void CanvasAppliance::slotPrint()
{
    const QImage image = renderCanvas();
    PrintDialog dialog(lastPrintSettings, dialogParent());
    dialog.setImage(image);
    dialog.exec();
    // Cancelled or not, the choices made in it carry over.
    lastPrintSettings = dialog.printSettings();
}

// Shows either the item's panel or the canvas box, never both; a null panel brings the canvas box
// back. Only the layout's first place is used, and the panel found there is disposed of.
void CanvasAppliance::showItemPanel(QBoxLayout *itemLayout, QWidget *itemBox, QWidget *canvasBox, QWidget *panel)
{
    if (QLayoutItem *item = itemLayout->takeAt(0)) {
        if (QWidget *previous = item->widget()) {
            previous->hide();
            // Deletion waits for the event loop, so a panel whose own signal led here stays valid
            // until its handler has returned.
            previous->deleteLater();
        }
        // takeAt() hands over the layout item, which has to be deleted separately from its widget.
        delete item;
    }
    if (panel) {
        canvasBox->hide();
        panel->setParent(itemBox);
        itemLayout->addWidget(panel);
        // Needed because setParent() hides a widget, even one that was visible before.
        panel->show();
        itemBox->show();
    } else {
        itemBox->hide();
        canvasBox->show();
    }
}

void CanvasAppliance::showPreview(QLabel *label, const QPixmap &picture)
{
    const qreal ratio = label->devicePixelRatioF();
    // Scaled to device pixels to stay sharp: a label 200 wide at ratio 1.5 gets up to 300 pixels,
    // which the ratio set below shows as 200 again.
    QPixmap scaled = picture.scaled(
        int(label->width() * ratio), int(label->height() * ratio), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(scaled);
}

QPixmap CanvasAppliance::backPictureThumbnail(const QLabel *label) const
{
    const Canvas *document = canvas();
    const PictureContent *picture = document ? document->backPicture() : nullptr;
    if (!picture)
        return QPixmap();
    const qreal ratio = label->devicePixelRatioF();
    // Device pixels again, but rounded: 101 at ratio 1.5 is 151.5 and becomes 152.
    const QSize pixels(qRound(label->width() * ratio), qRound(label->height() * ratio));
    return picture->snapshot(pixels, Qt::KeepAspectRatio);
}
