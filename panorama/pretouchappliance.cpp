/*
 * Puts the panorama on a canvas as its background picture and surrounds it with controls taken
 * from a designer form, whose boxes are handed out to the host's bars. A moved fine-tune row
 * becomes an effect on the background picture, and the side panel's thumbnail is then taken again
 * from that picture. Border changes go straight to the canvas, while the canvas's own size signals
 * drive the size label. The constructor sets up the form, the side panel and the zoom bar before
 * it sets the image, because setting the image uses all three.
 */
#include "pretouchappliance.h"
#include "ui_pretouchapplianceelements.h"

#include "canvas.h"
#include "canvaszoombar.h"
#include "picturecontent.h"
#include "pictureeffect.h"
#include "qtoolboxwidget.h"
#include "sceneview.h"
#include "workflow.h"

#include <QTimer>

namespace {

// What a fine-tune row starts at for a newly set panorama.
constexpr int finetuneDefaults[] = { 0, 0, 0, 0, 5000, 10 };

} // namespace

PRetouchAppliance::PRetouchAppliance(AbstractScene *scene, const QImage &image, QObject *parent)
    : CanvasAppliance(scene, parent)
    , m_formHost(std::make_unique<QWidget>())
    , m_ui(std::make_unique<Ui::PRetouchApplianceElements>())
{
    m_ui->setupUi(m_formHost.get());
    setupTopBar();
    setTitle(tr("Panorama"));

    Canvas *document = canvas();
    CanvasBackground transparent;
    transparent.mode = 0;
    document->setBackConfig(transparent);

    addBottomBarWidget(m_ui->bottomWidget, BottomBarHeight);
    m_ui->addContentBox->setProperty("@onTopbar", true);
    addTopBarWidget(m_ui->addContentBox, TopBarHeight);
    setupSidePanel();
    addRightBarWidget(m_ui->propertiesBox);
    addRightBarWidget(m_ui->canvasPropertiesBox);
    addTopBarWidget(m_ui->rightBox, TopBarHeight);
    // Guarded pointers: a box deleted elsewhere in the meantime reads as null in the destructor.
    m_boxes
        = { m_ui->addContentBox, m_ui->propertiesBox, m_ui->canvasPropertiesBox, m_ui->rightBox, m_ui->bottomWidget };

    // The widget takes the canvas's border before the connection below exists, so this first value
    // is not sent back to the canvas as a change.
    m_ui->borderColorWidget->setBorder(document->border());
    connect(m_ui->borderColorWidget, &ColorBorderWidget::borderChanged, this, [this](const CanvasBorder &border) {
        if (Canvas *target = canvas())
            target->setBorder(border);
    });
    // Must exist before setCanvasImage, which uses m_zoomBar without a null check.
    m_zoomBar = new CanvasZoomBar(view(), m_ui->fitinButn, m_ui->actualButn, m_ui->scaleSlider, this);

    connect(document, &Canvas::showPropertiesWidget, this, &PRetouchAppliance::slotShowPropertiesWidget);
    // After the view's own connection, so the label shows the size the view
    // has just given the scene.
    connect(document, &AbstractScene::sceneSizeChanged, this, &PRetouchAppliance::showSceneSize);
    // Without a panorama the canvas follows the view's size.
    connect(document, &Canvas::adaptionSizeChanged, this, &PRetouchAppliance::showSize);

    setCanvasImage(image);
    refreshPreview();
}

// Runs before the members are destroyed. Deleting a box also takes it out of its parent widget, so
// that parent does not delete it a second time, and deleting a null pointer does nothing.
PRetouchAppliance::~PRetouchAppliance()
{
    // The boxes were handed to the host's bars, which do not own them.
    for (const QPointer<QWidget> &box : std::as_const(m_boxes))
        delete box.data();
}

QString PRetouchAppliance::name() const
{
    return tr("Panorama");
}

bool PRetouchAppliance::save(const QString &)
{
    return saveRenderedImage();
}

bool PRetouchAppliance::exportImage()
{
    saveRenderedImage();
    return true;
}

void PRetouchAppliance::setupTopBar()
{
    const struct
    {
        PixmapButton *button;
        const char *pixmap;
    } buttons[] = {
        { m_ui->bHome, ":/data/step-backward.png" },
        { m_ui->bPicture, ":/data/insert-image.png" },
        { m_ui->bText, ":/data/insert-text.png" },
        { m_ui->bSaveImage, ":/data/save-image.png" },
        { m_ui->bPrint, ":/data/printer.png" },
    };
    for (const auto &entry : buttons) {
        entry.button->setFixedSize(48, 48);
        entry.button->setPixmap(QPixmap(QString::fromLatin1(entry.pixmap)));
    }
    connect(m_ui->bPicture, &QPushButton::clicked, this, &CanvasAppliance::slotAddPicture);
    connect(m_ui->bText, &QPushButton::clicked, this, &CanvasAppliance::slotAddText);
    connect(m_ui->bPrint, &QPushButton::clicked, this, &CanvasAppliance::slotPrint);
    connect(m_ui->bHome, &QPushButton::clicked, this, [] {
        if (Workflow *workflow = Workflow::instance())
            workflow->goBack();
    });
    connect(m_ui->bSaveImage, &QPushButton::clicked, this, &PRetouchAppliance::slotSaveAsImage);
}

void PRetouchAppliance::setupSidePanel()
{
    m_finetune = new FinetuneWidget(nullptr);
    m_finetune->setContentsMargins(12, 12, 12, 12);
    // The rows stay disabled until setCanvasImage has given them a picture to work on.
    m_finetune->setEnabled(false);
    connect(m_finetune, &FinetuneWidget::valueChanged, this, &PRetouchAppliance::slotFinetuneChanged);

    auto *finetuneSection = new QToolBoxWidget(nullptr, false);
    finetuneSection->setContent(tr("Fine-tuning"), m_finetune, true);
    m_ui->scrollLayout->addWidget(finetuneSection);
    auto *borderSection = new QToolBoxWidget(nullptr, false);
    borderSection->setContent(tr("Border"), m_ui->borderColorWidget, true);
    m_ui->scrollLayout->addWidget(borderSection);
}

void PRetouchAppliance::setCanvasImage(QImage image)
{
    Canvas *document = canvas();
    if (!document)
        return;
    document->setBackPicture(QString(), image);

    sizeCanvasTo(image.size(), image.physicalDpiX(), image.physicalDpiY());

    // The view knows its own size, and can take the focus, only once the
    // window has laid it out.
    QTimer::singleShot(0, this, [this] {
        // The timer's context object is this, so the call is dropped if the appliance is deleted
        // before the event loop gets to it.
        m_zoomBar->fitToView();
        focusView();
    });
    // Called directly, so the label does not depend on a size signal arriving for this image.
    showSceneSize();

    if (m_finetune) {
        // The type's number is also the index into finetuneDefaults, so the two must keep the same
        // order and the table needs an entry for each type up to Tint. The type numbered 4, for
        // example, starts at 5000 and the one numbered 5 at 10.
        for (int type = FinetuneWidget::Saturation; type <= FinetuneWidget::Tint; ++type)
            m_finetune->setValue(FinetuneWidget::FinetuneType(type), finetuneDefaults[type], true);
        // Depends on the picture's size, so it is decided anew for each panorama.
        m_finetune->setSliderTracking(PictureContent::tracksFinetuneDrags(image.size()));
        m_finetune->setEnabled(true);
    }
    m_zoomBar->setVisible(true);
    focusView();
}

void PRetouchAppliance::setPreviewImage(QPixmap image)
{
    showPreview(m_ui->imageThumbLabel, image);
}

// Passes on exportImage's result, which is true even when nothing was written.
bool PRetouchAppliance::slotSaveAsImage()
{
    return exportImage();
}

void PRetouchAppliance::slotShowPropertiesWidget(QWidget *panel)
{
    showItemPanel(m_ui->propLayout, m_ui->propertiesBox, m_ui->canvasPropertiesBox, panel);
}

void PRetouchAppliance::slotFinetuneChanged(FinetuneWidget::FinetuneType type, int value)
{
    // Maps a row to its effect by offset: the type numbered 2 becomes PictureEffect::Saturation +
    // 2. This holds only while both enumerations list these effects in the same order without
    // gaps.
    applyBackEffect(PictureEffect::Saturation + int(type), double(value));
}

void PRetouchAppliance::slotEffectSelected(uint effectId)
{
    // The id is used as the effect type as it stands, without the offset the fine-tune rows need.
    applyBackEffect(int(effectId), 0.0);
}

void PRetouchAppliance::applyBackEffect(int type, double param)
{
    Canvas *document = canvas();
    // Without a canvas or a background picture the change is dropped and the preview stays as it
    // was.
    if (!document || !document->backPicture())
        return;
    document->applyBackEffect(PictureEffect { type, param, QRect(), false });
    // Must follow the effect, since the thumbnail is made from the background picture.
    refreshPreview();
}

void PRetouchAppliance::refreshPreview()
{
    const QPixmap thumbnail = backPictureThumbnail(m_ui->imageThumbLabel);
    // A null thumbnail leaves the previous preview in place instead of blanking it.
    if (!thumbnail.isNull())
        setPreviewImage(thumbnail);
}

void PRetouchAppliance::showSceneSize()
{
    if (const Canvas *document = canvas())
        showSize(document->sceneSize());
}

void PRetouchAppliance::showSize(const QSize &size)
{
    // The L in the placeholders groups digits by the default locale: with an English one, 12000 by
    // 3000 reads "12,000 x 3,000 Pix".
    m_ui->sizeLabel->setText(QStringLiteral("%L1 x %L2 Pix").arg(size.width()).arg(size.height()));
}
