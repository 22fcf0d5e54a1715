/*
 * Runs the step in which a photo is chosen and adjusted before it becomes the master picture. The
 * photo goes through setBackgroundPhoto, which puts it on the canvas, sizes the canvas to it,
 * resets the panel and then enables Next and the zoom controls. Panel changes pass through
 * applyBackEffect to the canvas, and the thumbnail is refreshed after each. Next renders the
 * canvas into the shared MosaicGenerator and then posts the request for the tile step.
 */
#include "tarmenoappliance.h"

#include "canvas.h"
#include "canvaszoombar.h"
#include "colorborderwidget.h"
#include "mosaicgenerator.h"
#include "mosaicpreview.h"
#include "panelstyle.h"
#include "picturecontent.h"
#include "pictureeffect.h"
#include "qtoolboxwidget.h"
#include "ui_tarmenoappliance.h"
#include "workflow.h"

TarmenoAppliance::TarmenoAppliance(Canvas *canvas, QObject *parent)
    : CanvasAppliance(canvas, parent)
    , m_formHost(std::make_unique<QWidget>())
    , m_ui(std::make_unique<Ui::TarmenoApplianceElements>())
{
    m_ui->setupUi(m_formHost.get());

    connect(m_ui->bHome, &QToolButton::clicked, this, [] {
        if (Workflow *workflow = Workflow::instance())
            workflow->postRequest({ Workflow::CloseToLevel, QVariant(0) });
    });
    // Only the background picture is edited here, through the panel.
    CanvasBackground transparent;
    transparent.mode = 0;
    canvas->setBackConfig(transparent);
    view()->setInteractive(false);
    setTitle(QStringLiteral("Tarmeno"));

    setupSections();
    const QString buttonSheet = PanelStyle::topBarButtonSheet();
    m_ui->bHome->setStyleSheet(buttonSheet);
    m_ui->bPicture->setStyleSheet(buttonSheet);
    addTopBarWidget(m_ui->addContentBox, 32, false);
    connect(m_ui->bPicture, &QToolButton::clicked, this, &TarmenoAppliance::slotSetBackground);
    addRightBarWidget(m_ui->canvasPropertiesBox);
    addTopBarWidget(m_ui->rightBox, 32, true);
    addBottomBarWidget(m_ui->bottomWidget, 52);

    // Set before the signal is connected, so that showing the canvas's border does not send it
    // straight back to the canvas.
    m_ui->borderColorWidget->setBorder(canvas->border());
    connect(m_ui->borderColorWidget, &ColorBorderWidget::borderChanged, canvas, &Canvas::setBorder);

    m_ui->scaleSlider->setRange(0.05, 4.0);
    m_zoomBar = new CanvasZoomBar(view(), m_ui->fitinButn, m_ui->actualButn, m_ui->scaleSlider, this);
    m_zoomBar->setVisible(false);

    // Stays off until setBackgroundPhoto has run; an earlier click would render a canvas without a
    // photo as the master.
    m_ui->nextButton->setEnabled(false);
    connect(m_ui->nextButton, &QPushButton::clicked, this, &TarmenoAppliance::next);
    connect(canvas, &AbstractScene::sceneSizeChanged, this, &TarmenoAppliance::showCanvasSize);
    m_ui->sizeLabel->setText(tr("No background yet."));
}

TarmenoAppliance::~TarmenoAppliance()
{
    // The host's bars took these boxes out of the form host.
    delete m_ui->addContentBox;
    delete m_ui->canvasPropertiesBox;
    delete m_ui->rightBox;
    delete m_ui->bottomWidget;
    m_formHost.reset();
    // The generator outlives this step, so the full-size master would otherwise stay in memory
    // after it closes.
    MosaicGenerator::instance()->setMaster(QImage());
}

QString TarmenoAppliance::name() const
{
    return QStringLiteral("Tarmeno");
}

bool TarmenoAppliance::isModified() const
{
    // Adjustments do not count as unsaved work: the result of this step goes to the generator, not
    // to a file.
    return false;
}

bool TarmenoAppliance::exportImage()
{
    return false;
}

void TarmenoAppliance::setupSections()
{
    auto *finetuneSection = new QToolBoxWidget(nullptr, false);
    m_finetune = new FinetuneWidget;
    m_finetune->setContentsMargins(12, 12, 12, 12);
    m_finetune->setEnabled(false);
    connect(m_finetune, &FinetuneWidget::valueChanged, this, &TarmenoAppliance::slotFinetuneChanged);
    finetuneSection->setContent(tr("Fine-tuning"), m_finetune, true);
    m_ui->scrollLayout->addWidget(finetuneSection);

    auto *borderSection = new QToolBoxWidget(nullptr, false);
    borderSection->setContent(tr("Border"), m_ui->borderColorWidget, true);
    m_ui->scrollLayout->addWidget(borderSection);
    // The stretch takes the spare height, which keeps both sections at the top of the panel.
    m_ui->scrollLayout->addStretch();
}

void TarmenoAppliance::slotSetBackground()
{
    loadBackgroundPicture([this](int, const QString &path, const QImage &image) { setBackgroundPhoto(path, image); });
}

void TarmenoAppliance::setBackgroundPhoto(const QString &path, const QImage &image)
{
    Canvas *document = canvas();
    if (!document)
        return;
    document->setBackPicture(path, image);
    // Has to follow setBackPicture, since the thumbnail is taken from the canvas's background
    // picture.
    refreshPreview();
    // This tests the image format, not the pixels: a fully opaque photo stored with an alpha
    // channel counts too. next() picks the master's format by it.
    m_photoHasAlpha = image.hasAlphaChannel();

    // The canvas takes exactly the photo's pixels and resolution.
    sizeCanvasTo(image.size(), image.physicalDpiX(), image.physicalDpiY());

    // Fitted only after the canvas has its new size, because the scale depends on it.
    m_zoomBar->fitToView();
    // Called directly as well, so the label is right even when the new photo leaves the canvas
    // size unchanged and no signal comes.
    showCanvasSize();

    // A new photo starts unadjusted; the panel shows so without applying it.
    m_finetune->setValue(FinetuneWidget::Saturation, 0, true);
    m_finetune->setValue(FinetuneWidget::Contrast, 0, true);
    m_finetune->setValue(FinetuneWidget::Brightness, 0, true);
    m_finetune->setValue(FinetuneWidget::Sharpness, 0, true);
    // Temperature and tint rest at 5000 and 10, not at 0 like the four sliders above.
    m_finetune->setValue(FinetuneWidget::Temperature, 5000, true);
    m_finetune->setValue(FinetuneWidget::Tint, 10, true);
    // Decided anew for each photo from its size, as every reported value applies an effect to the
    // picture and redraws the thumbnail.
    m_finetune->setSliderTracking(PictureContent::tracksFinetuneDrags(image.size()));
    m_finetune->setEnabled(true);

    m_ui->nextButton->setEnabled(true);
    m_zoomBar->setVisible(true);
    focusView();
}

void TarmenoAppliance::slotFinetuneChanged(FinetuneWidget::FinetuneType type, int value)
{
    // The widget's type is an offset from PictureEffect::Saturation: a type of value 2 becomes
    // Saturation + 2. Both enums must therefore list these adjustments in the same order without
    // gaps.
    applyBackEffect(PictureEffect::Saturation + int(type), value);
}

void TarmenoAppliance::slotEffectSelected(uint effectId)
{
    // The id already is an effect type, so no offset is added, and the effect gets 0 as its
    // parameter.
    applyBackEffect(int(effectId), 0);
}

void TarmenoAppliance::applyBackEffect(int type, double param)
{
    Canvas *document = canvas();
    if (!document)
        return;
    PictureEffect effect;
    effect.type = type;
    effect.param = param;
    effect.enabled = false;
    document->applyBackEffect(effect);
    refreshPreview();
}

void TarmenoAppliance::slotClearBackground()
{
    if (Canvas *document = canvas())
        document->removeBackContent();
    // Emptied explicitly with a null image, since refreshPreview leaves the old picture in place
    // when there is no thumbnail.
    showMosaicPreview(m_ui->imageThumbLabel, QImage());
}

void TarmenoAppliance::refreshPreview()
{
    const QPixmap thumbnail = backPictureThumbnail(m_ui->imageThumbLabel);
    if (!thumbnail.isNull())
        showMosaicPreview(m_ui->imageThumbLabel, thumbnail.toImage());
}

void TarmenoAppliance::showCanvasSize()
{
    if (const Canvas *document = canvas()) {
        const QSize size = document->sceneSize();
        // The L in the placeholders groups digits by locale: 4000 by 3000 reads "4,000 x 3,000
        // Pix" in English.
        m_ui->sizeLabel->setText(QStringLiteral("%L1 x %L2 Pix").arg(size.width()).arg(size.height()));
    }
}

void TarmenoAppliance::next()
{
    Canvas *document = canvas();
    if (!document)
        return;
    const QRectF rect = document->sceneRect();
    // The conversion to int drops any fraction of a pixel, so a width of 1200.7 renders as 1200.
    const QSize size(int(rect.width()), int(rect.height()));
    // A photo with transparency keeps it, so the mosaic takes the photo's shape.
    const QImage::Format format = m_photoHasAlpha ? QImage::Format_ARGB32 : QImage::Format_BGR888;
    // Stored before the request is posted, so the tile step finds the master ready. BGR888 has no
    // alpha channel, so hasAlphaChannel() on the master is false for a photo without one, and
    // later steps take no shape from it.
    MosaicGenerator::instance()->setMaster(document->renderImage(size, Qt::KeepAspectRatio, true, format));
    if (Workflow *workflow = Workflow::instance())
        workflow->postRequest({ Workflow::StartTarmenoTile, QVariant() });
}
