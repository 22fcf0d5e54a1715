/*
 * Builds the widgets of the panorama step, hands them to the host's bars and drives a stitch from
 * the photo selection to the next step. The checked style and size ids and the selected photos are
 * the whole input of slotStitch, which checks the count, makes a new engine in the shared
 * PanoramaState and runs a worker behind the busy dialog. The worker's signal brings the result to
 * slotStitchFinished, which explains a failure or posts the retouch request. The state holds one
 * engine at a time, so the destructor stops a running worker before it drops that engine.
 */
#include "panoramaappliance.h"
#include "ui_panoramaapplianceelements.h"

#include "addchosenphotos.h"
#include "floatingwidgetcontainer.h"
#include "iqstitchthread.h"
#include "iqthumbsviewer.h"
#include "panoramastate.h"
#include "qtoolboxwidget.h"
#include "qwaitingdialog.h"
#include "settings.h"
#include "workflow.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QTimer>

namespace {

const char PhotoListSheet[] = "QListView{background-color: transparent;border:1px solid black}";

// The error box waits this long after a failed stitch, so the busy dialog
// has closed before it shows.
constexpr int errorBoxDelayMsec = 100;

// The arrangement search covers grids of at most 4 x 4 photos.
constexpr int largestTileCount = 16;

} // namespace

// The form host owns the widgets after setupUi. Those handed to the bars further down are also
// kept in m_boxes, because the destructor has to delete them itself.
PanoramaAppliance::PanoramaAppliance(QObject *parent)
    : QObject(parent)
    , m_formHost(std::make_unique<QWidget>())
    , m_ui(std::make_unique<Ui::PanoramaApplianceElements>())
{
    m_ui->setupUi(m_formHost.get());

    m_ui->bHome->setFixedSize(48, 48);
    m_ui->bHome->setPixmap(QPixmap(QStringLiteral(":/data/step-backward.png")));
    m_ui->bPicture->setFixedSize(48, 48);
    m_ui->bPicture->setPixmap(QPixmap(QStringLiteral(":/data/file-add.png")));
    connect(m_ui->bHome, &QPushButton::clicked, this, [] {
        if (Workflow *workflow = Workflow::instance())
            workflow->postRequest({ Workflow::CloseToLevel, QVariant(0) });
    });
    connect(m_ui->bPicture, &QPushButton::clicked, this, &PanoramaAppliance::slotAddPicture);

    for (const auto &[title, content] :
        { std::pair { tr("Size"), m_ui->sizeWidget }, std::pair { tr("Style"), m_ui->styleWidget } }) {
        auto *section = new QToolBoxWidget(nullptr, false);
        section->setContent(title, content, true);
        m_ui->scrollLayout->addWidget(section);
    }
    m_ui->scrollLayout->addStretch();

    setupStyleGroup();
    setupSizeGroup();
    // Stays off until the photo list reports more than one selected photo.
    m_ui->nextButton->setEnabled(false);
    connect(m_ui->nextButton, &QPushButton::clicked, this, &PanoramaAppliance::slotStitch);

    setTitle(QStringLiteral("Panorama"));
    m_ui->addContentBox->setProperty("@onTopbar", true);
    addTopBarWidget(m_ui->addContentBox, TopBarHeight, false);
    addRightBarWidget(m_ui->canvasPropertiesBox);
    addBottomBarWidget(m_ui->bottomWidget, BottomBarHeight);
    m_ui->countLabel->setText(tr("No files"));
    addTopBarWidget(m_ui->rightBox, TopBarHeight, true);
    m_boxes = { m_ui->addContentBox, m_ui->canvasPropertiesBox, m_ui->rightBox, m_ui->bottomWidget };

    setupPhotoList();
}

PanoramaAppliance::~PanoramaAppliance()
{
    // Closed from inside the busy dialog: the stitch must not outlive the
    // step, nor reach a state that is being torn down. Its half-made results
    // and work folder go with it.
    if (m_stitchThread && m_stitchThread->isRunning()) {
        PanoramaState::instance().cancel();
        m_stitchThread->wait();
        // Only after wait(): until then the worker still makes calls on this engine.
        PanoramaState::instance().resetEngine();
    }
    // The boxes and the photo list were handed to the host, which does not
    // own them.
    for (const QPointer<QWidget> &box : std::as_const(m_boxes))
        delete box.data();
    // The layout and the viewer are its children and go with it. The pointer is null if the widget
    // has already been deleted elsewhere.
    delete m_central.data();
}

QString PanoramaAppliance::name() const
{
    return QStringLiteral("Panorama");
}

// Serves both the label beside the style buttons and the warning shown when slotStitch refuses the
// count. An id outside the four styles gives a null string.
QString PanoramaAppliance::styleHint(int style)
{
    switch (style) {
    case Horizontal:
        return tr("For horizontal panoramas, you need to select 2 or more photos.");
    case Vertical:
        return tr("For vertical panoramas, you need to select 2 or more photos.");
    case FullCircle:
        return tr("For 360-degree panoramas, you need to select 6 or more photos.");
    case Tile:
        return tr("For tile panoramas, you need to select 4 to 16 photos.");
    default:
        return QString();
    }
}

// The limits match the numbers in the texts of styleHint, so both must change together. Tile takes
// 4 and 16 photos but not 3 or 17, and FullCircle takes 6 but not 5. An id outside the four styles
// passes.
bool PanoramaAppliance::acceptsCount(int style, int count)
{
    switch (style) {
    case Horizontal:
    case Vertical:
        return count >= 2;
    case FullCircle:
        return count >= 6;
    case Tile:
        return count >= 4 && count <= largestTileCount;
    default:
        return true;
    }
}

void PanoramaAppliance::setupStyleGroup()
{
    m_styleGroup = std::make_unique<QButtonGroup>();
    m_styleGroup->setExclusive(true);
    const struct
    {
        PixmapButton *button;
        Style id;
        const char *pixmap;
    } buttons[] = {
        { m_ui->horButton, Horizontal, ":/data/ico_Stitch_H.png" },
        { m_ui->verButton, Vertical, ":/data/ico_Stitch_V.png" },
        { m_ui->fullButton, FullCircle, ":/data/ico_Stitch_360.png" },
        { m_ui->tileButton, Tile, ":/data/ico_Stitch_Tile.png" },
    };
    for (const auto &entry : buttons) {
        entry.button->setFixedSize(212, 40);
        entry.button->setPixmap(QPixmap(QString::fromLatin1(entry.pixmap)));
        entry.button->setCheckable(true);
        // The explicit id lets checkedId() go straight to the engine as its layout type; without
        // one Qt would hand out negative ids.
        m_styleGroup->addButton(entry.button, entry.id);
    }
    // Checked before the signal is connected, so slotStitchToggled does not run for it and the
    // first hint is set by hand below.
    m_ui->horButton->setChecked(true);
    connect(m_styleGroup.get(), &QButtonGroup::idToggled, this, &PanoramaAppliance::slotStitchToggled);
    m_ui->stitchingLabel->setText(styleHint(Horizontal));
}

// The ids are the size option that createEngine takes: 0 full, 1 half, 2 a quarter.
void PanoramaAppliance::setupSizeGroup()
{
    m_sizeGroup = std::make_unique<QButtonGroup>();
    m_sizeGroup->setExclusive(true);
    m_sizeGroup->addButton(m_ui->largeChckButn, 0);
    m_sizeGroup->addButton(m_ui->mediumChckButn, 1);
    m_sizeGroup->addButton(m_ui->smallChckButn, 2);
    // The size is read when a stitch starts.
    m_ui->largeChckButn->setChecked(true);
}

void PanoramaAppliance::setupPhotoList()
{
    m_central = new FloatingWidgetContainer;
    auto *layout = new QHBoxLayout(m_central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_viewer = new IQThumbsViewer(m_central);
    m_viewer->setLoadingIcon(QStringLiteral(":/data/icon_loading.png"));
    m_viewer->setErrorIcon(QStringLiteral(":/data/icon_loading_error.png"));
    m_viewer->setStyleSheet(QLatin1String(PhotoListSheet));
    layout->addWidget(m_viewer);

    // Each signal carries only one of the two numbers, so its handler asks the viewer for the
    // other.
    connect(m_viewer, &IQThumbsViewer::selectionCountChanged, this, [this](int selected) {
        updateCountLabel(selected, m_viewer->count());
        // Two is the smallest count a style takes. The higher minimum of FullCircle and Tile is
        // checked on the click, since the style can still change after the photos are selected.
        m_ui->nextButton->setEnabled(selected > 1);
    });
    connect(m_viewer, &IQThumbsViewer::countChanged, this,
        [this](int total) { updateCountLabel(m_viewer->selectedCount(), total); });
    setCentralWidget(m_central);
}

// With 2 of 5 photos selected the label reads "2 of 5 file(s) selected.", with 0 of 5 it reads "5
// file(s)", and a total of 0 gives "No files" whatever the selection.
void PanoramaAppliance::updateCountLabel(int selected, int total)
{
    QString text;
    if (selected != 0 && total != 0)
        text = tr("%L1 of %L2 file(s) selected.").arg(selected).arg(total);
    else if (selected != 0 || total <= 0)
        text = tr("No files");
    else
        text = tr("%L1 file(s)").arg(total);
    m_ui->countLabel->setText(text);
}

void PanoramaAppliance::slotAddPicture()
{
    Settings *settings = Settings::instance();
    const QStringList files = addChosenPhotos(m_viewer, settings->panoramaLoadPicturesDir());
    // The folder of the first chosen file is remembered even when every file
    // was skipped.
    if (!files.isEmpty())
        settings->setPanoramaLoadPicturesDir(QFileInfo(files.first()).path());
}

void PanoramaAppliance::slotStitchToggled(int id, bool checked)
{
    // An exclusive group reports a switch twice, for the button that goes off and for the one that
    // goes on; only the latter sets the hint.
    if (checked && id >= Horizontal && id <= Tile)
        m_ui->stitchingLabel->setText(styleHint(id));
}

void PanoramaAppliance::slotStitch()
{
    const QList<IQThumbsViewer::ItemPtr> selected = m_viewer->selectedItems();
    if (selected.isEmpty())
        return;
    QStringList paths;
    for (const IQThumbsViewer::ItemPtr &item : selected)
        paths << item->filePath();

    const int style = m_styleGroup->checkedId();
    // With five photos and the FullCircle style, for example, the hint is shown and nothing
    // starts, so the earlier engine and its results stay.
    if (!acceptsCount(style, int(paths.size()))) {
        QMessageBox::warning(
            dialogParent(), QGuiApplication::applicationDisplayName(), styleHint(style), QMessageBox::Ok);
        return;
    }

    QWaitingDialog waiting(nullptr);
    PanoramaState &state = PanoramaState::instance();
    // A cancelled engine answers every later call with -1, so each stitch needs a new one.
    state.resetEngine();
    state.createEngine(style, m_sizeGroup->checkedId());
    auto *worker = new IQStitchThread(&state, paths);
    // The signal is emitted on the worker thread while this object lives in the GUI thread, so Qt
    // queues the call and the slot may use widgets.
    connect(worker, &IQStitchThread::threadFinished, this, &PanoramaAppliance::slotStitchFinished);
    // Kept until the thread deletes itself: the dialog also returns when the
    // application quits while the stitch still runs, and the step may be
    // closed from inside the dialog; either way the destructor stops it.
    m_stitchThread = worker;
    // This object may be gone when the call returns, so nothing of it is used afterwards.
    waiting.runWorker(worker);
}

void PanoramaAppliance::slotStitchFinished(QImage image, int errorCode)
{
    // The worker cuts the crop after the code is set, so the image is tested as well as the code.
    if (errorCode != 0 || image.isNull()) {
        QString text;
        switch (errorCode) {
        case PanoPhotosTooSmall:
            text = tr("The selected photos are too small.");
            break;
        case PanoBadInput:
            text = tr("Some selected photos are not supported or damaged.");
            break;
        case PanoPhotosDifferInSize:
            text = tr("The selected photos do not have the same pixel size and therefore cannot be stitched.");
            break;
        // Running out of memory or finding no arrangement ends here too.
        default:
            text = tr("Stitching failed.");
            break;
        }
        // With this object as context, the call is dropped if the step is deleted before the timer
        // fires. The text is captured by value because this function has returned by then.
        QTimer::singleShot(errorBoxDelayMsec, Qt::PreciseTimer, this, [this, text] { showWarning(text); });
        return;
    }
    // The argument is the thread's copy; the state holds the panorama itself.
    if (Workflow *workflow = Workflow::instance())
        workflow->postRequest({ Workflow::StartPRetouch, QVariant(PanoramaState::instance().croppedImage()) });
}

void PanoramaAppliance::showWarning(const QString &text)
{
    QMessageBox::warning(dialogParent(), QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
}
