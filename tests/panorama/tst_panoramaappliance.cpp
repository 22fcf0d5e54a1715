/*
 * Checks the panorama step's panel, its rules on how many photos a style takes, and the message
 * boxes that end a refused or failed stitch. Each test builds a Fixture, which puts a fresh step
 * into its own host window and reaches the widgets by object name. Most tests fill and select the
 * list directly, while addingPhotos() goes through the file dialog. PanoramaState and Settings are
 * singletons that outlive a Fixture, so a test sets or resets the part it depends on before it
 * acts. Boxes are noted by a watcher timer that must be running before the event loop turns.
 */
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"
#include "modaldialogs.h"
#include "panoramaappliance.h"
#include "panoramastate.h"
#include "pixmaptextbutton.h"
#include "settings.h"
#include "testhost.h"
#include "testmain.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using zt::test::answerFileDialog;
using zt::test::Box;
using zt::test::noteMessageBox;
using zt::test::whenModalShown;

namespace {

// The panorama step in its own host.
struct Fixture
{
    // Showing the host lets any layouts place their widgets; panel() reads positions and sizes.
    Fixture()
    {
        appliance.addToContainer(&host);
        host.show();
    }
    ~Fixture() { appliance.removeFromContainer(); }

    template <typename T> T *part(const char *name) const { return host.part<T>(name); }
    QString count() const { return part<QLabel>("countLabel")->text(); }
    QString hint() const { return part<QLabel>("stitchingLabel")->text(); }
    bool nextEnabled() const { return part<QPushButton>("nextButton")->isEnabled(); }
    IQThumbsViewer *list() const { return appliance.viewer(); }
    // Returns the paths of all photos in list order, selected or not: addingPhotos() gets two
    // paths while one photo is selected.
    QStringList listed() const
    {
        QStringList paths;
        for (const IQThumbsViewer::ItemPtr &item : list()->items(false))
            paths << item->filePath();
        return paths;
    }
    // Puts the items straight into the list, so neither the file dialog nor the remembered folder
    // is involved.
    void add(const QStringList &paths)
    {
        QList<IQThumbsViewer::ItemPtr> items;
        for (const QString &path : paths)
            items << std::make_shared<IQImageFileItem>(path);
        list()->addItems(items);
    }
    // Selects exactly the first photos of the list. Clearing comes first because the list selects
    // a photo by itself when photos are added; without it select(0) would leave that one selected.
    // The Select flag adds each row to those already selected.
    void select(int rows)
    {
        list()->clearSelection();
        for (int row = 0; row < rows; ++row)
            list()->selectionModel()->select(list()->model()->index(row, 0), QItemSelectionModel::Select);
    }

    // The host is declared first and so destroyed last: the destructor takes the step out of the
    // host, then the step goes, then the host.
    TestHost host;
    PanoramaAppliance appliance;
};

// Plain photos: a started stitch fails at once (too small or nothing to match).
QStringList makePhotos(const QTemporaryDir &dir, int count, const QSize &size = QSize(60, 40))
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        // Two digits with a leading zero, "photo00.png" to "photo16.png" for 17 photos, so that
        // name order equals number order.
        const QString path = dir.filePath(QStringLiteral("photo%1.png").arg(i, 2, 10, QLatin1Char('0')));
        QImage photo(size, QImage::Format_RGB32);
        // The remainder keeps red within QColor's range: photo 12 gets 240, photo 13 gets 260 %
        // 255 = 5. The 17 photos used at most all differ in colour, but each is flat.
        photo.fill(QColor(20 * i % 255, 90, 160));
        photo.save(path);
        paths << path;
    }
    return paths;
}

// Notes whether the busy dialog was shown, without touching it.
struct BusyDialogSpy : QObject
{
    // A filter on the application object sees the events of every object in the main thread, so
    // the dialog needs no pointer here. QObject's destructor removes the filter again.
    BusyDialogSpy() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("QWaitingDialog"))
            shown = true;
        return false;
    }
    // Stays true after the dialog has closed, so it can be asked once the stitch is over.
    bool shown = false;
};

} // namespace

class TestPanoramaAppliance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void panel();
    void styleHints();
    void countLabel_data();
    void countLabel();
    void addingPhotos();
    void photoCountPerStyle_data();
    void photoCountPerStyle();
    void failureBoxes_data();
    void failureBoxes();
};

void TestPanoramaAppliance::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    // The tests expect this display name as the title of the message boxes.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zenvoro Tarmeno"));
}

void TestPanoramaAppliance::panel()
{
    Fixture fixture;
    QCOMPARE(fixture.appliance.name(), QStringLiteral("Panorama"));
    QCOMPARE(fixture.host.title, QStringLiteral("Panorama"));
    QVERIFY(!fixture.appliance.isModified());
    QCOMPARE(fixture.count(), QStringLiteral("No files"));
    QVERIFY(!fixture.nextEnabled());
    QCOMPARE(fixture.part<QPushButton>("nextButton")->text(), QStringLiteral("Next"));
    QCOMPARE(fixture.part<PixmapButton>("bHome")->toolTip(), QStringLiteral("Back"));
    QCOMPARE(fixture.part<PixmapButton>("bPicture")->toolTip(), QStringLiteral("Add Photos"));
    QVERIFY(!fixture.part<PixmapButton>("bPicture")->pixmap().isNull());
    QCOMPARE(fixture.part<QLabel>("label_6")->text(), QStringLiteral("Select a group of photos and suitable options."));

    // Original size is checked; the sizes in their order.
    const QStringList sizes { "largeChckButn", "mediumChckButn", "smallChckButn" };
    const QStringList sizeTexts { "Original Size", "1/2 Size", "1/4 Size" };
    for (int i = 0; i < sizes.size(); ++i) {
        auto *button = fixture.part<QRadioButton>(qPrintable(sizes.at(i)));
        QCOMPARE(button->text(), sizeTexts.at(i));
        QCOMPARE(button->isChecked(), i == 0);
    }

    // The styles from top to bottom: horizontal, vertical, tile, 360.
    QList<PixmapTextButton *> styles = fixture.part<QWidget>("styleWidget")->findChildren<PixmapTextButton *>();
    // findChildren() follows the order of the object tree, which need not be the order on screen,
    // hence the sort by position.
    std::sort(styles.begin(), styles.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    QStringList texts;
    for (PixmapTextButton *button : std::as_const(styles)) {
        texts << button->text();
        QCOMPARE(button->size(), QSize(212, 40));
        QVERIFY(!button->pixmap().isNull());
    }
    QCOMPARE(texts, (QStringList { "Horizontal", "Vertical", "Tile", "360" }));
    QVERIFY(styles.first()->isChecked());
}

void TestPanoramaAppliance::styleHints()
{
    Fixture fixture;
    QCOMPARE(fixture.hint(), QStringLiteral("For horizontal panoramas, you need to select 2 or more photos."));
    // The horizontal style is checked from the start, so it comes last: by then another style is
    // checked and the click really changes something.
    const struct
    {
        const char *button;
        const char *hint;
    } styles[] = {
        { "fullButton", "For 360-degree panoramas, you need to select 6 or more photos." },
        { "verButton", "For vertical panoramas, you need to select 2 or more photos." },
        { "tileButton", "For tile panoramas, you need to select 4 to 16 photos." },
        { "horButton", "For horizontal panoramas, you need to select 2 or more photos." },
    };
    // Each click unchecks the previous button after checking the new one:
    // that untoggle leaves the new hint.
    for (const auto &style : styles) {
        fixture.part<PixmapTextButton>(style.button)->click();
        QCOMPARE(fixture.hint(), QLatin1String(style.hint));
    }
}

void TestPanoramaAppliance::countLabel_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("next");

    QTest::newRow("five, none selected") << 5 << 0 << "5 file(s)" << false;
    QTest::newRow("one of five") << 5 << 1 << "1 of 5 file(s) selected." << false;
    // No style is clicked, so the horizontal rule of at least two applies: one selected photo
    // leaves Next disabled, two enable it.
    QTest::newRow("two of five") << 5 << 2 << "2 of 5 file(s) selected." << true;
}

void TestPanoramaAppliance::countLabel()
{
    QFETCH(int, listed);
    QFETCH(int, selected);
    QFETCH(QString, text);
    QFETCH(bool, next);

    // Declared before the fixture, so the photo files still exist while the step is being
    // destroyed.
    QTemporaryDir dir;
    Fixture fixture;
    fixture.add(makePhotos(dir, listed));
    fixture.select(selected);
    QCOMPARE(fixture.count(), text);
    QCOMPARE(fixture.nextEnabled(), next);
}

void TestPanoramaAppliance::addingPhotos()
{
    QTemporaryDir dir;
    QTemporaryDir other;
    const QStringList photos = makePhotos(dir, 1);
    // The copies hold PNG data under JPEG names; the step is expected to list them by name. Both
    // copies succeed only where the file system tells case apart.
    QVERIFY(QFile::copy(photos.first(), dir.filePath(QStringLiteral("a.jpg"))));
    QVERIFY(QFile::copy(photos.first(), dir.filePath(QStringLiteral("A.JPG"))));
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    Settings::instance()->setPanoramaLoadPicturesDir(dir.path());
    Fixture fixture;

    // Two names differing only in case are two photos; the note is no photo.
    QString openedIn;
    // Quoted names pick several files at once, relative to the folder the dialog opens in. The
    // answer must be set up before the click that opens the dialog.
    answerFileDialog(QStringLiteral("\"a.jpg\" \"A.JPG\" \"notes.txt\""), &openedIn);
    fixture.part<PixmapButton>("bPicture")->click();
    QCOMPARE(openedIn, dir.path());
    QCOMPARE(fixture.listed(), (QStringList { dir.filePath("a.jpg"), dir.filePath("A.JPG") }));
    // The list makes its first photo current, and so selected.
    QCOMPARE(fixture.count(), QStringLiteral("1 of 2 file(s) selected."));

    // The same path again adds nothing; its folder is still remembered.
    Settings::instance()->setPanoramaLoadPicturesDir(other.path());
    // A full path this time, because the remembered folder is now a different one and the bare
    // name would not be found there.
    answerFileDialog(dir.filePath(QStringLiteral("a.jpg")));
    fixture.part<PixmapButton>("bPicture")->click();
    QCOMPARE(fixture.listed().size(), 2);
    QCOMPARE(Settings::instance()->panoramaLoadPicturesDir(), dir.path());

    // A cancelled dialog changes nothing.
    Settings::instance()->setPanoramaLoadPicturesDir(other.path());
    // An empty answer stands for cancelling. The remembered folder must then stay the one set just
    // above, not return to that of the photos.
    answerFileDialog(QString());
    fixture.part<PixmapButton>("bPicture")->click();
    QCOMPARE(fixture.listed().size(), 2);
    QCOMPARE(Settings::instance()->panoramaLoadPicturesDir(), other.path());
}

// The rows sit on both sides of the limits: 1 and 2 for horizontal, 5 and 6 for 360, 3 and 4 as
// well as 17 for tile. Where a warning is given no stitch starts, and the failure column is not
// looked at.
void TestPanoramaAppliance::photoCountPerStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("warning"); // empty: the stitch starts
    QTest::addColumn<QSize>("photoSize");
    QTest::addColumn<QString>("failure"); // of a started stitch

    const QString horizontal = QStringLiteral("For horizontal panoramas, you need to select 2 or more photos.");
    const QString vertical = QStringLiteral("For vertical panoramas, you need to select 2 or more photos.");
    const QString full = QStringLiteral("For 360-degree panoramas, you need to select 6 or more photos.");
    const QString tile = QStringLiteral("For tile panoramas, you need to select 4 to 16 photos.");
    const QString tooSmall = QStringLiteral("The selected photos are too small.");
    QTest::newRow("horizontal, 1") << "horButton" << 1 << horizontal << QSize(60, 40) << tooSmall;
    QTest::newRow("horizontal, 2") << "horButton" << 2 << QString() << QSize(60, 40) << tooSmall;
    QTest::newRow("vertical, 1") << "verButton" << 1 << vertical << QSize(60, 40) << tooSmall;
    QTest::newRow("360, 5") << "fullButton" << 5 << full << QSize(60, 40) << tooSmall;
    QTest::newRow("360, 6") << "fullButton" << 6 << QString() << QSize(60, 40) << tooSmall;
    QTest::newRow("tile, 3") << "tileButton" << 3 << tile << QSize(60, 40) << tooSmall;
    QTest::newRow("tile, 4") << "tileButton" << 4 << QString() << QSize(60, 40) << tooSmall;
    // Five photos form no grid: the engine refuses them.
    QTest::newRow("tile, 5") << "tileButton" << 5 << QString() << QSize(250, 170) << "Stitching failed.";
    QTest::newRow("tile, 17") << "tileButton" << 17 << tile << QSize(60, 40) << tooSmall;
}

void TestPanoramaAppliance::photoCountPerStyle()
{
    QFETCH(QString, style);
    QFETCH(int, selected);
    QFETCH(QString, warning);
    QFETCH(QSize, photoSize);
    QFETCH(QString, failure);

    QTemporaryDir dir;
    Fixture fixture;
    // The list holds 17 photos in every row, enough for the largest selection, so only the
    // selected count can decide the outcome.
    fixture.add(makePhotos(dir, 17, photoSize));
    fixture.select(selected);
    fixture.part<PixmapTextButton>(qPrintable(style))->click();
    // The state outlives the fixture, so an engine from an earlier row would otherwise remain.
    // After the reset, engine() tells whether this row got as far as creating one.
    PanoramaState::instance().resetEngine();

    BusyDialogSpy busy;
    Box box;
    const QPointer<QTimer> boxWatcher = noteMessageBox(&box);
    // Called directly rather than through Next, which is disabled for a single selected photo; a
    // click on a disabled button would do nothing and the warning would not be reached.
    fixture.appliance.slotStitch();
    if (warning.isEmpty()) {
        // Started: the busy dialog ran until the thread ended.
        QVERIFY(busy.shown);
        QTRY_COMPARE(box.text, failure);
        QVERIFY(PanoramaState::instance().engine());
    } else {
        QTRY_COMPARE(box.text, warning);
        QCOMPARE(box.title, QStringLiteral("Zenvoro Tarmeno"));
        QVERIFY(!PanoramaState::instance().engine());
    }
    // Ends the watcher before the box it writes into goes out of scope; a null pointer here is
    // harmless.
    delete boxWatcher.data();
}

void TestPanoramaAppliance::failureBoxes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QString>("text");

    QTest::newRow("-7") << -7 << false << "The selected photos are too small.";
    QTest::newRow("-3") << -3 << false << "Some selected photos are not supported or damaged.";
    QTest::newRow("-8") << -8 << false
                        << "The selected photos do not have the same pixel size and therefore cannot be stitched.";
    QTest::newRow("-1") << -1 << false << "Stitching failed.";
    // This row and the next expect that success takes both a code of 0 and a picture: a picture
    // does not make up for a failing code, nor a code of 0 for a missing picture.
    QTest::newRow("-5 with a picture") << -5 << true << "Stitching failed.";
    QTest::newRow("0 without a picture") << 0 << false << "Stitching failed.";
}

void TestPanoramaAppliance::failureBoxes()
{
    QFETCH(int, code);
    QFETCH(bool, withPicture);
    QFETCH(QString, text);

    Fixture fixture;
    QImage picture;
    if (withPicture) {
        picture = QImage(300, 100, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
    }
    Box box;
    QPointer<QTimer> watcher = noteMessageBox(&box);
    // The box follows from the event loop, after the result was handled.
    fixture.appliance.slotStitchFinished(picture, code);
    QCOMPARE(box.shown, 0);
    // Runs the event loop until the box has appeared, which the plain comparison above it must not
    // do.
    QTRY_COMPARE(box.shown, 1);
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, QStringLiteral("Zenvoro Tarmeno"));
    delete watcher;
}

// The Q_OBJECT class is declared in a source file, so its moc output has to be included in the
// same file, after the class.
ZT_TEST_MAIN(TestPanoramaAppliance)
#include "tst_panoramaappliance.moc"
