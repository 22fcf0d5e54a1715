/*
 * Collects photo paths in a thumbnail list and turns them into one mosaic run. The list's two
 * count signals drive the label, Remove and Next, so the add and remove slots never refresh them.
 * Next copies the paths into the shared generator and starts the run, whose result comes back to
 * slotTarmenoFinished. That slot either shows an error, leaving the list as it is, or posts the
 * picture to the workflow.
 */
#include "tarmenotileappliance.h"

#include "addchosenphotos.h"
#include "floatingwidgetcontainer.h"
#include "iqthumbsviewer.h"
#include "mosaicgenerator.h"
#include "mosaicrun.h"
#include "panelstyle.h"
#include "settings.h"
#include "ui_tarmenotileappliance.h"
#include "workflow.h"

#include <QFileInfo>
#include <QHBoxLayout>

namespace {

// The last rule dims a selected row from 79 to 49 while the list is not active; it has to stay
// after the plain selected rule to override it.
const char PhotoListSheet[] = "QListView{background-color: transparent;border:1px solid black}"
                              "QListView::Item{padding-top:0px; padding-bottom:0px; }"
                              "QListView::Item:hover{background:rgb(79,79,79); }"
                              "QListView::Item:selected{background:rgb(79,79,79); }"
                              "QListView::item:selected:!active{background:rgb(49,49,49); }";

} // namespace

TarmenoTileAppliance::TarmenoTileAppliance(QObject *parent)
    : QObject(parent)
    , m_formHost(std::make_unique<QWidget>())
    , m_ui(std::make_unique<Ui::TarmenoTileApplianceElements>())
{
    m_ui->setupUi(m_formHost.get());

    connect(m_ui->bHome, &QToolButton::clicked, this, [] {
        if (Workflow *workflow = Workflow::instance())
            workflow->goBack();
    });
    connect(m_ui->bPicture, &QToolButton::clicked, this, &TarmenoTileAppliance::slotAddPicture);
    connect(m_ui->bRemovePicture, &QToolButton::clicked, this, &TarmenoTileAppliance::slotRemovePicture);
    // The list starts empty; the first countChanged with a total above zero enables Next.
    m_ui->nextButton->setEnabled(false);
    connect(m_ui->nextButton, &QPushButton::clicked, this, &TarmenoTileAppliance::slotTarmeno);

    setTitle(QStringLiteral("Tarmeno"));
    addTopBarWidget(m_ui->addContentBox, 32, false);
    addTopBarWidget(m_ui->rightBox, 32, true);
    addBottomBarWidget(m_ui->bottomWidget, 52);
    m_ui->countLabel->setText(tr("No files"));
    setupPhotoList();
}

// Deleting a widget detaches it from its parent, so nothing deletes these boxes twice. m_ui is
// still valid here because members are destroyed after this body.
TarmenoTileAppliance::~TarmenoTileAppliance()
{
    // The bars took these boxes out of the form host; they go with the step.
    delete m_ui->addContentBox;
    delete m_ui->rightBox;
    delete m_ui->bottomWidget;
}

QString TarmenoTileAppliance::name() const
{
    return QStringLiteral("Tarmeno");
}

void TarmenoTileAppliance::setupPhotoList()
{
    m_central = std::make_unique<FloatingWidgetContainer>();
    auto *layout = new QHBoxLayout(m_central.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Created without a parent: addWidget hands it to m_central, which owns it from then on, so
    // m_viewer is only a borrowed pointer.
    m_viewer = new IQThumbsViewer;
    m_viewer->setLoadingIcon(QStringLiteral(":/data/icon_loading.png"));
    m_viewer->setErrorIcon(QStringLiteral(":/data/icon_loading_error.png"));
    m_viewer->setStyleSheet(QLatin1String(PhotoListSheet));
    layout->addWidget(m_viewer);

    const QString buttonSheet = PanelStyle::topBarButtonSheet();
    m_ui->bHome->setStyleSheet(buttonSheet);
    m_ui->bPicture->setStyleSheet(buttonSheet);
    m_ui->bRemovePicture->setStyleSheet(buttonSheet);
    m_ui->bRemovePicture->setEnabled(false);

    // A removal changes the count without a selection signal: both refresh
    // the label and the buttons from the list itself.
    connect(m_viewer, &IQThumbsViewer::selectionCountChanged, this,
        [this](int selected) { updateCountLabel(m_viewer->count(), selected); });
    connect(m_viewer, &IQThumbsViewer::countChanged, this,
        [this](int total) { updateCountLabel(total, m_viewer->selectedCount()); });
    setCentralWidget(m_central.get());
}

// With 12 photos and 3 selected the label reads "3 of 12 file(s) selected.", with none selected
// "12 file(s)". A total of zero gives "No files" and disables both buttons, whatever selection
// count comes with it. %L1 formats numbers by locale.
void TarmenoTileAppliance::updateCountLabel(int total, int selected)
{
    QString text;
    if (total > 0 && selected != 0)
        text = tr("%L1 of %L2 file(s) selected.").arg(selected).arg(total);
    else if (total <= 0)
        text = tr("No files");
    else
        text = tr("%L1 file(s)").arg(total);
    m_ui->countLabel->setText(text);
    m_ui->bRemovePicture->setEnabled(total > 0 && selected != 0);
    m_ui->nextButton->setEnabled(total > 0);
}

void TarmenoTileAppliance::slotAddPicture()
{
    Settings *settings = Settings::instance();
    const QStringList files = addChosenPhotos(m_viewer, settings->tarmenoLoadPicturesDir());
    // The folder of the first chosen file is remembered even when every file
    // was skipped.
    if (!files.isEmpty())
        settings->setTarmenoLoadPicturesDir(QFileInfo(files.first()).path());
}

void TarmenoTileAppliance::slotRemovePicture()
{
    m_viewer->removeSelectedItems({});
}

void TarmenoTileAppliance::slotTarmeno()
{
    QStringList paths;
    const QList<IQThumbsViewer::ItemPtr> items = m_viewer->items(false);
    for (const IQThumbsViewer::ItemPtr &item : items)
        paths << item->filePath();
    // Returning here leaves the generator's previous tile list untouched.
    if (paths.isEmpty())
        return;
    // The run is not passed the paths, so they must be in the generator before generate is called.
    // This first mosaic uses default parameters.
    MosaicGenerator::instance()->tileFiles = paths;
    MosaicRun::generate(MosaicParameters(), this, &TarmenoTileAppliance::slotTarmenoFinished);
}

void TarmenoTileAppliance::slotTarmenoFinished(QPixmap pixmap, QImage, int errorCode)
{
    // Success needs both the code and a picture: MosaicSuccess with a null pixmap is reported as
    // an unknown error.
    if (errorCode != MosaicSuccess || pixmap.isNull()) {
        const QString text = errorCode == MosaicNotPainted ? tr("Not enough memory.") : tr("Unknown error happened.");
        // The parent is passed as a callable, so it can be looked up when the message is shown.
        MosaicRun::showErrorLater(
            this, [this] { return dialogParent(); }, text);
        return;
    }
    // The pixmap travels inside the request; the mask is not passed on.
    if (Workflow *workflow = Workflow::instance())
        workflow->postRequest({ Workflow::StartTarmenoRetouch, QVariant::fromValue(pixmap) });
}
