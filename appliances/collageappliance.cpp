/*
 * Connects the collage form's controls to the canvas and puts the form's boxes into the host's
 * bars. The constructor first loads the canvas's state into the controls, then listens to the
 * canvas, whose signals refresh the fit combo, the size label and the item panel. Changes to the
 * background's mode, colours and checker read the whole configuration, alter one field and write
 * it back, so the other fields survive. One colour popup serves three swatches, and m_popupTarget
 * remembers which of them it edits. Size changes go through applySizeMode(), which needs the zoom
 * bar to exist.
 */
#include "collageappliance.h"
#include "ui_collageapplianceelements.h"

#include "canvas.h"
#include "canvaszoombar.h"
#include "collagefile.h"
#include "exactsizedialog.h"
#include "panelstyle.h"
#include "picturecontent.h"
#include "qpopupcolorwidget.h"
#include "qtoolboxwidget.h"
#include "sceneview.h"
#include "workflow.h"

#include <QAction>
#include <QCursor>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// These two ids are stored in the canvas's size mode by applySizeMode() and compared with its
// modeId() to tell whether a request changes anything.
constexpr int adaptiveSizeMode = 0;
constexpr int exactSizeMode = 1;

// The fit combo lists the fits from filling to stretching.
int aspectIndex(Qt::AspectRatioMode ratio)
{
    // The indexes must match the order of ratios[] in slotAspectComboCurrentIndexChanged():
    // KeepAspectRatio gives 1 here, and ratios[1] is KeepAspectRatio again. A value outside the
    // three cases falls through to -1, which tells the caller to leave the combo alone.
    switch (ratio) {
    case Qt::KeepAspectRatioByExpanding:
        return 0;
    case Qt::KeepAspectRatio:
        return 1;
    case Qt::IgnoreAspectRatio:
        return 2;
    }
    return -1;
}

} // namespace

CollageAppliance::CollageAppliance(Canvas *canvas, QObject *parent)
    : CanvasAppliance(canvas, parent)
    , m_formHost(std::make_unique<QWidget>())
    , m_ui(std::make_unique<Ui::CollageApplianceElements>())
{
    // The form is built on a widget that is not shown itself; it only parents the boxes until they
    // are handed to the bars below.
    m_ui->setupUi(m_formHost.get());
    setupTopBar();

    setTitle(tr("Collage"));
    addTopBarWidget(m_ui->addContentBox, TopBarHeight);
    setupSections();
    addBottomBarWidget(m_ui->bottomWidget, BottomBarHeight);
    addRightBarWidget(m_ui->propertiesBox);
    addRightBarWidget(m_ui->canvasPropertiesBox);
    addTopBarWidget(m_ui->rightBox, TopBarHeight);
    // Weak pointers, because the boxes now live in the host's widgets: one that the host has
    // already destroyed reads as null in the destructor, and deleting null does nothing.
    m_boxes
        = { m_ui->addContentBox, m_ui->propertiesBox, m_ui->canvasPropertiesBox, m_ui->rightBox, m_ui->bottomWidget };

    connect(m_ui->aspectCombo, &QComboBox::currentIndexChanged, this,
        &CollageAppliance::slotAspectComboCurrentIndexChanged);

    setupSizeMenu();
    setupBorderPanel();
    setupColorPanel();
    setupBackgroundPanel();
    setupZoomBar();
    // Called by hand because the canvas may arrive with a fit already set and its signal is
    // connected only below.
    slotBackConfigChanged();

    connect(canvas, &Canvas::showPropertiesWidget, this, &CollageAppliance::slotShowPropertiesWidget);
    connect(canvas, &Canvas::backConfigChanged, this, &CollageAppliance::slotBackConfigChanged);
    // After the view's own connection, so the label shows the size the view
    // has just given the scene.
    connect(canvas, &AbstractScene::sceneSizeChanged, this, &CollageAppliance::showSceneSize);
    connect(canvas, &Canvas::adaptionSizeChanged, this,
        [this](QSize size) { updateSizeLabel(size.width(), size.height()); });
    // An exact size read from a project before the mode opened is not
    // reported again; an adaptive canvas reports its size once the view is
    // laid out.
    if (canvas->sizeMode()->isValid())
        updateSizeLabel(qRound(canvas->sizeMode()->width()), qRound(canvas->sizeMode()->height()));
}

CollageAppliance::~CollageAppliance()
{
    // The boxes were handed to the host's bars, which do not own them; the
    // popup belongs to the host window.
    for (const QPointer<QWidget> &box : std::as_const(m_boxes))
        delete box.data();
    delete m_colorPopup.data();
}

QString CollageAppliance::name() const
{
    return QStringLiteral("Collage");
}

bool CollageAppliance::save(const QString &path)
{
    // With an empty path the user is asked, and a cancelled dialog leaves the name empty, so the
    // result is false and nothing is written.
    const QString file = path.isEmpty() ? getSaveCollageFileName() : path;
    return !file.isEmpty() && saveCollageFile(file, canvas());
}

bool CollageAppliance::exportImage()
{
    // Renders in all cases, so a canvas holding only a background picture is exported at the
    // canvas size and not at the picture's own size.
    return saveRenderedImage();
}

void CollageAppliance::setupTopBar()
{
    connect(m_ui->bPicture, &QToolButton::clicked, this, &CanvasAppliance::slotAddPicture);
    connect(m_ui->bText, &QToolButton::clicked, this, &CanvasAppliance::slotAddText);
    connect(m_ui->bHome, &QToolButton::clicked, this, [] {
        if (Workflow *workflow = Workflow::instance())
            workflow->postRequest({ Workflow::CloseToLevel, QVariant(0) });
    });
    connect(m_ui->bProject, &QToolButton::clicked, this, &CollageAppliance::slotFileLoad);
    // activated() fires only on the user's choice, unlike currentIndexChanged(), so setting the
    // index from code does not run the slot; setupColorPanel() calls it itself.
    connect(m_ui->colorCombo, &QComboBox::activated, this, &CollageAppliance::slotSetBackColorMode);
    connect(m_ui->bSaveProject, &QToolButton::clicked, this, &CollageAppliance::slotSaveProject);
    connect(m_ui->bSaveImage, &QToolButton::clicked, this, &CollageAppliance::slotSaveAsImage);
    connect(m_ui->bPrint, &QToolButton::clicked, this, &CanvasAppliance::slotPrint);

    const QString style = PanelStyle::topBarButtonSheet();
    for (QToolButton *button : { m_ui->bHome, m_ui->bProject, m_ui->bSaveProject, m_ui->bSaveImage, m_ui->bPrint,
             m_ui->bPicture, m_ui->bText })
        button->setStyleSheet(style);
}

void CollageAppliance::setupSections()
{
    auto *colorSection = new QToolBoxWidget(nullptr, false);
    colorSection->setContent(tr("Background Color"), m_ui->colorWidget, true);
    m_ui->scrollLayout->addWidget(colorSection);

    auto *pictureSection = new QToolBoxWidget(nullptr, false);
    pictureSection->addActionWidget(m_ui->addContentButn);
    pictureSection->addActionWidget(m_ui->removeContentButn);
    pictureSection->setContent(tr("Background Picture"), m_ui->contentWidget, true);
    m_ui->scrollLayout->addWidget(pictureSection);
    // The fine-tuning controls act on the background picture, so they stay disabled until there is
    // one; slotSetBackground() and slotClearBackground() keep this up to date.
    m_ui->editWidget->setEnabled(canvas()->backPicture() != nullptr);

    auto *borderSection = new QToolBoxWidget(nullptr, false);
    borderSection->setContent(tr("Border"), m_ui->borderColorWidget, true);
    m_ui->scrollLayout->addWidget(borderSection);
}

void CollageAppliance::setupSizeMenu()
{
    m_sizeMenu = std::make_unique<QMenu>();
    connect(
        m_sizeMenu->addAction(tr("Self-Adaption Size")), &QAction::triggered, this, &CollageAppliance::setAdaptiveSize);
    connect(
        m_sizeMenu->addAction(tr("Custom Size...")), &QAction::triggered, this, &CollageAppliance::showExactSizeDialog);
    // setMenu() takes no ownership; m_sizeMenu keeps the menu alive for as long as the button can
    // open it.
    m_ui->sizeButn->setMenu(m_sizeMenu.get());
}

void CollageAppliance::setupBorderPanel()
{
    // Loaded before the connection is made, so showing the canvas's own border does not write it
    // back as a change.
    m_ui->borderColorWidget->setBorder(canvas()->border());
    connect(m_ui->borderColorWidget, &ColorBorderWidget::borderChanged, this, [this](const CanvasBorder &border) {
        // canvas() is null once the workflow has taken the scene, while the panel may still exist.
        if (Canvas *target = canvas())
            target->setBorder(border);
    });
}

void CollageAppliance::setupColorPanel()
{
    const CanvasBackground background = canvas()->backConfig();
    // The grid is the checker behind a transparent canvas; it is off in every
    // newly opened collage.
    connect(m_ui->gridCheck, &QCheckBox::stateChanged, this, [this](int state) { setGridShown(state == Qt::Checked); });

    const struct
    {
        QColorSelectorButton *button;
        QColor color;
        QString toolTip;
        ColorTarget target;
    } swatches[] = {
        { m_ui->canvasColorButn, background.color, tr("Select canvas color"), SolidColor },
        { m_ui->canvasTopColorButn, background.gradientTop, tr("Select canvas top color"), GradientTop },
        { m_ui->canvasBottomColorButn, background.gradientBottom, tr("Select canvas bottom color"), GradientBottom },
    };
    for (const auto &swatch : swatches) {
        swatch.button->setColor(swatch.color, true);
        swatch.button->setToolTip(swatch.toolTip);
        swatch.button->setFixedSize(16, 16);
        // Copied out of the local array, which no longer exists when a click runs the lambda.
        QColorSelectorButton *button = swatch.button;
        const ColorTarget target = swatch.target;
        connect(button, &ClickableLabel::clicked, this, [this, button, target] { showColorPopup(button, target); });
    }
    {
        const QSignalBlocker blocker(m_ui->colorCombo);
        m_ui->colorCombo->setCurrentIndex(background.mode);
    }
    // Shows the controls that belong to the loaded mode. The slot also writes the configuration
    // back with the same mode, at a point where this appliance does not yet listen to
    // backConfigChanged.
    slotSetBackColorMode(background.mode);
}

void CollageAppliance::setupBackgroundPanel()
{
    const struct
    {
        PixmapButton *button;
        const char *pixmap;
        QString toolTip;
        void (CollageAppliance::*slot)();
    } buttons[] = {
        { m_ui->addContentButn, ":/data/add-new.png", tr("Add background"), &CollageAppliance::slotSetBackground },
        { m_ui->removeContentButn, ":/data/remove-new.png", tr("Clear background"),
            &CollageAppliance::slotClearBackground },
    };
    for (const auto &entry : buttons) {
        entry.button->setPixmap(QPixmap(QString::fromLatin1(entry.pixmap)));
        entry.button->setFixedSize(16, 16);
        entry.button->setToolTip(entry.toolTip);
        connect(entry.button, &QPushButton::clicked, this, entry.slot);
    }
    connect(m_ui->editWidget, &FinetuneWidget::valueChanged, this, &CollageAppliance::slotFinetuneChanged);
    // A canvas can open with a background picture already in place, which never passes through
    // slotSetBackground(), so its values and thumbnail are loaded here.
    if (canvas()->backPicture()) {
        loadFinetuneValues();
        refreshThumbnail();
    }
}

void CollageAppliance::setupZoomBar()
{
    m_zoomBar = new CanvasZoomBar(view(), m_ui->fitinButn, m_ui->actualButn, m_ui->scaleSlider, this);
}

void CollageAppliance::slotSetBackground()
{
    // The call returns only after the picture has been handled, so the lines below already see the
    // result. If the user cancels or the file is unreadable, the callback does not run, an earlier
    // picture stays, and the panel is simply reloaded from it.
    loadBackgroundPicture(
        [this](int, const QString &path, const QImage &image) { canvas()->setBackPicture(path, image); });
    const bool hasPicture = canvas()->backPicture() != nullptr;
    m_ui->editWidget->setEnabled(hasPicture);
    if (hasPicture) {
        loadFinetuneValues();
        refreshThumbnail();
    }
    focusView();
}

void CollageAppliance::slotClearBackground()
{
    canvas()->removeBackContent();
    setPreviewImage(QPixmap());
    m_ui->editWidget->setEnabled(false);
    m_ui->editWidget->resetValues();
}

void CollageAppliance::slotSetBackRatio(QAction *action)
{
    const int ratio = action ? action->property("ratioId").toInt() : -1;
    if (ratio >= Qt::IgnoreAspectRatio && ratio <= Qt::KeepAspectRatioByExpanding)
        canvas()->setBackRatio(Qt::AspectRatioMode(ratio));
}

void CollageAppliance::slotSetBackColorMode(int mode)
{
    // The combo's index is the mode itself: 0 offers the checker box, 1 the single colour swatch,
    // 2 the top and bottom swatches of the gradient.
    switch (mode) {
    case 0:
        m_ui->canvasColorButn->hide();
        m_ui->canvasTopColorButn->hide();
        m_ui->canvasBottomColorButn->hide();
        m_ui->gridCheck->show();
        break;
    case 1:
        m_ui->canvasTopColorButn->hide();
        m_ui->canvasBottomColorButn->hide();
        m_ui->gridCheck->hide();
        m_ui->canvasColorButn->show();
        break;
    case 2:
        m_ui->canvasColorButn->hide();
        m_ui->gridCheck->hide();
        m_ui->canvasTopColorButn->show();
        m_ui->canvasBottomColorButn->show();
        break;
    default:
        break;
    }
    // Only the mode changes; the colours stay in the configuration. Going from 1 to 2 and back to
    // 1 therefore brings back the same solid colour.
    CanvasBackground background = canvas()->backConfig();
    background.mode = mode;
    canvas()->setBackConfig(background);
}

void CollageAppliance::setPreviewImage(QPixmap image)
{
    showPreview(m_ui->imageThumbLabel, image);
}

bool CollageAppliance::slotFileLoad()
{
    Workflow *workflow = Workflow::instance();
    return workflow && workflow->openCollage(QString());
}

bool CollageAppliance::slotSaveProject()
{
    return save(QString());
}

bool CollageAppliance::slotSaveAsImage()
{
    return exportImage();
}

bool CollageAppliance::slotFileExport()
{
    return false;
}

void CollageAppliance::slotBackConfigChanged()
{
    const int index = aspectIndex(canvas()->backRatio());
    if (index < 0)
        return;
    // Without the blocker the new index would reach slotAspectComboCurrentIndexChanged(), which
    // would set the ratio on the canvas again in answer to the canvas's own report.
    const QSignalBlocker blocker(m_ui->aspectCombo);
    m_ui->aspectCombo->setCurrentIndex(index);
}

void CollageAppliance::slotShowPropertiesWidget(QWidget *widget)
{
    showItemPanel(m_ui->propLayout, m_ui->propertiesBox, m_ui->canvasPropertiesBox, widget);
}

void CollageAppliance::slotFinetuneChanged(FinetuneWidget::FinetuneType type, int value)
{
    // The effect id is an offset from Saturation, so the FinetuneType values must follow the order
    // of the PictureEffect ids from there on: type 0 gives Saturation itself, type 2 the id two
    // above it.
    applyBackEffect(PictureEffect { PictureEffect::Saturation + int(type), double(value), QRect(), false });
}

void CollageAppliance::slotEffectChanged(uint effectId)
{
    applyBackEffect(PictureEffect { int(effectId), 0.0, QRect(), false });
}

void CollageAppliance::applyBackEffect(const PictureEffect &effect)
{
    canvas()->applyBackEffect(effect);
    // Clearing the background leaves no picture to draw, so the thumbnail is redrawn only when one
    // exists.
    if (canvas()->backPicture())
        refreshThumbnail();
}

void CollageAppliance::slotAspectComboCurrentIndexChanged(int index)
{
    static constexpr Qt::AspectRatioMode ratios[]
        = { Qt::KeepAspectRatioByExpanding, Qt::KeepAspectRatio, Qt::IgnoreAspectRatio };
    // A combo box reports -1 when it has no current item, which must not be used to index the
    // table.
    if (index >= 0 && index < int(std::size(ratios)))
        canvas()->setBackRatio(ratios[index]);
}

void CollageAppliance::showColorPopup(QColorSelectorButton *button, ColorTarget target)
{
    // Created at the first click and then shared by the swatches. The host window may delete it as
    // its child; the weak pointer then turns null and the next click creates a new one.
    if (!m_colorPopup) {
        m_colorPopup = new QPopupColorWidget(dialogParent());
        connect(m_colorPopup, &QPopupColorWidget::colorChanged, this, &CollageAppliance::applyPopupColor);
    }
    m_popupTarget = target;
    {
        // Loading the swatch's colour must not count as a choice: a colorChanged from here would
        // run applyPopupColor() and write to the canvas.
        const QSignalBlocker blocker(m_colorPopup.data());
        m_colorPopup->setColor(button->color());
    }
    // A click while the popup is open closes it, whichever swatch opened it; the target has
    // already moved to the clicked swatch.
    if (m_colorPopup->isVisible())
        m_colorPopup->hide();
    else
        m_colorPopup->showAt(QCursor::pos());
}

void CollageAppliance::applyPopupColor(const QColor &color)
{
    CanvasBackground background = canvas()->backConfig();
    QColorSelectorButton *button = nullptr;
    switch (m_popupTarget) {
    case SolidColor:
        background.color = color;
        button = m_ui->canvasColorButn;
        break;
    case GradientTop:
        background.gradientTop = color;
        button = m_ui->canvasTopColorButn;
        break;
    case GradientBottom:
        background.gradientBottom = color;
        button = m_ui->canvasBottomColorButn;
        break;
    case NoTarget:
        // Leaves before the code below uses button, which is still null in this case.
        return;
    }
    canvas()->setBackConfig(background);
    button->setColor(color, true);
}

void CollageAppliance::setGridShown(bool shown)
{
    CanvasBackground background = canvas()->backConfig();
    background.showChecker = shown;
    canvas()->setBackConfig(background);
}

void CollageAppliance::loadFinetuneValues()
{
    // As in a picture's own panel: a large picture renders when the slider
    // is released instead of at every step of a drag.
    canvas()->backPicture()->showFinetuneValues(m_ui->editWidget);
}

void CollageAppliance::refreshThumbnail()
{
    setPreviewImage(backPictureThumbnail(m_ui->imageThumbLabel));
}

void CollageAppliance::setAdaptiveSize()
{
    if (canvas()->sizeMode()->modeId() == adaptiveSizeMode)
        return;
    // An adaptive canvas has no size of its own, so an invalid size of -1 by -1 replaces any exact
    // one.
    applySizeMode(QSizeF(-1, -1), adaptiveSizeMode);
}

void CollageAppliance::showExactSizeDialog()
{
    const QSizeF current = canvas()->sceneRect().size();
    const int width = int(current.width());
    const int height = int(current.height());
    ExactSizeDialog dialog(nullptr);
    dialog.widthSpinBox()->setValue(width);
    dialog.heightSpinBox()->setValue(height);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int w = dialog.widthSpinBox()->value();
    const int h = dialog.heightSpinBox()->value();
    // The size mode counts too. Accepting an unchanged 800 by 600 on an adaptive canvas still goes
    // on, because that locks the canvas to this size; only on an exact canvas is there nothing to
    // do.
    if (w == width && h == height && canvas()->sizeMode()->modeId() == exactSizeMode)
        return;
    applySizeMode(QSizeF(w, h), exactSizeMode);
}

void CollageAppliance::applySizeMode(const QSizeF &size, int modeId)
{
    canvas()->clearHelperItems();
    CanvasSizeMode *mode = canvas()->sizeMode();
    mode->setSize(size);
    mode->setModeId(modeId);
    // Emitted by hand after both size and id are set, so that listeners see a matching pair. The
    // view resizes the scene in response, and only then does fitting it below use the new size.
    emit canvas()->sceneSizeChanged();
    m_zoomBar->fitToView();
}

void CollageAppliance::showSceneSize()
{
    // Reads the scene and not the size mode, whose size is -1 by -1 for an adaptive canvas.
    // Fractions are cut off: 1024.9 shows as 1024.
    const QSizeF size = canvas()->sceneRect().size();
    updateSizeLabel(int(size.width()), int(size.height()));
}

void CollageAppliance::updateSizeLabel(int width, int height)
{
    // A valid size mode means an exact size, marked as locked. The numbers follow the user's
    // locale, so 1920 by 1080 reads "1,920 x 1,080 Pix (Locked)" in US English.
    const QString text = canvas()->sizeMode()->isValid() ? tr("%1 x %2 Pix (Locked)") : tr("%1 x %2 Pix");
    const QLocale locale;
    m_ui->sizeLabel->setText(text.arg(locale.toString(width), locale.toString(height)));
}
