#include "tarmenoretouchappliance.h"

#include "canvas.h"
#include "canvaszoombar.h"
#include "cpixmap.h"
#include "imagefiledialogs.h"
#include "imagefilereader.h"
#include "imagerelease.h"
#include "mosaicgenerator.h"
#include "mosaicmask.h"
#include "mosaicmaskmenu.h"
#include "mosaicpreview.h"
#include "mosaicrun.h"
#include "panelstyle.h"
#include "picturecontent.h"
#include "qtoolboxwidget.h"
#include "qwaitingdialog.h"
#include "settings.h"
#include "ui_tarmenoretouchappliance.h"
#include "workflow.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

TarmenoRetouchAppliance::TarmenoRetouchAppliance(AbstractScene *canvas, const QPixmap &mosaic, QObject *parent)
    : CanvasAppliance(canvas, parent)
    , m_formHost(std::make_unique<QWidget>())
    , m_ui(std::make_unique<Ui::TarmenoRetouchApplianceElements>())
{
    m_ui->setupUi(m_formHost.get());

    connect(m_ui->bPicture, &QToolButton::clicked, this, &CanvasAppliance::slotAddPicture);
    connect(m_ui->bText, &QToolButton::clicked, this, &CanvasAppliance::slotAddText);
    connect(m_ui->bPrint, &QToolButton::clicked, this, &CanvasAppliance::slotPrint);
    connect(m_ui->bBack, &QToolButton::clicked, this, [] {
        if (Workflow *workflow = Workflow::instance())
            workflow->goBack();
    });
    connect(m_ui->bSaveImage, &QToolButton::clicked, this, &TarmenoRetouchAppliance::slotSaveAsImage);
    const QString buttonSheet = PanelStyle::topBarButtonSheet();
    for (QToolButton *button : { m_ui->bBack, m_ui->bSaveImage, m_ui->bPrint, m_ui->bPicture, m_ui->bText })
        button->setStyleSheet(buttonSheet);

    // Outside the mosaic's shape the canvas stays transparent.
    Canvas *document = this->canvas();
    if (document) {
        CanvasBackground transparent;
        transparent.mode = 0;
        document->setBackConfig(transparent);
    }
    setTitle(tr("Tarmeno"));
    addBottomBarWidget(m_ui->bottomWidget, 52);

    auto *options = new QToolBoxWidget(nullptr, false);
    options->setContent(tr("Options"), m_ui->tarmenoWidget, true);
    m_ui->scrollLayout->addWidget(options);

    addTopBarWidget(m_ui->addContentBox, 40, false);
    addRightBarWidget(m_ui->propertiesBox);
    addRightBarWidget(m_ui->canvasPropertiesBox);
    addTopBarWidget(m_ui->rightBox, 40, true);

    m_ui->scaleSlider->setRange(0.05, 4.0);
    setupZoomBar();

    if (document) {
        connect(document, &Canvas::showPropertiesWidget, this, &TarmenoRetouchAppliance::slotShowPropertiesWidget);
        connect(document, &AbstractScene::sceneSizeChanged, this, &TarmenoRetouchAppliance::onSceneSizeChanged);
    }

    const QImage master = MosaicGenerator::instance()->master;
    setCanvasPixmap(mosaic, master.hasAlphaChannel() ? MosaicMask::invertedAlpha(master) : QImage(), true);
    setModifiedFlag(true);
    setMasterPreview(master);

    m_maskMenu = std::make_unique<MosaicMaskMenu>();
    for (QAction *action : m_maskMenu->templateActions())
        connect(action, &QAction::triggered, this, &TarmenoRetouchAppliance::onMaskTemplate);
    connect(m_maskMenu->localMaskAction(), &QAction::triggered, this, &TarmenoRetouchAppliance::chooseLocalMask);
    connect(m_maskMenu->restoreAction(), &QAction::triggered, this, &TarmenoRetouchAppliance::onRestoreMask);
    m_ui->maskButton->setMenu(m_maskMenu.get());

    setupOptionsPanel();
    updateOptionsWidgets();
}

TarmenoRetouchAppliance::~TarmenoRetouchAppliance()
{
    // The host's bars took these boxes out of the form host.
    delete m_ui->addContentBox;
    delete m_ui->propertiesBox;
    delete m_ui->canvasPropertiesBox;
    delete m_ui->rightBox;
    delete m_ui->bottomWidget;
}

QString TarmenoRetouchAppliance::name() const
{
    return tr("Tarmeno");
}

bool TarmenoRetouchAppliance::isModified() const
{
    // Stickers, texts and adjustments made after an export are work of their
    // own: the export does not hold them.
    const Canvas *document = canvas();
    return m_modified || (document && document->isModified());
}

bool TarmenoRetouchAppliance::save(const QString &)
{
    return saveAsImage();
}

bool TarmenoRetouchAppliance::exportImage()
{
    return saveAsImage();
}

double TarmenoRetouchAppliance::minimumZoom(const QSize &canvasSize)
{
    const int w = canvasSize.width();
    const int h = canvasSize.height();
    if (w <= 9999 && h <= 9999)
        return 0.05;
    if (w >= 20000 || h >= 20000)
        return 0.01;
    return 0.03;
}

bool TarmenoRetouchAppliance::setCanvasPixmap(const QPixmap &mosaic, const QImage &mask, bool deferFit)
{
    Canvas *document = canvas();
    if (!document)
        return false;
    const bool ok = document->setBackPixmap(QString(), mosaic, mask);

    // The canvas takes the mosaic's size even when it kept the old picture.
    sizeCanvasTo(mosaic.size(), mosaic.physicalDpiX(), mosaic.physicalDpiY());

    // The first fit waits until the window has given the view its size.
    if (deferFit)
        QTimer::singleShot(0, this, [this] { m_zoomBar->fitToView(); });
    else
        m_zoomBar->fitToView();
    const QSize size = document->sceneSize();
    m_ui->sizeLabel->setText(QStringLiteral("%L1 x %L2 Pix").arg(size.width()).arg(size.height()));
    m_zoomBar->setVisible(ok);
    focusView();
    return ok;
}

void TarmenoRetouchAppliance::setupZoomBar()
{
    m_zoomBar = new CanvasZoomBar(view(), m_ui->fitinButn, m_ui->actualButn, m_ui->scaleSlider, this);
}

void TarmenoRetouchAppliance::onSceneSizeChanged()
{
    const Canvas *document = canvas();
    if (!document)
        return;
    const QSize size = document->sceneSize();
    const double minimum = minimumZoom(size);
    m_ui->scaleSlider->setRange(minimum, 4.0);
    view()->setMinimumScale(minimum);
    m_ui->sizeLabel->setText(QStringLiteral("%L1 x %L2 Pix").arg(size.width()).arg(size.height()));
}

void TarmenoRetouchAppliance::setMasterPreview(const QImage &master)
{
    showMosaicPreview(m_ui->imageThumbLabel, master);
}

void TarmenoRetouchAppliance::setupOptionsPanel()
{
    m_modeGroup = std::make_unique<QButtonGroup>();
    m_modeGroup->addButton(m_ui->tileRadioButton, Tile);
    m_modeGroup->addButton(m_ui->interlaceRadioButn, Interlace);
    // The button turning off reports too; only the one turning on decides.
    connect(m_modeGroup.get(), &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            m_parameters.layout = id;
    });

    m_ui->columnCountWidget->setDescription(tr("Column Count:"));
    m_ui->columnCountWidget->setRange(20, 200);
    m_ui->columnCountWidget->propertyName = QStringLiteral("Column Count");
    connect(m_ui->columnCountWidget, &QSliderWidget::propertyValueChanged, this,
        [this](const QString &, int value) { m_parameters.columns = value; });

    // Tiles stay square from this panel.
    m_ui->tileSizeWidget->setDescription(tr("Tile Size:"));
    m_ui->tileSizeWidget->setRange(10, 140);
    m_ui->tileSizeWidget->propertyName = QStringLiteral("Tile Size");
    connect(m_ui->tileSizeWidget, &QSliderWidget::propertyValueChanged, this, [this](const QString &, int value) {
        m_parameters.tileWidth = value;
        m_parameters.tileHeight = value;
    });

    connect(m_ui->matchColorCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { m_parameters.matchColor = state == Qt::Checked; });

    m_ui->generateButton->setStyleSheet(QStringLiteral("QPushButton {color:rgba(67, 156, 243,255); }"));
    // Set after the form's texts: a button's text replaces its shortcut.
    m_ui->generateButton->setShortcut(QKeySequence(Qt::Key_Return));
    connect(m_ui->generateButton, &QPushButton::clicked, this, &TarmenoRetouchAppliance::slotGenerateTarmeno);
}

void TarmenoRetouchAppliance::updateOptionsWidgets()
{
    m_ui->columnCountWidget->setValue(m_parameters.columns);
    m_ui->tileSizeWidget->setValue(m_parameters.tileWidth);
    if (m_parameters.layout == Tile)
        m_ui->tileRadioButton->setChecked(true);
    else if (m_parameters.layout == Interlace)
        m_ui->interlaceRadioButn->setChecked(true);
    m_ui->matchColorCheckBox->setCheckState(m_parameters.matchColor ? Qt::Checked : Qt::Unchecked);
}

void TarmenoRetouchAppliance::slotShowPropertiesWidget(QWidget *panel)
{
    showItemPanel(m_ui->propLayout, m_ui->propertiesBox, m_ui->canvasPropertiesBox, panel);
}

void TarmenoRetouchAppliance::slotGenerateTarmeno()
{
    // A number typed into a box counts when the box takes it in, on Return
    // or when it loses the focus; Return is also Generate's shortcut, which
    // the button hears first. What the boxes show is what the run uses.
    for (QAbstractSpinBox *box : m_ui->tarmenoWidget->findChildren<QAbstractSpinBox *>())
        box->interpretText();
    // The generation needs the memory of the picture's full-size working
    // copy, and the new mosaic replaces the picture: the copy is let go, not
    // kept on disk.
    if (Canvas *document = canvas()) {
        if (PictureContent *picture = document->backPicture())
            picture->discardWorkingImage();
    }
    MosaicRun::generate(m_parameters, this, &TarmenoRetouchAppliance::slotTarmenoFinished);
}

void TarmenoRetouchAppliance::slotTarmenoFinished(QPixmap pixmap, QImage mask, int errorCode)
{
    if (errorCode != MosaicSuccess || pixmap.isNull()) {
        showErrorLater(errorCode == MosaicNotPainted ? tr("Not enough memory.") : tr("Unknown error happened."));
        return;
    }
    // The old mosaic's pixels go with its picture, deleted later on this
    // thread; the last reference is dropped on a worker instead.
    Canvas *document = canvas();
    PictureContent *old = document ? document->backPicture() : nullptr;
    QImage oldPixels = old && old->pixmap() ? old->pixmap()->toImage() : QImage();
    if (setCanvasPixmap(pixmap, mask, false)) {
        if (old) {
            connect(old, &QObject::destroyed,
                [pixels = std::move(oldPixels)]() mutable { releaseOffThread(std::move(pixels)); });
        }
        setModifiedFlag(true);
    } else {
        showErrorLater(tr("Not enough memory."));
        setModifiedFlag(false);
    }
}

void TarmenoRetouchAppliance::slotSaveAsImage()
{
    setModifiedFlag(!save(QString()));
}

void TarmenoRetouchAppliance::setModifiedFlag(bool modified)
{
    m_modified = modified;
    if (Canvas *document = canvas())
        document->setModified(false);
}

void TarmenoRetouchAppliance::showErrorLater(const QString &text)
{
    MosaicRun::showErrorLater(
        this, [this] { return dialogParent(); }, text);
}

void TarmenoRetouchAppliance::onMaskTemplate()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QImage mask = MosaicMask::fromTemplate(action->data().toInt());
    chooseMask(MaskImage, mask, mask);
}

void TarmenoRetouchAppliance::chooseLocalMask()
{
    Settings *settings = Settings::instance();
    const QString path = QFileDialog::getOpenFileName(dialogParent(), tr("Choose a png with mask"),
        dialogStartFolder(settings->lastMaskDir()), QStringLiteral("*.png"));
    if (path.isEmpty())
        return;
    // Read like every picture of the application, within its allocation
    // limit: a crafted file must not take the memory.
    const QImage image = readImageFile(path);
    if (image.isNull()) {
        QMessageBox::warning(dialogParent(), QGuiApplication::applicationDisplayName(),
            tr("The selected photo is not supported or damaged."), QMessageBox::Ok);
        return;
    }
    settings->setLastMaskDir(QFileInfo(path).path());
    if (!image.hasAlphaChannel()) {
        QMessageBox::warning(dialogParent(), QGuiApplication::applicationDisplayName(),
            tr("The selected photo has no alpha layer."), QMessageBox::Ok);
        return;
    }
    const QImage mask = MosaicMask::invertedAlpha(image);
    chooseMask(MaskImage, mask, mask);
}

void TarmenoRetouchAppliance::onRestoreMask()
{
    // The master's own shape, or the whole mosaic for a master without one.
    const QImage master = MosaicGenerator::instance()->master;
    const QImage preview = master.hasAlphaChannel() ? MosaicMask::invertedAlpha(master)
                                                    : MosaicMask::fromTemplate(MosaicMask::FirstTemplate);
    chooseMask(SourceAlpha, QImage(), preview);
    if (Canvas *document = canvas())
        document->update(QRectF());
}

void TarmenoRetouchAppliance::chooseMask(int maskMode, const QImage &mask, const QImage &preview)
{
    if (Canvas *document = canvas()) {
        // Only the next Generate makes the choice part of the mosaic: it is
        // no edit of the canvas.
        const bool wasModified = document->isModified();
        // A mask over a large mosaic takes seconds: its pixels are worked
        // out behind the busy dialog, as Generate's are.
        QWaitingDialog waiting;
        document->setBackMask(preview, [&waiting](const std::function<void()> &work) { waiting.runUntilDone(work); });
        document->setModified(wasModified);
    }
    m_parameters.maskMode = maskMode;
    m_parameters.mask = mask;
}
