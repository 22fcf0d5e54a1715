/*
 * Drives the mosaic tile step through its own widgets and checks what it lists, which buttons it
 * enables, how it reports a failed run and what it hands on after a good one. Photos enter through
 * addPhotos(), which prepares the choice of files and clicks the add button; a click on the Next
 * button starts the run, whose outcome arrives through the event loop. The master and the tile
 * files live in the MosaicGenerator singleton, so init() empties both before a test sets its own.
 * The sample photo is written once, by initTestCase(), and the tests read or copy it.
 */
#include "testmain.h"

#include "appliancefactory.h"
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"
#include "mosaicgenerator.h"
#include "mosaicsteptesthelpers.h"
#include "photofile.h"
#include "settings.h"
#include "tarmenotileappliance.h"
#include "workflow.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

using zt::test::Box;
using zt::test::child;
using zt::test::chooseFiles;
using zt::test::noteMessageBox;
using zt::test::writeJpeg;

namespace {

// Opens no step; notes the mosaic the retouch step would have opened with.
class RecordingFactory : public ApplianceFactory
{
public:
    QGraphicsScene *createCanvas(int, int, QObject *parent) override { return new QGraphicsScene(parent); }
    // Keeps the pixmap for the test to measure and returns null, so no retouch step exists
    // afterwards.
    PlugGui::AbstractAppliance *createTarmenoRetouch(QGraphicsScene *, const QPixmap &mosaic) override
    {
        mosaics << mosaic;
        return nullptr;
    }
    QList<QPixmap> mosaics;
};

QStringList listedPaths(const IQThumbsViewer *viewer)
{
    QStringList paths;
    const QList<IQThumbsViewer::ItemPtr> items = viewer->items(false);
    for (const IQThumbsViewer::ItemPtr &item : items)
        paths << item->filePath();
    return paths;
}

} // namespace

class TestTarmenoTileAppliance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pathsListedOnce();
    void onlyListedPhotosChangeTheFolderAlone();
    void countLabelFollowsListAndSelection();
    void failedRunShowsBoxLater_data();
    void failedRunShowsBoxLater();
    void mosaicOpensRetouchStep();

private:
    void addPhotos(TarmenoTileAppliance &step, const QStringList &paths);

    // Shared by all tests of the run, so the names written into it must not collide: QFile::copy()
    // fails when the target exists.
    QTemporaryDir m_dir;
    // Photos made here, in a folder of their own.
    QTemporaryDir m_photos;
    QString m_sample;
};

void TestTarmenoTileAppliance::initTestCase()
{
    QVERIFY(m_photos.isValid());
    m_sample = writeJpeg(m_photos, QStringLiteral("sample.jpg"), 320, 213);
    QVERIFY(!m_sample.isEmpty());
}

// Runs before every test and every data row, so no master or tile list carries over from the one
// before.
void TestTarmenoTileAppliance::init()
{
    QVERIFY(m_dir.isValid());
    MosaicGenerator::instance()->setMaster(QImage());
    MosaicGenerator::instance()->tileFiles.clear();
}

void TestTarmenoTileAppliance::cleanup()
{
    MosaicGenerator::instance()->setMaster(QImage());
}

// The choice has to be prepared before the click, because the click is what asks for the files.
void TestTarmenoTileAppliance::addPhotos(TarmenoTileAppliance &step, const QStringList &paths)
{
    chooseFiles(paths);
    child<QToolButton>(step.formHost(), "bPicture")->click();
}

void TestTarmenoTileAppliance::pathsListedOnce()
{
    const QString upper = m_dir.filePath(QStringLiteral("A.jpg"));
    const QString lower = m_dir.filePath(QStringLiteral("a.jpg"));
    const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
    QVERIFY(QFile::copy(m_sample, upper));
    // Needs a file system that tells case apart; elsewhere "a.jpg" already exists as "A.jpg" and
    // the copy fails.
    QVERIFY(QFile::copy(m_sample, lower));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a photo");
    notes.close();

    TarmenoTileAppliance step;
    addPhotos(step, { upper });
    addPhotos(step, { upper, lower, text });
    // Two names that differ in case are two files here; the text file is not
    // a photo by its name.
    QCOMPARE(listedPaths(step.viewer()), (QStringList { upper, lower }));
}

void TestTarmenoTileAppliance::onlyListedPhotosChangeTheFolderAlone()
{
    const QString photo = m_sample;
    TarmenoTileAppliance step;
    addPhotos(step, { photo });
    QCOMPARE(listedPaths(step.viewer()), QStringList { photo });

    // The photo lies in m_photos, so pointing the setting at m_dir first makes the expected change
    // of folder visible.
    Settings::instance()->setTarmenoLoadPicturesDir(m_dir.path());
    // Created after the first add, so it counts only what the repeated add emits.
    QSignalSpy counts(step.viewer(), &IQThumbsViewer::countChanged);
    addPhotos(step, { photo });
    QCOMPARE(listedPaths(step.viewer()), QStringList { photo });
    QCOMPARE(counts.count(), 0);
    QCOMPARE(Settings::instance()->tarmenoLoadPicturesDir(), QFileInfo(photo).path());
}

void TestTarmenoTileAppliance::countLabelFollowsListAndSelection()
{
    TarmenoTileAppliance step;
    auto *countLabel = child<QLabel>(step.formHost(), "countLabel");
    auto *nextButton = child<QPushButton>(step.formHost(), "nextButton");
    auto *removeButton = child<QToolButton>(step.formHost(), "bRemovePicture");
    QCOMPARE(countLabel->text(), QStringLiteral("No files"));
    QVERIFY(!nextButton->isEnabled());

    // The list selects its first photo when nothing was selected.
    addPhotos(step, { m_sample });
    QCOMPARE(countLabel->text(), QStringLiteral("1 of 1 file(s) selected."));
    QVERIFY(nextButton->isEnabled());
    QVERIFY(removeButton->isEnabled());

    // Next depends on the list having photos, while the remove button depends on a selection: with
    // one photo listed and none selected, only Next stays enabled.
    step.viewer()->clearSelection();
    QCOMPARE(countLabel->text(), QStringLiteral("1 file(s)"));
    QVERIFY(!removeButton->isEnabled());
    QVERIFY(nextButton->isEnabled());

    step.viewer()->selectAll();
    QCOMPARE(countLabel->text(), QStringLiteral("1 of 1 file(s) selected."));
    QVERIFY(removeButton->isEnabled());

    removeButton->click();
    QCOMPARE(step.viewer()->count(), 0);
    QCOMPARE(countLabel->text(), QStringLiteral("No files"));
    QVERIFY(!nextButton->isEnabled());
    QVERIFY(!removeButton->isEnabled());
}

void TestTarmenoTileAppliance::failedRunShowsBoxLater_data()
{
    QTest::addColumn<QImage>("master");
    QTest::addColumn<bool>("readable"); // whether the listed photo can be read
    QTest::addColumn<QString>("text");

    QTest::newRow("no master") << QImage() << true << "Unknown error happened.";
    // So flat that no row of cells remains: nothing is painted (code 1).
    QImage flat(4000, 1, QImage::Format_RGB32);
    flat.fill(Qt::darkCyan);
    // With the 100 columns that mosaicOpensRetouchStep() counts on, a column covers 4000 / 100 =
    // 40 master pixels, and a height of 1 leaves no room for a square cell of that size.
    QTest::newRow("nothing painted") << flat << true << "Not enough memory.";
    QImage master(120, 90, QImage::Format_RGB32);
    master.fill(QColor(200, 120, 40));
    QTest::newRow("no photo can be read") << master << false << "Unknown error happened.";
}

void TestTarmenoTileAppliance::failedRunShowsBoxLater()
{
    QFETCH(QImage, master);
    QFETCH(bool, readable);
    QFETCH(QString, text);
    MosaicGenerator::instance()->setMaster(master);
    QString photo = m_sample;
    if (!readable) {
        // The .jpg name gets the file listed although its content is no picture. Leaving the block
        // closes the file, which flushes the bytes before the step reads them.
        photo = m_dir.filePath(QStringLiteral("damaged.jpg"));
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("\xff\xd8\xff\xe0 not a picture") > 0);
    }

    TarmenoTileAppliance step;
    addPhotos(step, { photo });
    Box seen;
    // The watcher writes into the box, so it is deleted before the box goes out of scope. Should
    // the timer be gone already, the QPointer is null and the delete does nothing.
    QPointer<QTimer> watcher = noteMessageBox(&seen);
    // The result has been handled when the click returns; the box follows
    // later, from the event loop, not from within the click.
    child<QPushButton>(step.formHost(), "nextButton")->click();
    QCOMPARE(seen.shown, 0);
    QTRY_COMPARE(seen.shown, 1);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, QGuiApplication::applicationDisplayName());
    QCOMPARE(seen.icon, QMessageBox::Critical);
    // A failed run leaves the photo in the list.
    QCOMPARE(step.viewer()->count(), 1);
    delete watcher;
}

void TestTarmenoTileAppliance::mosaicOpensRetouchStep()
{
    RecordingFactory factory;
    // The factory is a local object, so the pointer is reset at the end of the test, before the
    // factory is destroyed.
    ApplianceFactory::setInstance(&factory);
    Workflow workflow(nullptr);
    QImage master(120, 90, QImage::Format_RGB32);
    master.fill(QColor(200, 120, 40));
    MosaicGenerator::instance()->setMaster(master);

    TarmenoTileAppliance step;
    // Listed against the alphabet on purpose of the comparison below: it would fail if the tile
    // files were sorted instead of kept in list order.
    const QStringList photos { writeJpeg(m_photos, QStringLiteral("second.jpg"), 400, 225, 2),
        writeJpeg(m_photos, QStringLiteral("first.jpg"), 400, 225, 3) };
    addPhotos(step, photos);
    child<QPushButton>(step.formHost(), "nextButton")->click();
    QCOMPARE(MosaicGenerator::instance()->tileFiles, photos);
    QTRY_COMPARE(factory.mosaics.size(), 1);
    // 100 columns of 20-pixel tiles over a 4:3 master.
    QCOMPARE(factory.mosaics.first().size(), QSize(2000, 1500));
    ApplianceFactory::setInstance(nullptr);
}

ZT_TEST_MAIN(TestTarmenoTileAppliance)
#include "tst_tarmenotileappliance.moc"
