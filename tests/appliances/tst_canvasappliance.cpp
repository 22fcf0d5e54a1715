/*
 * Tests a canvas mode from the outside: adding pictures and texts, choosing a background,
 * exporting, printing, the zoom indicator and the modified state. A test builds a Fixture, arms
 * the answer to the coming file dialog, print dialog or message box, and only then makes the call
 * that opens it, since control comes back to the test after the dialog has closed. The start
 * folders of the file dialogs live in the shared Settings and the print choices in a static
 * member, so both outlast a fixture. init() gives each test function and data row a new folder and
 * forgets the stored ones.
 */
#include "canvas.h"
#include "canvasappliance.h"
#include "canvastesthelpers.h"
#include "collagefile.h"
#include "modaldialogs.h"
#include "modefixture.h"
#include "pendingtimers.h"
#include "picturecontent.h"
#include "printdialog.h"
#include "printersource.h"
#include "questionasker.h"
#include "settings.h"
#include "testmain.h"
#include "testpictures.h"
#include "textcontent.h"
#include "zoomindicatoroverlay.h"

#include <QFileDialog>
#include <QGraphicsSceneDragDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QRadioButton>
#include <QtTest>

using zt::test::answerFileDialog;
using zt::test::Box;
using zt::test::noteMessageBox;
using zt::test::whenModalShown;

using canvastest::NotingAsker;

namespace {

// Takes over the constructors of CanvasAppliance, so ModeFixture can build it from a canvas alone.
class CanvasMode : public CanvasAppliance
{
public:
    using CanvasAppliance::CanvasAppliance;
    QString name() const override { return QStringLiteral("Canvas mode"); }
};

// No printer at all, whatever the machine has: the print dialog offers PDF.
class NoPrinters : public PrinterSource
{
public:
    // Has to be installed before the print dialog opens, so a test declares it ahead of its
    // fixtures; it then also outlives them.
    NoPrinters() { PrinterSource::setInstance(this); }
    ~NoPrinters() override { PrinterSource::setInstance(nullptr); }
    QStringList availablePrinterNames() const override { return {}; }
    QString defaultPrinterName() const override { return QString(); }
    std::unique_ptr<QPrinter> createPrinter(const QString &) const override { return nullptr; }
};

// A canvas mode shown on its own at 800 x 600, the canvas following the view.
struct Fixture : ModeFixture<CanvasMode>
{
    Fixture()
        : ModeFixture(freshCanvas())
    {
        // The view container is shown as a window itself; the base's host stays unused unless
        // showInHost() is called.
        appliance->viewContainer()->resize(800, 600);
        appliance->viewContainer()->show();
    }

    // Waits until the window is active, because widgets get the keyboard focus only in an active
    // window. Gives false when that does not happen in time.
    bool exposed() { return QTest::qWaitForWindowActive(appliance->viewContainer()); }
    // The widget of the window that has or gets the keyboard focus.
    QWidget *focusWidget() const { return appliance->viewContainer()->focusWidget(); }
    // Takes the focus from the view, so that a later check for it proves that the call under test
    // brought it back. A failed QVERIFY leaves only this helper, and the test goes on with the
    // failure recorded.
    void unfocusView()
    {
        appliance->view()->clearFocus();
        QVERIFY(focusWidget() != appliance->view());
    }
    // The scene point under the middle pixel of the viewport. Pixels count from 0, so a width of
    // 800 ends at 799 and gives 799 / 2 = 399 in whole numbers.
    QPointF viewCentre() const
    {
        const QRect viewport = appliance->view()->viewport()->rect();
        return appliance->view()->mapToScene(QPoint((viewport.width() - 1) / 2, (viewport.height() - 1) / 2));
    }
};

// Files dragged to point of the canvas and dropped there, as its view
// delivers them: the item under the point, if it takes drops, has the first
// chance.
void dropFiles(Canvas &canvas, const QStringList &files, const QPointF &point)
{
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    // The events keep just a pointer to the data, so it has to live until both are sent.
    QMimeData mime;
    mime.setUrls(urls);
    // The move must come first: QGraphicsScene looks up the item that accepts the drag while it
    // handles the move, and hands the drop to that item.
    for (const QEvent::Type type : { QEvent::GraphicsSceneDragMove, QEvent::GraphicsSceneDrop }) {
        QGraphicsSceneDragDropEvent event(type);
        event.setMimeData(&mime);
        event.setScenePos(point);
        event.setPossibleActions(Qt::CopyAction);
        event.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(&canvas, &event);
    }
}

// The file of each picture of canvas, in stacking order.
QStringList pictureFiles(const Canvas &canvas)
{
    // Contents of other types are skipped, and a picture with several paths adds them all.
    QStringList files;
    for (AbstractContent *content : canvas.contents())
        if (const auto *picture = dynamic_cast<PictureContent *>(content))
            files << picture->filePaths();
    return files;
}

// The ways a picture's file comes to a canvas.
enum class Way { Added, DroppedOnCanvas, DroppedOnPicture, Background };

} // namespace

// Lets a test data column hold a Way. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Way)

class TestCanvasAppliance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addPicturesInCascade();
    void addText();
    void backgroundPicture_data();
    void backgroundPicture();
    void unstorableFileNames_data();
    void unstorableFileNames();
    void exportSize_data();
    void exportSize();
    void exportFailure_data();
    void exportFailure();
    void nextExportStartsInTheLastFolder();
    void printChoicesSurviveCancel();
    void zoomIndicatorFollowsTheView();
    void modifiedFollowsTheCanvas();

private:
    // Usable only once init() has made the folder.
    QString filePath(const QString &name) const { return m_dir->filePath(name); }

    // Assigning a new folder in init() destroys the previous one, which deletes it from the disk
    // with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCanvasAppliance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Settings *settings = Settings::instance();
    // exportFailure() asks whether app/lastCanvasDir is stored at all, so a value left by an
    // earlier test would spoil its cancelled row.
    for (const char *key : { "collage/loadPicturesDir", "app/lastBackgroundDir", "app/lastCanvasDir" })
        settings->remove(QLatin1String(key));
}

// Five files are chosen at once, the second of them unreadable, to see both what is added and
// where it lands.
void TestCanvasAppliance::addPicturesInCascade()
{
    const QStringList names { "a.png", "b.png", "c.png", "d.png", "e.png" };
    for (const QString &name : names) {
        if (name == QLatin1String("b.png")) {
            QFile broken(filePath(name));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not a picture");
        } else {
            QVERIFY(TestPictures::halves(QSize(40, 30)).save(filePath(name)));
        }
    }
    Settings::instance()->setCollageLoadPicturesDir(m_dir->path());

    Fixture fixture;
    QVERIFY(fixture.exposed());
    QString openedIn;
    // Several files are answered as quoted names in one line, the form Qt's file dialog takes:
    // "a.png" "b.png" and so on. They carry no folder, so they are found only if the dialog opens
    // in the stored one.
    answerFileDialog(QStringLiteral("\"%1\"").arg(names.join(QStringLiteral("\" \""))), &openedIn);
    fixture.unfocusView();
    fixture.appliance->slotAddPicture();
    QCOMPARE(openedIn, m_dir->path());

    // The unreadable second file is left out silently but keeps its place.
    const QList<AbstractContent *> contents = fixture.canvas->contents();
    QCOMPARE(contents.size(), 4);
    const QPointF centre = fixture.viewCentre();
    // The cascade moves 30 units right and down per chosen file. Counted from 0, a.png lies at 0 *
    // 30 = 0, c.png at 2 * 30 = 60, d.png at 90 and e.png at 120; the missing 30 is the place of
    // b.png.
    const QList<int> offsets { 0, 60, 90, 120 };
    const QStringList added { "a.png", "c.png", "d.png", "e.png" };
    for (int i = 0; i < contents.size(); ++i) {
        auto *picture = dynamic_cast<PictureContent *>(contents.at(i));
        QVERIFY(picture);
        QCOMPARE(QFileInfo(picture->filePaths().value(0)).fileName(), added.at(i));
        // Two units of jitter, and the centre rounded to whole units.
        const QPointF offset = picture->pos() - centre;
        QVERIFY2(qAbs(offset.x() - offsets.at(i)) <= 2.5 && qAbs(offset.y() - offsets.at(i)) <= 2.5,
            qPrintable(QStringLiteral("%1: %2, %3").arg(added.at(i)).arg(offset.x()).arg(offset.y())));
    }
    QCOMPARE(Settings::instance()->collageLoadPicturesDir(), m_dir->path());
    QCOMPARE(fixture.focusWidget(), fixture.appliance->view());
}

// A new text arrives as the only content, selected, and the view regains the focus it was made to
// lose.
void TestCanvasAppliance::addText()
{
    Fixture fixture;
    QVERIFY(fixture.exposed());
    fixture.unfocusView();
    fixture.appliance->slotAddText();
    const QList<AbstractContent *> contents = fixture.canvas->contents();
    QCOMPARE(contents.size(), 1);
    QVERIFY(dynamic_cast<TextContent *>(contents.first()));
    QVERIFY(contents.first()->isSelected());
    QCOMPARE(fixture.focusWidget(), fixture.appliance->view());
}

// The empty name stands for a cancelled dialog; the empty warning means that no message box may
// appear.
void TestCanvasAppliance::backgroundPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("warning");

    QTest::newRow("readable") << "back.png" << true << "";
    QTest::newRow("unreadable") << "broken.png" << false << "Failed to load file.";
    QTest::newRow("cancelled") << "" << false << "";
}

void TestCanvasAppliance::backgroundPicture()
{
    QFETCH(QString, name);
    QFETCH(bool, loaded);
    QFETCH(QString, warning);

    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("pictures")));
    const QString pictures = filePath(QStringLiteral("pictures"));
    QVERIFY(TestPictures::halves(QSize(60, 40)).save(pictures + QStringLiteral("/back.png")));
    QFile broken(pictures + QStringLiteral("/broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG truncated");
    // Closing writes the buffered bytes out, so the loader finds the broken content and not an
    // empty file.
    broken.close();
    // The dialog starts one folder above the pictures, so that a moved start folder can be told
    // from one left alone.
    Settings::instance()->setLastBackgroundDir(m_dir->path());

    Fixture fixture;
    QString openedIn;
    answerFileDialog(name.isEmpty() ? name : QStringLiteral("pictures/") + name, &openedIn);
    Box box;
    QPointer<QTimer> boxWatch = noteMessageBox(&box);
    QList<QVariantList> calls;
    // Notes the arguments of each call, so the test can check both how often the callback ran and
    // what it got.
    fixture.appliance->loadBackgroundPicture([&calls](int index, const QString &path, const QImage &image) {
        calls.append({ index, path, image.size() });
    });
    // With no box expected the watch is still waiting and could catch the box of a later test. It
    // goes before the comparisons, since a failed one returns at once. Elsewhere the watch may
    // already be gone, which is why a QPointer holds it.
    if (warning.isEmpty())
        delete boxWatch;

    QCOMPARE(openedIn, m_dir->path());
    QCOMPARE(box.title, warning.isEmpty() ? QString() : QStringLiteral("Error"));
    QCOMPARE(box.text, warning);
    if (loaded) {
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first(), (QVariantList { 0, pictures + QLatin1Char('/') + name, QSize(60, 40) }));
    } else {
        QVERIFY(calls.isEmpty());
    }
    // A chosen file, readable or not, moves the start folder; cancelling
    // leaves it.
    QCOMPARE(Settings::instance()->lastBackgroundDir(), name.isEmpty() ? m_dir->path() : pictures);
    // The picture only goes to the callback, which here leaves the canvas alone.
    QCOMPARE(fixture.canvas->contentCount(), 0);
}

void TestCanvasAppliance::unstorableFileNames_data()
{
    QTest::addColumn<Way>("way");

    QTest::newRow("added") << Way::Added;
    QTest::newRow("dropped on the canvas") << Way::DroppedOnCanvas;
    QTest::newRow("dropped on a picture") << Way::DroppedOnPicture;
    QTest::newRow("background picture") << Way::Background;
}

// A file name may hold a control character on Unix, where XML 1.0 forbids
// it even as a reference: the picture is refused, whichever way its file
// comes, with a message naming the file readably, and the project saves and
// opens again with the pictures that were taken.
void TestCanvasAppliance::unstorableFileNames()
{
    QFETCH(Way, way);
    const QString good = filePath(QStringLiteral("good.png"));
    // The name holds a form feed and the character 1. The hex escape ends at the dot; a hex digit
    // right after it would become part of the escape.
    const QString badName = QStringLiteral("page\fbreak\x01.png");
    const QString bad = filePath(badName);
    // Both files hold a proper picture, so the name is the only reason to refuse one.
    for (const QString &file : { good, bad })
        QVERIFY2(TestPictures::halves(QSize(40, 30)).save(file), qPrintable(file));
    Settings::instance()->setCollageLoadPicturesDir(m_dir->path());
    Settings::instance()->setLastBackgroundDir(m_dir->path());

    NotingAsker asker;
    Fixture fixture;
    QVERIFY(fixture.exposed());
    Canvas &canvas = *fixture.canvas;
    switch (way) {
    case Way::Added:
        // Good and bad files come in one batch, so refusing one must not lose the other.
        answerFileDialog(QStringLiteral("\"good.png\" \"%1\"").arg(badName));
        fixture.appliance->slotAddPicture();
        break;
    case Way::DroppedOnCanvas:
        // The bad file goes first, to show that the good one behind it is still taken.
        dropFiles(canvas, { bad, good }, QPointF(100, 100));
        break;
    case Way::DroppedOnPicture:
        // The good picture is placed at the very point of the drop, so the bad file meets a
        // picture there and not the bare canvas.
        QVERIFY(canvas.addPicture(good, QImage(good), QPoint(100, 100)));
        dropFiles(canvas, { bad }, QPointF(100, 100));
        break;
    case Way::Background:
        answerFileDialog(badName);
        // The callback sets whatever it is given, so a picture refused neither before it nor in
        // setBackPicture() would show up in backContent() below.
        fixture.appliance->loadBackgroundPicture(
            [&canvas](int, const QString &path, const QImage &image) { canvas.setBackPicture(path, image); });
        break;
    }

    // Exactly one message is expected, the same for all four ways. In the shown name U+FFFD
    // replaces each control character, so both places remain visible.
    QCOMPARE(asker.told,
        QStringList { QStringLiteral("These 1 pictures were not added: their file names hold characters that a project "
                                     "cannot store, such as control characters.\n\n")
            + filePath(QStringLiteral("page\uFFFDbreak\uFFFD.png")) });
    // The background row never offers good.png, so nothing is taken there. The path is compared in
    // canonical form, which differs from good when the temporary folder is reached through a
    // symbolic link.
    const QStringList taken
        = way == Way::Background ? QStringList() : QStringList { QFileInfo(good).canonicalFilePath() };
    QCOMPARE(pictureFiles(canvas), taken);
    QVERIFY(!canvas.backContent());

    const QString project = filePath(QStringLiteral("names.rvx2"));
    QVERIFY(saveCollageFile(project, &canvas));
    // A second canvas without a mode reads the project, so what it holds can only come from the
    // file.
    Canvas copy(96, 96, nullptr);
    Box box;
    QPointer<QTimer> boxWatch = noteMessageBox(&box);
    const bool opened = loadCollageFile(project, &copy, false);
    delete boxWatch;
    // If opening fails, the text of the noted message box explains why.
    QVERIFY2(opened, qPrintable(box.text));
    QCOMPARE(box.title, QString());
    QCOMPARE(pictureFiles(copy), taken);
}

// The pictureSize column is the expected result: true for the background's own size, false for the
// size of the scene.
void TestCanvasAppliance::exportSize_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("rendered");
    QTest::addColumn<bool>("pictureSize");

    QTest::newRow("background alone: the picture at its own size") << true << false << false << true;
    QTest::newRow("background and a text: the canvas") << true << true << false << false;
    QTest::newRow("background alone, rendered: the canvas") << true << false << true << false;
    QTest::newRow("a text alone: the canvas") << false << true << false << false;
}

void TestCanvasAppliance::exportSize()
{
    QFETCH(bool, background);
    QFETCH(bool, text);
    QFETCH(bool, rendered);
    QFETCH(bool, pictureSize);

    Fixture fixture;
    QVERIFY(fixture.exposed());
    const QSize pictureSide(3000, 2000);
    if (background)
        QVERIFY(fixture.canvas->setBackPicture(QString(), TestPictures::halves(pictureSide)));
    if (text)
        fixture.canvas->addText();
    // Selecting first gives the last check its meaning: the selection is empty there only if the
    // export cleared it.
    fixture.canvas->setAllSelected(true);
    const QSize sceneSize = fixture.canvas->sceneSize();
    // Guards the comparison below: an image that cannot be read has the size 0 x 0 and would match
    // an empty scene.
    QVERIFY(sceneSize.width() > 100 && sceneSize.height() > 100);

    const QString path = filePath(QStringLiteral("out.png"));
    answerFileDialog(path);
    const bool written = rendered ? fixture.appliance->saveRenderedImage() : fixture.appliance->saveAsImage();
    QVERIFY(written);

    const QImage image(path);
    QCOMPARE(image.size(), pictureSize ? pictureSide : sceneSize);
    if (pictureSize) {
        // Opposite corners show that the picture is neither cropped nor shifted; with pixels
        // counted from 0, the last one of 3000 x 2000 is (2999, 1999).
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(image.pixelColor(2999, 1999), QColor(Qt::blue));
    }
    // The export stores the folder of the chosen file, not its path.
    QCOMPARE(Settings::instance()->lastCanvasDir(), m_dir->path());
    QVERIFY(fixture.canvas->selectedItems().isEmpty());
}

void TestCanvasAppliance::exportFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("exactSize");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("cancelled") << "" << QSize() << ""
                               << "";
    // A folder that is a plain file refuses new files even to the superuser.
    QTest::newRow("folder cannot take files") << "plain/out.png" << QSize() << "Error"
                                              << "Failed to save file:";
    // At four bytes a pixel, 200000 x 200000 pixels would take 160 GB. This message bears the
    // application's name as its title, not "Error".
    QTest::newRow("too large for memory")
        << "out.png" << QSize(200000, 200000) << QGuiApplication::applicationDisplayName() << "Not enough memory.";
}

void TestCanvasAppliance::exportFailure()
{
    QFETCH(QString, name);
    QFETCH(QSize, exactSize);
    QFETCH(QString, title);
    QFETCH(QString, text);

    QFile plain(filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = name.isEmpty() ? QString() : filePath(name);

    Fixture fixture;
    fixture.canvas->addText();
    // A default QSize is invalid, so rows without an exact size keep the canvas as it was made.
    if (exactSize.isValid()) {
        fixture.canvas->sizeMode()->setSize(QSizeF(exactSize));
        fixture.canvas->sizeMode()->setModeId(1);
        // The signal is sent by hand after both the size and the mode id are set, so its listeners
        // read the finished size. The comparison then makes sure that the canvas really took it.
        emit fixture.canvas->sceneSizeChanged();
        QCOMPARE(fixture.canvas->sceneSize(), exactSize);
    }

    answerFileDialog(path);
    Box box;
    QPointer<QTimer> boxWatch = noteMessageBox(&box);
    QVERIFY(!fixture.appliance->saveAsImage());
    if (title.isEmpty())
        delete boxWatch;

    QCOMPARE(box.title, title);
    // The message ends in the full path, known only once init() has made the folder, so the data
    // row holds just its beginning.
    QCOMPARE(box.text, text == QLatin1String("Failed to save file:") ? text + path : text);
    // No row may leave an output file behind, not even a partial one; only the file made above
    // remains.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList { "plain" });
    // A cancelled dialog stores no folder.
    QCOMPARE(Settings::instance()->contains(QStringLiteral("app/lastCanvasDir")), !path.isEmpty());
}

// The two exports go through different calls, saveRenderedImage() and then saveAsImage(), to show
// that they share one remembered folder.
void TestCanvasAppliance::nextExportStartsInTheLastFolder()
{
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("first")));
    const QString first = filePath(QStringLiteral("first"));

    Fixture fixture;
    fixture.canvas->addText();
    QString openedIn;
    answerFileDialog(first + QStringLiteral("/one.png"));
    QVERIFY(fixture.appliance->saveRenderedImage());
    // A bare name lands in the folder the dialog shows, so two.png turns up in "first" only if the
    // dialog really started there.
    answerFileDialog(QStringLiteral("two.png"), &openedIn);
    QVERIFY(fixture.appliance->saveAsImage());
    QCOMPARE(openedIn, first);
    QVERIFY(QFileInfo::exists(first + QStringLiteral("/two.png")));
}

void TestCanvasAppliance::printChoicesSurviveCancel()
{
    NoPrinters printers;
    // The settings are static and shared by all canvas modes, so they are reset here and again at
    // the end to keep this test apart from others.
    CanvasAppliance::lastPrintSettings = PrintSettings {};
    Fixture fixture;
    fixture.canvas->addText();

    whenModalShown<PrintDialog>([](PrintDialog *dialog) {
        auto *landscape = dialog->findChild<QRadioButton *>(QStringLiteral("landscape"));
        QVERIFY(landscape);
        landscape->click();
        // Rejecting after the click shows that the choice is kept even though nothing is printed.
        dialog->reject();
    });
    fixture.appliance->slotPrint();
    QVERIFY(CanvasAppliance::lastPrintSettings.landscape);
    // The canvas was rendered without its selection.
    QVERIFY(fixture.canvas->selectedItems().isEmpty());

    // Any canvas mode's next print dialog starts from the choice.
    Fixture other;
    // Starts as false, so a dialog that never appears fails the check too.
    bool landscapeShown = false;
    whenModalShown<PrintDialog>([&landscapeShown](PrintDialog *dialog) {
        landscapeShown = dialog->findChild<QRadioButton *>(QStringLiteral("landscape"))->isChecked();
    });
    other.appliance->slotPrint();
    QVERIFY(landscapeShown);
    CanvasAppliance::lastPrintSettings = PrintSettings {};
}

void TestCanvasAppliance::zoomIndicatorFollowsTheView()
{
    Fixture fixture;
    QVERIFY(fixture.exposed());
    // The indicator does not exist until the scale first changes.
    QVERIFY(!fixture.appliance->viewContainer()->findChild<ZoomIndicatorOverlay *>());

    // Two steps 150 ms apart keep the indicator up at full opacity; a late
    // loop that lets the 600 ms timer fall due too fires it only after these.
    for (double scale : { 1.5, 2.0 }) {
        fixture.appliance->view()->setViewScale(scale);
        auto *overlay = fixture.appliance->viewContainer()->findChild<ZoomIndicatorOverlay *>();
        QVERIFY(overlay);
        // %L1 is the number in the locale's form and the last % stays as it is: a scale of 1.5
        // gives 150 and the text "150%".
        QCOMPARE(overlay->label()->text(), QStringLiteral("%L1%").arg(qRound(scale * 100)));
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->hidePending());
        QVERIFY(zt::test::runTimersDueWithin(150));
        QVERIFY(overlay->isVisible());
        // Full opacity shows that no fading has begun, which visibility alone would not tell.
        QCOMPARE(overlay->property("opacity").toDouble(), 1.0);
    }
    auto *overlay = fixture.appliance->viewContainer()->findChild<ZoomIndicatorOverlay *>();
    // Now no further step holds the indicator up, so it has to go by itself. The wait ends as soon
    // as it is hidden; the long limit is for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(overlay->isHidden(), 20000);
}

void TestCanvasAppliance::modifiedFollowsTheCanvas()
{
    Fixture fixture;
    QVERIFY(!fixture.appliance->isModified());
    fixture.canvas->addText();
    QVERIFY(fixture.appliance->isModified());

    // Taken back, the canvas is no longer the mode's, nor its connections.
    bool reached = false;
    // The mode is the receiver here, so this connection breaks if takeScene() cuts what ties the
    // canvas to the mode, and it stands for the mode's own connections.
    QObject::connect(
        fixture.canvas.get(), &Canvas::backConfigChanged, fixture.appliance.get(), [&reached] { reached = true; });
    QCOMPARE(fixture.appliance->takeScene(), fixture.canvas.get());
    QVERIFY(!fixture.appliance->isModified());
    QVERIFY(!fixture.appliance->canvas());
    QVERIFY(!fixture.appliance->view()->scene());
    emit fixture.canvas->backConfigChanged();
    QVERIFY(!reached);
    // A second call finds nothing to hand back and gives null. It has to be harmless, because the
    // destructor of ModeFixture calls takeScene() once more.
    QCOMPARE(fixture.appliance->takeScene(), nullptr);
}

// The test class is declared in a source file, so the code moc makes for it has to be included
// here, after the declaration.
ZT_TEST_MAIN(TestCanvasAppliance)
#include "tst_canvasappliance.moc"
