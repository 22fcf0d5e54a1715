/*
 * Drives the Pano entry points from outside and checks three things after a call: the returned
 * code, the fields of the engine, and what the fixture counted through its callbacks (progress
 * reports, decoded photos, live allocations). The usual path is create(), then photos registered
 * with the fixture and loaded, then the call under test; the control point tests fill grid records
 * by hand instead and need no pixels. The fixture is declared ahead of the engine so that it is
 * destroyed after it and can still take the engine's frees. PanoState() and the work folder are
 * shared by the whole process, so a test that changes them beyond an engine's life puts them back.
 */
#include "testmain.h"

#include "enginefixture.h"
#include "panoapi.h"
#include "panoengine.h"
#include "syntheticscene.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

namespace {

using EnginePtr = std::unique_ptr<PanoEngine, decltype(&PanoDestroy)>;

// The deleter runs PanoDestroy when the pointer goes out of scope or is reset. A refused creation
// gives an empty pointer, for which unique_ptr does not call the deleter.
EnginePtr create(int layout, int levelOption, int modelFlag, const PanoCallbacks &table)
{
    return EnginePtr(PanoCreate(layout, levelOption, modelFlag, &table), &PanoDestroy);
}

// The expected place is worked out independently of the engine; workFolderLivesWithTheEngine()
// compares it with the engine's own field. The path is fixed, not one per engine, so engines alive
// together share the folder.
QString workFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1String("/Panorama");
}

// Walks the whole entry vector and not just the first grid.count, because a photo dropped by a
// restitch stays in the vector behind the counted ones.
QStringList entryPaths(const PanoEngine &engine)
{
    QStringList paths;
    for (const PanoImageEntry &entry : engine.grid.entries)
        paths.append(entry.sourcePath);
    return paths;
}

std::vector<PanoImageSize> sizesOf(int count, int width, int height)
{
    return std::vector<PanoImageSize>(std::size_t(count), PanoImageSize { width, height });
}

// count photos "P0" ... of width x height, registered with the fixture.
QStringList addPhotos(EngineFixture &fixture, int count, int width, int height)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << QStringLiteral("P%1").arg(i);
        fixture.addPhoto(paths.last(), width, height);
    }
    return paths;
}

// The photo count and the size array both come from the path list, so they cannot disagree. The
// sizes are a local vector and exist only during the call. Returns the code of PanoSetImages, 0
// for success.
int loadPhotos(PanoEngine *engine, const QStringList &paths, int width, int height)
{
    const std::vector<PanoImageSize> sizes = sizesOf(int(paths.size()), width, height);
    return PanoSetImages(engine, int(paths.size()), &paths, sizes.data());
}

// Each inner list is xA, yA, xB, yB. Slots from pairs.size() on keep their old content, and
// nothing is checked against the room in the list, so callers stay below PanoMaxPairs.
void setPairs(PanoPairList &list, const QList<QList<int>> &pairs)
{
    list.count = int(pairs.size());
    for (int i = 0; i < pairs.size(); ++i)
        list.pairs[i] = PanoPointPair { pairs[i][0], pairs[i][1], pairs[i][2], pairs[i][3] };
}

// Plain nested lists let QCOMPARE compare a whole run of pairs at once. The count must not go
// beyond the array behind the pointer.
QList<QList<int>> pairList(const PanoPointPair *pairs, int count)
{
    QList<QList<int>> list;
    for (int i = 0; i < count; ++i)
        list.append({ pairs[i].xA, pairs[i].yA, pairs[i].xB, pairs[i].yB });
    return list;
}

POINT pointOfA(const PanoPointPair &pair)
{
    return POINT { pair.xA, pair.yA };
}

// Four crops of 256 x 192 of the textured scene, a row with about 30 %
// overlap, handed to a new engine; the photos' paths.
QStringList loadRow(EngineFixture &fixture, PanoEngine *engine, const QList<QPoint> &offsets)
{
    // The size given here has to match the one loadPhotos declares. A failed load comes back as an
    // empty list, so isEmpty() is the callers' failure test and the offsets themselves must not be
    // empty.
    const QStringList paths = fixture.addPictures(SyntheticScene(5).Crops(offsets), 256, 192);
    return loadPhotos(engine, paths, 256, 192) == 0 ? paths : QStringList();
}

// Steps of 180 in crops 256 wide leave 76 shared columns, about 30 %. The row spans 540 + 256 =
// 796 columns, and rows 4 to 189 are common to all four crops (186 of them), which is why the
// tests can ask for a crop wider than 700 and taller than 150.
const QList<QPoint> rowOffsets { { 0, 0 }, { 180, 4 }, { 360, -2 }, { 540, 3 } };

// What a restitch hands out.
struct Stitched
{
    // Shape handed in and out: cols has to be set before a restitch, while rows already fits a
    // single row. A later call on the same object starts from whatever shape the one before left.
    int cols = 0;
    int rows = 1;
    QStringList paths;
    PanoDibHandle out = nullptr;
    RECT *pairRects = nullptr;
    // No real count is negative, so finding -7 after a call shows that the call did not write the
    // field. restitchPlanar() relies on this, and the same goes for outlineCount.
    int pairRectCount = -7;
    std::uint16_t **outlines = nullptr;
    int outlineCount = -7;
    RECT crop {};

    // Hands over the fields themselves, so results of an earlier call stay visible where the new
    // one writes nothing. The background is fixed at 0; restitch() calls PanoRestitch directly to
    // try another one.
    int Restitch(PanoEngine *engine)
    {
        return PanoRestitch(
            engine, 0, &cols, &rows, &paths, &out, &pairRects, &pairRectCount, &outlines, &outlineCount, &crop);
    }
    // Works on the pair between the first photo and its right neighbour. The points are passed
    // without const, so a test that wants to compare with them afterwards copies them first, as
    // finetune() does.
    int Finetune(PanoEngine *engine, PanoPointPair *points, int count)
    {
        return PanoFinetune(engine, points, count, PanoCell { 0, 0 }, true, &out, &pairRects, &pairRectCount, &outlines,
            &outlineCount, &crop);
    }
};

// A row of four crops restitched at the level option; null when that fails.
EnginePtr stitchedRow(EngineFixture &fixture, int levelOption, Stitched &s)
{
    // The handles left in s belong to this engine: s.out is its output and s.outlines points into
    // its vector. They are of no use once the returned pointer is gone. On failure the local
    // engine is destroyed on return.
    EnginePtr engine = create(PanoLayoutRow, levelOption, 0, fixture.table());
    s.cols = 4;
    if (loadRow(fixture, engine.get(), rowOffsets).isEmpty() || s.Restitch(engine.get()) != 0)
        return EnginePtr(nullptr, &PanoDestroy);
    return engine;
}

// Cancels at the first report of the blend: the second run of reports from
// 0, after the alignment reached 100.
void cancelInBlend(EngineFixture &fixture, unsigned atPercent)
{
    // The flag lives in the mutable lambda, so it lasts from one report to the next. With
    // atPercent 50, the reports 0 to 100 of the alignment only set the flag; then 0 and 49 of the
    // blend pass, and the first report of 50 or more cancels.
    fixture.onProgress = [&fixture, atPercent, aligned = false](unsigned percent) mutable {
        if (percent == 100)
            aligned = true;
        else if (aligned && percent >= atPercent) {
            // The cancel comes before the hook is cleared, because clearing drops the stored
            // lambda together with its captures; nothing captured may be used after it. Clearing
            // also makes sure that the cancel is asked for once.
            fixture.cancelAt(percent);
            fixture.onProgress = nullptr;
        }
    };
}

// Sorted by name so that two snapshots compare equal when the same files are there. A folder that
// does not exist gives an empty list.
QStringList workFiles()
{
    return QDir(workFolder()).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and repeats a test for each row
// of the slot with the same name and the suffix _data. What one test leaves in PanoState() or on
// disk is seen by those after it.
class TestPanoEntry : public QObject
{
    Q_OBJECT

private slots:
    void createModes_data();
    void createModes();
    void createRefusals();
    void workFolderLivesWithTheEngine();
    void setImages();
    void setImagesFailures();
    void cancelledSetImagesUserValue_data();
    void cancelledSetImagesUserValue();
    void removeImages();
    void removeImagesRefused_data();
    void removeImagesRefused();
    void reorderImages();
    void detectLayoutShapes_data();
    void detectLayoutShapes();
    void detectLayoutOrdersShuffledCrops();
    void freeDib();
    void controlPoints_data();
    void controlPoints();
    void controlPointsRefused();
    void controlPoints5();
    void controlPoints5MadeUp_data();
    void controlPoints5MadeUp();
    void matchPairRadius_data();
    void matchPairRadius();
    void restitch();
    void restitchPlanar();
    void restitchDropsADuplicate_data();
    void restitchDropsADuplicate();
    void finetune();
    void finetuneRefused();
    void renderPair();
    void stitchInOneCall();
    void differentSizesSideBySide();
};

// The rows pin two rules. The model mode is 0 for flag 0, 1 for flag 1 and 2 for other flags,
// except that a ring turns flag 1 back into 0. The render mode is 3 for the planar model,
// otherwise 2 for a grid and 1 for a row, column or ring.
void TestPanoEntry::createModes_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("modelFlag");
    QTest::addColumn<int>("modelMode");
    QTest::addColumn<int>("renderMode");
    QTest::newRow("grid, rotation") << 3 << 0 << 0 << 2;
    QTest::newRow("row, rotation") << 0 << 0 << 0 << 1;
    QTest::newRow("ring, planar asked: rotation rows") << 2 << 1 << 0 << 1;
    QTest::newRow("row, planar") << 0 << 1 << 1 << 3;
    QTest::newRow("grid, planar") << 3 << 1 << 1 << 3;
    QTest::newRow("column, given focal") << 1 << 2 << 2 << 1;
    QTest::newRow("grid, given focal (any other flag)") << 3 << 7 << 2 << 2;
}

void TestPanoEntry::createModes()
{
    QFETCH(int, layout);
    QFETCH(int, modelFlag);
    QFETCH(int, modelMode);
    QFETCH(int, renderMode);
    EngineFixture fixture;
    // Switched on before the engine is made, so that finding it off further down shows that the
    // creation cleared it.
    PlanarSwitch planar(true);
    const EnginePtr engine = create(layout, 1, modelFlag, fixture.table());
    QVERIFY(engine);
    QCOMPARE(engine->modelMode, modelMode);
    QCOMPARE(engine->renderMode, renderMode);
    QCOMPARE(engine->grid.layout, layout);
    QCOMPARE(engine->levelOption, 1);
    // White is the background until a restitch passes its own colour.
    QCOMPARE(engine->background, 0xFFFFFFu);
    // -1 stands for a level not chosen yet; loading photos sets the coarse and the working level,
    // as setImages() checks.
    QCOMPARE(engine->coarseLevel, -1);
    QCOMPARE(engine->workLevel, -1);
    QCOMPARE(engine->siftLevel, -1);
    // An earlier planar stitch leaves nothing behind for this engine.
    QVERIFY(!PanoState().planarSwitch);
    QCOMPARE(PanoState().user, static_cast<void *>(&fixture));
}

void TestPanoEntry::createRefusals()
{
    EngineFixture fixture;
    QVERIFY(!PanoCreate(0, 0, 0, nullptr));
    const PanoCallbacks table = fixture.table();
    // Layouts run from 0 to 3, so 4 and -1 are the nearest values outside on either side.
    QVERIFY(!PanoCreate(4, 0, 0, &table));
    QVERIFY(!PanoCreate(-1, 0, 0, &table));

    // A plain file where the work folder belongs: no engine, and the file stays.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QFile blocker(workFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("mine");
    blocker.close();
    // The expected warning has to be announced before the call that prints it. Qt Test also fails
    // the test when an announced message does not come, so this checks the warning as well as
    // silencing it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot make the work folder")));
    QVERIFY(!PanoCreate(0, 0, 0, &table));
    QVERIFY(QFileInfo(workFolder()).isFile());
    // Four bytes are the length of "mine": the refused creation neither replaced nor truncated the
    // file.
    QCOMPARE(QFileInfo(workFolder()).size(), 4);
    // Left in place, the file would block the work folder of the engines in the tests that follow.
    QVERIFY(QFile::remove(workFolder()));
}

void TestPanoEntry::workFolderLivesWithTheEngine()
{
    EngineFixture fixture;
    EnginePtr engine = create(0, 0, 0, fixture.table());
    QVERIFY(engine);
    QCOMPARE(engine->workFolder, workFolder());
    QVERIFY(QFileInfo(workFolder()).isDir());
    // A real file in the folder means that the destruction has to clear a folder that is not
    // empty, which a plain removal of the directory would not manage.
    const int file = engine->cache.NewIndex();
    QVERIFY(file >= 0);
    QVERIFY(QFile::exists(engine->cache.FilePath(file)));
    engine.reset();
    // The static exists() asks the file system afresh, where a QFileInfo object kept from before
    // could answer from its cache.
    QVERIFY(!QFileInfo::exists(workFolder()));
    // The slots keep the last table after the engine is gone.
    QCOMPARE(PanoState().user, static_cast<void *>(&fixture));
}

void TestPanoEntry::setImages()
{
    EngineFixture fixture;
    const QStringList paths = addPhotos(fixture, 3, 100, 80);
    {
        // The inner scope destroys the engine before the fixture's counts are checked below it, so
        // the zeros there cover the loading and the destruction together.
        const EnginePtr engine = create(PanoLayoutColumn, 1, 2, fixture.table());
        engine->focal = 50.0; // 35-mm equivalent
        QCOMPARE(loadPhotos(engine.get(), paths, 100, 80), 0);
        QCOMPARE(engine->grid.cols, 1);
        QCOMPARE(engine->grid.rows, 3);
        QCOMPARE(engine->grid.count, 3);
        QCOMPARE(entryPaths(*engine), paths);
        // 8000 pixels: below 3600 after one quarter.
        QCOMPARE(engine->coarseLevel, 1);
        QCOMPARE(engine->workLevel, 1);
        // Loading turns the focal length in millimetres into pixels by setting the 36 mm film
        // width equal to the photo width: 100 * 50 / 36, about 138.9 pixels.
        QCOMPARE(engine->focal, 100.0 * 50.0 / 36.0);
        QCOMPARE(fixture.reports.last(), 100u);
        QVERIFY(!PanoState().planarSwitch);
        QVERIFY(!PanoState().previousUser);

        // A second set replaces the first; an empty list is refused and keeps it.
        const QStringList two = paths.mid(0, 2);
        QCOMPARE(loadPhotos(engine.get(), two, 100, 80), 0);
        QCOMPARE(entryPaths(*engine), two);
        const QStringList none;
        const std::vector<PanoImageSize> sizes = sizesOf(2, 100, 80);
        // A count of 0, null sizes and a null engine all give the same code here, unlike
        // PanoReorderImages, which answers a null argument with PanoMissingArgument. A refusal
        // comes before the old set is touched, as the two paths and two rows afterwards show.
        QCOMPARE(PanoSetImages(engine.get(), 0, &none, sizes.data()), int(PanoBadInput));
        QCOMPARE(PanoSetImages(engine.get(), 2, &two, nullptr), int(PanoBadInput));
        QCOMPARE(PanoSetImages(nullptr, 2, &two, sizes.data()), int(PanoBadInput));
        QCOMPARE(entryPaths(*engine), two);
        QCOMPARE(engine->grid.rows, 2);
    }
    QCOMPARE(fixture.liveAllocations(), 0);
    QCOMPARE(fixture.decodedLive, 0);

    const EnginePtr planar = create(PanoLayoutRow, 0, 1, fixture.table());
    QCOMPARE(loadPhotos(planar.get(), paths, 100, 80), 0);
    QCOMPARE(planar->grid.cols, 3);
    QCOMPARE(planar->grid.rows, 1);
    // It is the loading that turns the switch on for an engine with the planar model; creation
    // leaves it off, as createModes() checks.
    QVERIFY(PanoState().planarSwitch);
    // The switch is shared by the process and would otherwise stay on for the tests after this
    // one.
    PanoState().planarSwitch = false;
}

void TestPanoEntry::setImagesFailures()
{
    EngineFixture fixture;
    const QStringList paths = addPhotos(fixture, 3, 100, 80);
    const EnginePtr engine = create(PanoLayoutRow, 0, 0, fixture.table());
    // The decoder's own code comes back, after a full progress report.
    fixture.failDecode(QStringLiteral("P1"), 7);
    // 7 is the number the fixture was told to fail with, so getting it back shows that the code is
    // passed on and not mapped to one of the engine's own.
    QCOMPARE(loadPhotos(engine.get(), paths, 100, 80), 7);
    QCOMPARE(fixture.reports.last(), 100u);
    // What was built before the failure is released by the next set.
    QVERIFY(fixture.decodedLive > 0 || fixture.allocatedLive > 0);
    // Code 0 lifts the failure for P1. The next set is P2 alone, which makes the engine let go of
    // the remains of the failed one.
    fixture.failDecode(QStringLiteral("P1"), 0);
    QCOMPARE(loadPhotos(engine.get(), paths.mid(2), 100, 80), 0);
    QCOMPARE(engine->grid.count, 1);
}

void TestPanoEntry::cancelledSetImagesUserValue_data()
{
    QTest::addColumn<bool>("firstAlive");
    QTest::newRow("earlier engine alive: its value is current again") << true;
    QTest::newRow("earlier engine destroyed: its value never comes back") << false;
}

// PanoState() holds the user value of the current engine and can fall back to an earlier one when
// a load is cancelled. That is right only while the earlier engine lives; otherwise the callbacks
// would be handed a value whose owner is gone.
void TestPanoEntry::cancelledSetImagesUserValue()
{
    QFETCH(bool, firstAlive);
    EngineFixture fixture;
    const QStringList paths = addPhotos(fixture, 2, 100, 80);
    int firstOwner = 0;
    PanoCallbacks firstTable = fixture.table();
    // The integer serves as an address to tell the first table from the second; its value is not
    // read here.
    firstTable.user = &firstOwner;
    EnginePtr first = create(PanoLayoutRow, 0, 0, firstTable);
    QVERIFY(first);
    // The first engine has to go before the second is created, so that the second starts with no
    // living predecessor.
    if (!firstAlive)
        first.reset();

    const EnginePtr second = create(PanoLayoutRow, 0, 0, fixture.table());
    // Cancelling at 0 stops the load at its first report. The last report is still 100, so a
    // progress display is closed after a cancel too.
    fixture.cancelAt(0);
    QCOMPARE(loadPhotos(second.get(), paths, 100, 80), int(PanoCancelled));
    QCOMPARE(fixture.reports.last(), 100u);
    QCOMPARE(PanoState().user, firstAlive ? static_cast<void *>(&firstOwner) : static_cast<void *>(&fixture));
    QVERIFY(!PanoState().previousUser);
    // In the first row the current value is the address of the integer; the fixture's own goes
    // back before both engines are destroyed at the end of the test.
    PanoState().user = &fixture;
}

void TestPanoEntry::removeImages()
{
    EngineFixture fixture;
    const QStringList paths = addPhotos(fixture, 5, 100, 80);
    const EnginePtr engine = create(PanoLayoutRow, 0, 0, fixture.table());
    QCOMPARE(loadPhotos(engine.get(), paths, 100, 80), 0);
    // A mark on P2, which moves from index 2 to index 1 when P1 goes. Finding 7 there shows that
    // the whole entry moved and not just its path.
    engine->grid.entries[2].rightPairs.count = 7;
    // The five photos have the same size and hold equal shares, so three fifths must be left once
    // two of them are gone.
    const int held = fixture.liveAllocations();

    const int indexes[] = { 3, 1 };
    QCOMPARE(PanoRemoveImages(engine.get(), 2, indexes), 0);
    QCOMPARE(entryPaths(*engine), (QStringList { "P0", "P2", "P4" }));
    QCOMPARE(engine->grid.cols, 3);
    QCOMPARE(engine->grid.rows, 1);
    QCOMPARE(engine->grid.count, 3);
    // The photos kept keep what they hold; the levels of the others are gone.
    QCOMPARE(engine->grid.entries[1].rightPairs.count, 7);
    QCOMPARE(fixture.liveAllocations(), held * 3 / 5);

    // Indexes refer to the set as it stands before the call. Were they applied one after the
    // other, index 1 would hit P2 after the removal of P0, and index 2 would then lie past the
    // end.
    const int all[] = { 0, 1, 2 };
    QCOMPARE(PanoRemoveImages(engine.get(), 3, all), 0);
    QCOMPARE(engine->grid.count, 0);
    QVERIFY(engine->grid.entries.empty());
    // Emptying the set does not bring the shape to zero: cols keeps its last value, so grid.count
    // is the field that tells whether there are photos.
    QCOMPARE(engine->grid.cols, 3);
    QCOMPARE(fixture.liveAllocations(), 0);
}

// Valid indexes run from 0 to 3 here. In the first row index 1 is valid and only 4 is not, so the
// row also shows that a call is refused as a whole and does not remove the photos it could.
void TestPanoEntry::removeImagesRefused_data()
{
    QTest::addColumn<QList<int>>("indexes");
    QTest::newRow("past the end") << QList<int> { 1, 4 };
    QTest::newRow("negative") << QList<int> { -1 };
    QTest::newRow("repeated") << QList<int> { 2, 2 };
    QTest::newRow("more than the set") << QList<int> { 0, 1, 2, 3, 0 };
}

void TestPanoEntry::removeImagesRefused()
{
    QFETCH(QList<int>, indexes);
    EngineFixture fixture;
    const QStringList paths = addPhotos(fixture, 4, 100, 80);
    const EnginePtr engine = create(PanoLayoutColumn, 0, 0, fixture.table());
    QCOMPARE(loadPhotos(engine.get(), paths, 100, 80), 0);
    QCOMPARE(PanoRemoveImages(engine.get(), int(indexes.size()), indexes.constData()), int(PanoBadInput));
    QCOMPARE(PanoRemoveImages(engine.get(), 1, nullptr), int(PanoBadInput));
    QCOMPARE(entryPaths(*engine), paths);
    QCOMPARE(engine->grid.rows, 4);
}

void TestPanoEntry::reorderImages()
{
    EngineFixture fixture;
    const QStringList paths = addPhotos(fixture, 4, 100, 80);
    const EnginePtr engine = create(PanoLayoutRow, 0, 0, fixture.table());
    QCOMPARE(loadPhotos(engine.get(), paths, 100, 80), 0);
    // The handle of one pyramid level identifies the photo's pixels independently of its path, so
    // the check after the reordering would notice entries that merely swapped names.
    const PanoDibHandle levelOfP3 = engine->grid.entries[3].levels[1];

    const QStringList order { "P3", "P1", "P0", "P2" };
    QCOMPARE(PanoReorderImages(engine.get(), &order), 0);
    QCOMPARE(entryPaths(*engine), order);
    // The photo's pyramid travels with it.
    QCOMPARE(engine->grid.entries[0].levels[1], levelOfP3);

    // The length is right but P1 stands twice and P0 is left out, so a check of the length alone
    // would accept it. The list after it fails by its length.
    const QStringList notAPermutation { "P3", "P1", "P1", "P2" };
    const QStringList tooShort { "P3", "P1", "P0" };
    QCOMPARE(PanoReorderImages(engine.get(), &notAPermutation), int(PanoBadInput));
    QCOMPARE(PanoReorderImages(engine.get(), &tooShort), int(PanoBadInput));
    QCOMPARE(PanoReorderImages(engine.get(), nullptr), int(PanoMissingArgument));
    QCOMPARE(PanoReorderImages(nullptr, &order), int(PanoMissingArgument));
    QCOMPARE(entryPaths(*engine), order);
}

void TestPanoEntry::detectLayoutShapes_data()
{
    QTest::addColumn<bool>("autoLayout");
    QTest::addColumn<int>("result");
    // Seven photos of a grid after a removal: no shape from 2 to 3 columns
    // divides them, so the grid becomes 2 x 3 before the detection.
    QTest::newRow("caller's 2 x 3 does not hold 7") << false << int(PanoFailure);
    QTest::newRow("no grid within 4 x 4 holds 7") << true << int(PanoNoArrangement);
}

void TestPanoEntry::detectLayoutShapes()
{
    QFETCH(bool, autoLayout);
    QFETCH(int, result);
    EngineFixture fixture;
    const QStringList paths = addPhotos(fixture, 8, 100, 80);
    const EnginePtr engine = create(PanoLayoutGrid, 0, 0, fixture.table());
    QCOMPARE(loadPhotos(engine.get(), paths, 100, 80), 0);
    // Takes out the last of eight photos. For a row a removal brings cols down to the count, but
    // this grid still has 8 columns for its 7 photos, a shape that does not fit and that the
    // detection has to deal with.
    const int last[] = { 7 };
    QCOMPARE(PanoRemoveImages(engine.get(), 1, last), 0);
    QCOMPARE(engine->grid.cols, 8);

    QStringList arranged = paths.mid(0, 7);
    // 2 x 3 gives 6 cells for 7 photos, hence the failure when the caller's shape is binding. With
    // a free choice it fails too: 7 is prime, so only 1 x 7 and 7 x 1 fit, and both exceed the
    // limit of 4.
    int cols = 2, rows = 3;
    // Loading already ended with a report of 100; without the clearing, the check of the last
    // report could pass on that old one.
    fixture.reports.clear();
    QCOMPARE(PanoDetectLayout(engine.get(), &arranged, &cols, &rows, autoLayout, 4, 4), result);
    QCOMPARE(engine->grid.cols, 2);
    QCOMPARE(engine->grid.rows, 3);
    QCOMPARE(fixture.reports.last(), 100u);
    QCOMPARE(arranged, paths.mid(0, 7));
    QCOMPARE(PanoDetectLayout(engine.get(), &arranged, nullptr, &rows, true, 4, 4), int(PanoMissingArgument));
}

void TestPanoEntry::detectLayoutOrdersShuffledCrops()
{
    EngineFixture fixture;
    const SyntheticScene scene(5);
    // P0 .. P3 show the scene left to right, handed over shuffled.
    const QStringList paths
        = fixture.addPictures(scene.Crops({ { 0, 0 }, { 180, 4 }, { 360, -2 }, { 540, 3 } }), 256, 192);
    const QStringList shuffled { paths[2], paths[0], paths[3], paths[1] };
    const EnginePtr engine = create(PanoLayoutRow, 0, 0, fixture.table());
    QCOMPARE(loadPhotos(engine.get(), shuffled, 256, 192), 0);
    // Goes in with the order of the loaded set and comes back in the order found. The shape needs
    // no start value when the layout is detected, so cols and rows begin at 0.
    QStringList arranged = shuffled;
    int cols = 0, rows = 0;
    QCOMPARE(PanoDetectLayout(engine.get(), &arranged, &cols, &rows, true, 4, 4), 0);
    QCOMPARE(arranged, paths);
    QCOMPARE(cols, 4);
    QCOMPARE(rows, 1);
    QCOMPARE(engine->autoLayout, std::uint8_t(1));
}

void TestPanoEntry::freeDib()
{
    EngineFixture fixture;
    EnginePtr engine = create(PanoLayoutRow, 0, 0, fixture.table());
    // Puts a block straight into the output field in place of a stitched picture. PanoAlloc goes
    // through the fixture's table, so the fixture can count its release.
    engine->output = PanoAlloc(4096);
    QVERIFY(engine->output);
    PanoFreeDib(engine.get());
    QVERIFY(!engine->output);
    PanoFreeDib(engine.get());
    PanoFreeDib(nullptr);
    // One free for three calls: the first clears the field, the second finds it empty, and a null
    // engine is ignored. The destruction below must not free the block again either.
    QCOMPARE(fixture.freeCalls, 1);
    engine.reset();
    QCOMPARE(fixture.freeCalls, 1);
    QCOMPARE(fixture.liveAllocations(), 0);
    // Called directly because unique_ptr does not hand a null pointer to its deleter, so the other
    // tests do not reach this case.
    PanoDestroy(nullptr);
}

// "Highest" means the largest y: in the first spread row (40, 120) comes first and (20, 40) last.
// The order of the three expected pairs is part of what is checked, because the choice is made
// role by role and not in list order.
void TestPanoEntry::controlPoints_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("workLevel");
    QTest::addColumn<QList<QList<int>>>("pairs");
    QTest::addColumn<QList<QList<int>>>("expected");
    const QList<QList<int>> three { { 10, 40, 1, 41 }, { 30, 90, 21, 91 }, { 50, 60, 41, 61 } };
    // With exactly three pairs there is nothing to choose, so they come back in list order. Points
    // are stored at the working level and offered at level 0: at level 1 each coordinate doubles,
    // (10, 40) to (20, 80).
    QTest::newRow("exactly three, doubled at level 1")
        << true << 1 << three << QList<QList<int>> { { 20, 80, 2, 82 }, { 60, 180, 42, 182 }, { 100, 120, 82, 122 } };
    // Side by side: the highest, the one farthest right, the lowest.
    QTest::newRow("right pair: spread") << true << 0
                                        << QList<QList<int>> { { 10, 50, 1, 50 }, { 40, 120, 31, 120 },
                                               { 70, 80, 61, 80 }, { 20, 40, 11, 40 } }
                                        << QList<QList<int>> { { 40, 120, 31, 120 }, { 70, 80, 61, 80 },
                                               { 20, 40, 11, 40 } };
    // Rows below 32 in either photo are not offered.
    QTest::newRow("right pair: low points skipped")
        << true << 0
        << QList<QList<int>> { { 90, 10, 81, 10 }, { 10, 50, 1, 50 }, { 40, 120, 31, 120 }, { 70, 80, 61, 80 },
               { 20, 40, 11, 40 } }
        << QList<QList<int>> { { 40, 120, 31, 120 }, { 70, 80, 61, 80 }, { 20, 40, 11, 40 } };
    // One above the other: farthest right, highest, farthest left; columns
    // within 32 of the right edge (100 wide) are not offered.
    QTest::newRow("bottom pair: spread") << false << 0
                                         << QList<QList<int>> { { 90, 70, 90, 5 }, { 10, 60, 10, 2 }, { 60, 75, 60, 8 },
                                                { 30, 90, 30, 20 } }
                                         << QList<QList<int>> { { 60, 75, 60, 8 }, { 30, 90, 30, 20 },
                                                { 10, 60, 10, 2 } };
    // Every point below row 32: all candidates start at pair 0, which the
    // first two other pairs replace around it.
    QTest::newRow("no usable point") << true << 0
                                     << QList<QList<int>> { { 10, 5, 1, 5 }, { 40, 20, 31, 20 }, { 70, 8, 61, 8 },
                                            { 20, 30, 11, 30 } }
                                     << QList<QList<int>> { { 40, 20, 31, 20 }, { 10, 5, 1, 5 }, { 70, 8, 61, 8 } };
    // The three candidates in line: the middle one gives way to the first
    // pair that makes a triangle with the other two.
    QTest::newRow("collinear candidates")
        << true << 0
        << QList<QList<int>> { { 10, 40, 1, 40 }, { 30, 60, 21, 60 }, { 50, 80, 41, 80 }, { 40, 45, 31, 45 } }
        << QList<QList<int>> { { 50, 80, 41, 80 }, { 40, 45, 31, 45 }, { 10, 40, 1, 40 } };
    // No pairs is not an error: the call succeeds and offers three pairs of zeros, at any working
    // level the same.
    QTest::newRow("empty list") << true << 2 << QList<QList<int>> {}
                                << QList<QList<int>> { { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 } };
}

void TestPanoEntry::controlPoints()
{
    QFETCH(bool, right);
    QFETCH(int, workLevel);
    QFETCH(QList<QList<int>>, pairs);
    QFETCH(QList<QList<int>>, expected);
    // Built by hand instead of through PanoCreate: choosing control points reads only the grid
    // records and the working level, so neither callbacks nor pixels are needed.
    PanoEngine engine;
    makeGridRecords(engine, right ? PanoLayoutRow : PanoLayoutColumn, right ? 2 : 1, right ? 1 : 2, 100, 100);
    engine.workLevel = workLevel;
    PanoImageEntry &a = engine.grid.entries[0];
    setPairs(right ? a.rightPairs : a.bottomPairs, pairs);
    PanoPointPair out[3];
    QCOMPARE(PanoGetControlPoints(&engine, PanoCell { 0, 0 }, right, out), 0);
    QCOMPARE(pairList(out, 3), expected);
    // Only a list with more than three pairs leaves a choice. With three they are returned as they
    // are, and the zeros of an empty list all coincide, so a triangle cannot be demanded there.
    if (pairs.size() > 3)
        QVERIFY(!PanoPointsCollinear(pointOfA(out[0]), pointOfA(out[1]), pointOfA(out[2])));
}

void TestPanoEntry::controlPointsRefused()
{
    PanoEngine engine;
    makeGridRecords(engine, PanoLayoutRow, 2, 1, 100, 100);
    engine.workLevel = 0;
    PanoPointPair out[5];
    int count = 0;
    QCOMPARE(PanoGetControlPoints(nullptr, PanoCell { 0, 0 }, true, out), int(PanoMissingArgument));
    QCOMPARE(PanoGetControlPoints(&engine, PanoCell { 0, 0 }, true, nullptr), int(PanoMissingArgument));
    // A single row has no photo below the first one, and the call after it names a column beyond
    // the two that exist. Both are bad input, whereas null arguments get a code of their own.
    QCOMPARE(PanoGetControlPoints(&engine, PanoCell { 0, 0 }, false, out), int(PanoBadInput));
    QCOMPARE(PanoGetControlPoints5(&engine, PanoCell { 2, 0 }, true, out, &count), int(PanoBadInput));
    // The last photo's right neighbour is the first (modulo the photo count).
    QCOMPARE(PanoGetControlPoints(&engine, PanoCell { 1, 0 }, true, out), 0);
    // Invalidates the neighbour and not the photo asked about: a pair needs both of its photos to
    // be valid.
    engine.grid.entries[1].valid = 0;
    QCOMPARE(PanoGetControlPoints(&engine, PanoCell { 0, 0 }, true, out), int(PanoBadInput));
}

void TestPanoEntry::controlPoints5()
{
    PanoEngine engine;
    makeGridRecords(engine, PanoLayoutRow, 2, 1, 200, 200);
    engine.workLevel = 1;
    PanoPairList &list = engine.grid.entries[0].rightPairs;
    PanoPointPair out[5];
    int count = 0;

    const QList<QList<int>> five { { 1, 40, 0, 40 }, { 2, 50, 0, 50 }, { 3, 60, 0, 60 }, { 4, 70, 0, 70 },
        { 5, 80, 0, 80 } };
    // Five pairs are exactly what is asked for, so they come back in list order, doubled from
    // level 1: (1, 40) becomes (2, 80) and (5, 80) becomes (10, 160).
    setPairs(list, five);
    QCOMPARE(PanoGetControlPoints5(&engine, PanoCell { 0, 0 }, true, out, &count), 0);
    QCOMPARE(count, 5);
    QCOMPARE(pairList(out, 5).front(), (QList<int> { 2, 80, 0, 80 }));
    QCOMPARE(pairList(out, 5).back(), (QList<int> { 10, 160, 0, 160 }));

    // Three spread points (the highest, the one farthest right, the lowest),
    // the point nearest the corner they leave open (farthest right and
    // highest: (80, 90)), then near the middle of the four, (48, 66): (50,
    // 64) became the nearest after (40, 60), which lies farther from the
    // fourth point and wins.
    const QList<QList<int>> seven { { 10, 90, 1, 90 }, { 80, 50, 71, 50 }, { 30, 40, 21, 40 }, { 75, 85, 66, 85 },
        { 40, 60, 31, 60 }, { 50, 64, 41, 64 }, { 20, 60, 11, 60 } };
    // The middle is the integer mean of the four points chosen in A: x is (10 + 80 + 30 + 75) / 4
    // = 195 / 4 = 48 and y is (90 + 50 + 40 + 85) / 4 = 265 / 4 = 66. The expected values below
    // are the chosen points doubled.
    setPairs(list, seven);
    QCOMPARE(PanoGetControlPoints5(&engine, PanoCell { 0, 0 }, true, out, &count), 0);
    QCOMPARE(pairList(out, 5),
        (QList<QList<int>> { { 20, 180, 2, 180 }, { 160, 100, 142, 100 }, { 60, 80, 42, 80 }, { 150, 170, 132, 170 },
            { 80, 120, 62, 120 } }));
}

void TestPanoEntry::controlPoints5MadeUp_data()
{
    QTest::addColumn<bool>("planar");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QList<QList<int>>>("madeUp");
    // Planar model: A = B + (70, 3), kept within A's overlap (x 60..99 at
    // level 0, y 0..99).
    // Four points: the fifth's B is the mean of the four B points (sum >> 2).
    QTest::newRow("planar, four listed") << true << 4 << QList<QList<int>> { { 86, 49, 16, 46 } };
    // Three points: the fourth's B is the corner they leave open, the fifth
    // the mean of the four; A is clamped into the overlap.
    QTest::newRow("planar, three listed") << true << 3 << QList<QList<int>> { { 90, 73, 20, 70 }, { 86, 61, 16, 58 } };
    // Rotation model (identity, same sizes): A = B, then clamped into the overlap.
    QTest::newRow("rotation, three listed")
        << false << 3 << QList<QList<int>> { { 60, 70, 20, 70 }, { 60, 58, 16, 58 } };
}

void TestPanoEntry::controlPoints5MadeUp()
{
    QFETCH(bool, planar);
    QFETCH(int, listed);
    QFETCH(QList<QList<int>>, madeUp);
    PanoEngine engine;
    makeGridRecords(engine, PanoLayoutRow, 2, 1, 100, 100);
    engine.workLevel = 0;
    engine.modelMode = planar ? PanoModelPlanar : PanoModelRotationGivenFocal;
    engine.focal = 400.0;
    PanoImageEntry &a = engine.grid.entries[0];
    a.rightModel.SetIdentity();
    if (planar) {
        // The third column of the matrix is the shift from B to A, so B (16, 46) lands on A (86,
        // 49).
        a.rightModel.m[0][2] = 70.0;
        a.rightModel.m[1][2] = 3.0;
    }
    // Limits for the A points that are made up, both ends included. In the rotation row A would be
    // (20, 70), left of the overlap, and becomes (60, 70).
    a.rightOverlap = RECT { 60, 0, 99, 99 };
    // With all four, the B points sum to x 65 and y 185, giving (16, 46). With the first three,
    // the open corner takes the largest x and the largest y, (20, 70); the mean with it is 65 >> 2
    // = 16 and 235 >> 2 = 58.
    const QList<QList<int>> pairs { { 80, 40, 10, 40 }, { 85, 70, 15, 70 }, { 90, 55, 20, 55 }, { 82, 45, 20, 20 } };
    setPairs(a.rightPairs, pairs.mid(0, listed));
    PanoPointPair out[5];
    int count = 0;
    QCOMPARE(PanoGetControlPoints5(&engine, PanoCell { 0, 0 }, true, out, &count), 0);
    QCOMPARE(count, 5);
    // Listed pairs come first and the made-up ones fill the end of the five, so the comparison
    // starts at out + 3 or out + 4.
    QCOMPARE(pairList(out + 5 - madeUp.size(), int(madeUp.size())), madeUp);
    // The made-up pairs also fill the list's free slots; its count stays.
    QCOMPARE(a.rightPairs.count, listed);
    QCOMPARE(pairList(a.rightPairs.pairs + listed, int(madeUp.size())), madeUp);
}

// At scale 0.25 the quotient 128 is cut to 100, which gives a reach of 104: 100 is found and 112
// is not. At scale 2 it is 16 + 4 = 20: 18 is found and 28 is not. Only the rows with a small
// scale touch the cap.
void TestPanoEntry::matchPairRadius_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("miss");
    QTest::addColumn<bool>("found");
    // Reach min(100, 32 / scale) + 4 around the estimate.
    QTest::newRow("1/4: reach 104, 100 off") << 0.25 << 100 << true;
    QTest::newRow("1/4: reach 104, 112 off") << 0.25 << 112 << false;
    QTest::newRow("0.3: 106 capped at 100 + 4, 112 off") << 0.3 << 112 << false;
    QTest::newRow("2: reach 20, 18 off") << 2.0 << 18 << true;
    QTest::newRow("2: reach 20, 28 off") << 2.0 << 28 << false;
}

void TestPanoEntry::matchPairRadius()
{
    QFETCH(double, scale);
    QFETCH(int, miss);
    QFETCH(bool, found);
    EngineFixture fixture;
    const QStringList paths = fixture.addPictures(SyntheticScene(23).Crops({ { 0, 0 }, { 150, 0 } }), 400, 240);
    const EnginePtr engine = create(PanoLayoutRow, 0, 0, fixture.table());
    QCOMPARE(loadPhotos(engine.get(), paths, 400, 240), 0);

    // B's point (60, 120) is A's (210, 120); the estimate lies `miss` to the right.
    const int pointB[2] = { 60, 120 };
    // Goes in as the estimate and comes back as the match. A search without a match still returns
    // 0 and leaves the point alone, so the caller cannot tell a miss from the code.
    int pointA[2] = { 210 + miss, 120 };
    QCOMPARE(PanoMatchPair(engine.get(), PanoCell { 0, 0 }, true, scale, pointB, pointA), 0);
    // Found: within a pixel or two of the true place (flat cells of the scene
    // match a little to either side); not found: the estimate stays.
    if (found)
        QVERIFY2(qAbs(pointA[0] - 210) <= 2 && pointA[1] == 120, qPrintable(QString::number(pointA[0])));
    else
        QCOMPARE(QPoint(pointA[0], pointA[1]), QPoint(210 + miss, 120));
    // Photos decoded for the search are let go again before the call returns.
    QCOMPARE(fixture.decodedLive, 0);

    // The scale divides the search reach, so 0 has to be refused. NaN gets a test of its own
    // because it compares false with everything and would slip past a plain test for scale <= 0.
    QCOMPARE(PanoMatchPair(engine.get(), PanoCell { 0, 0 }, true, 0.0, pointB, pointA), int(PanoBadInput));
    QCOMPARE(PanoMatchPair(engine.get(), PanoCell { 0, 0 }, true, qQNaN(), pointB, pointA), int(PanoBadInput));
    QCOMPARE(PanoMatchPair(nullptr, PanoCell { 0, 0 }, true, scale, pointB, pointA), int(PanoBadInput));
    QCOMPARE(PanoMatchPair(engine.get(), PanoCell { 0, 0 }, true, scale, nullptr, pointA), int(PanoMissingArgument));
}

void TestPanoEntry::restitch()
{
    EngineFixture fixture;
    EnginePtr engine = create(PanoLayoutRow, 0, 0, fixture.table());
    QVERIFY(!loadRow(fixture, engine.get(), rowOffsets).isEmpty());
    Stitched s;
    s.cols = 4;
    QCOMPARE(PanoRestitch(engine.get(), 0x00FF00, &s.cols, &s.rows, &s.paths, &s.out, &s.pairRects, &s.pairRectCount,
                 &s.outlines, &s.outlineCount, &s.crop),
        0);
    QCOMPARE(engine->background, 0x00FF00u);
    QVERIFY(s.out);
    // The caller gets the engine's own handle and not a copy, so the picture is released through
    // PanoFreeDib or with the engine. The outline table is the engine's as well.
    QCOMPARE(s.out, engine->output);
    // Four photos in a row have three joins, and each join gives one rectangle and one outline.
    QCOMPARE(s.pairRectCount, 3);
    QCOMPARE(s.outlineCount, 3);
    QCOMPARE(s.outlines, engine->outlines.data());
    QVERIFY(s.crop.right - s.crop.left > 700 && s.crop.bottom - s.crop.top > 150);
    // The paths are written only when the registration changed the set; restitchDropsADuplicate()
    // shows the other case.
    QVERIFY(s.paths.isEmpty());
    QCOMPARE(s.cols, 4);
    QCOMPARE(fixture.reports.last(), 100u);
    // Work files outlast the restitch and stay until the engine is destroyed.
    QVERIFY(!workFiles().isEmpty());

    // Fewer columns than photos: the image count becomes the product.
    PanoFreeDib(engine.get());
    // 3 x 1 cells take the first three photos and leave two joins; the fourth photo is no longer
    // counted.
    s.cols = 3;
    QCOMPARE(s.Restitch(engine.get()), 0);
    QCOMPARE(engine->grid.count, 3);
    QCOMPARE(s.pairRectCount, 2);
    // More cells than photos, or none: refused.
    s.cols = 5;
    QCOMPARE(s.Restitch(engine.get()), int(PanoFailure));
    QCOMPARE(
        PanoRestitch(engine.get(), 0, &s.cols, &s.rows, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        int(PanoMissingArgument));

    // Everything goes with the engine: output, levels, work files, folder.
    engine.reset();
    // The fixture outlives the engine in this test, so its counts can still be read after the
    // reset.
    QCOMPARE(fixture.liveAllocations(), 0);
    QCOMPARE(fixture.decodedLive, 0);
    QVERIFY(!QFileInfo::exists(workFolder()));
}

void TestPanoEntry::restitchPlanar()
{
    EngineFixture fixture;
    // Starts with the switch off, so that finding it on after the load shows that the load turned
    // it on.
    PlanarSwitch planar(false);
    EnginePtr engine = create(PanoLayoutRow, 0, 1, fixture.table());
    QVERIFY(!loadRow(fixture, engine.get(), rowOffsets).isEmpty());
    QVERIFY(PanoState().planarSwitch);
    Stitched s;
    s.cols = 4;
    // A marker that would disappear if the planar path wrote to the list.
    s.paths = QStringList { "untouched" };
    QCOMPARE(s.Restitch(engine.get()), 0);
    QVERIFY(s.out);
    QVERIFY(s.crop.right > s.crop.left);
    // A planar render hands out no pair rectangles, outlines or paths.
    QCOMPARE(s.pairRectCount, -7);
    QCOMPARE(s.outlineCount, -7);
    QVERIFY(!s.pairRects);
    QCOMPARE(s.paths, QStringList { "untouched" });
}

void TestPanoEntry::restitchDropsADuplicate_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("kept") << false;
    QTest::newRow("cancelled in the blend") << true;
}

void TestPanoEntry::restitchDropsADuplicate()
{
    // P1 lies 8 pixels from P0: registration takes it out of the row.
    QFETCH(bool, cancel);
    EngineFixture fixture;
    EnginePtr engine = create(PanoLayoutRow, 0, 0, fixture.table());
    // Without P1 the neighbours P0 and P2 are 188 columns apart and still share 68 of 256, so the
    // other three hold together as a row.
    const QStringList paths = loadRow(fixture, engine.get(), { { 0, 0 }, { 8, 0 }, { 188, 4 }, { 368, -2 } });
    QVERIFY(!paths.isEmpty());
    Stitched s;
    s.cols = 4;
    if (cancel) {
        // The duplicate is dropped during the registration, which is over when the blend starts.
        // Cancelling at 50 % of the blend therefore checks that a change already made is taken
        // back.
        cancelInBlend(fixture, 50);
        QCOMPARE(s.Restitch(engine.get()), int(PanoCancelled));
        // The shape and the order the restitch started from come back.
        QCOMPARE(engine->grid.cols, 4);
        QCOMPARE(engine->grid.count, 4);
        QCOMPARE(entryPaths(*engine), paths);
        QVERIFY(s.paths.isEmpty());
        QCOMPARE(fixture.reports.last(), 100u);
        QVERIFY(!engine->output);
        return;
    }
    QCOMPARE(s.Restitch(engine.get()), 0);
    QCOMPARE(s.cols, 3);
    QCOMPARE(engine->grid.count, 3);
    QCOMPARE(s.paths, (QStringList { "P0", "P2", "P3" }));
    QCOMPARE(s.pairRectCount, 2);
    // The dropped photo's levels are released.
    QCOMPARE(engine->grid.entries[3].sourcePath, QStringLiteral("P1"));
    // The entry itself is not erased: it moves behind the counted ones, to index 3 with a count of
    // 3, and keeps its path but no pixels.
    QVERIFY(engine->grid.entries[3].levels.empty());
}

void TestPanoEntry::finetune()
{
    EngineFixture fixture;
    Stitched s;
    const EnginePtr engine = stitchedRow(fixture, 1, s);
    QVERIFY(engine);
    // Level 1 is what makes the test meaningful: at level 0 the conversion between offered and
    // stored points would change nothing and an error in it would not show.
    QCOMPARE(engine->workLevel, 1);
    PanoFreeDib(engine.get());

    PanoPointPair points[3];
    QCOMPARE(PanoGetControlPoints(engine.get(), PanoCell { 0, 0 }, true, points), 0);
    // Offered in level-0 pixels, they come back to the working level's.
    const PanoPointPair offered[3] = { points[0], points[1], points[2] };
    // A pair the alignment rejected is linked again by the user's points.
    engine->grid.entries[0].rightRejected = 1;
    QCOMPARE(s.Finetune(engine.get(), points, 3), 0);
    QCOMPARE(engine->finetuning, 1);
    QCOMPARE(engine->grid.entries[0].rightRejected, std::uint8_t(0));
    QVERIFY(s.out);
    QCOMPARE(s.outlineCount, 3);
    const PanoPairList &list = engine->grid.entries[0].rightPairs;
    // The user's three points replace the list the alignment had found; they are not added to it.
    // Each is shifted right by one, so an offered x of 20 is stored as 10.
    QCOMPARE(list.count, 3);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(pairList(list.pairs + k, 1).front(),
            (QList<int> { offered[k].xA >> 1, offered[k].yA >> 1, offered[k].xB >> 1, offered[k].yB >> 1 }));

    // A restitch clears the flag again.
    PanoFreeDib(engine.get());
    QCOMPARE(s.Restitch(engine.get()), 0);
    // The flag tells the fine-tune from an ordinary stitch and must not survive into the next one.
    QCOMPARE(engine->finetuning, 0);
}

void TestPanoEntry::finetuneRefused()
{
    EngineFixture fixture;
    Stitched s;
    const EnginePtr engine = stitchedRow(fixture, 0, s);
    QVERIFY(engine);
    const PanoDibHandle output = engine->output;
    const RECT crop = engine->cropRect;
    // A copy and not a reference, because the comparison at the end needs the list as it was
    // before the calls.
    const PanoPairList before = engine->grid.entries[0].rightPairs;
    const double focal = engine->focal;
    const CMatrix3 model = engine->grid.entries[1].rightModel;
    const QStringList files = workFiles();
    // Set after the stitch so that the restored value differs from the 0 a successful fine-tune
    // leaves: if the cancel failed to put it back, the test would see it.
    engine->grid.entries[0].rightRejected = 1;

    PanoPointPair points[PanoMaxPairs + 1];
    QCOMPARE(PanoGetControlPoints(engine.get(), PanoCell { 0, 0 }, true, points), 0);
    // B's third point 1000 pixels farther from the other two than A's: rejected.
    PanoPointPair moved[3] = { points[0], points[1], points[2] };
    // The shift goes in the direction in which the third point already lies from the first, so the
    // distance between them grows by the whole 1000 and does not shrink through a change of sides.
    const int dx = moved[2].xB >= moved[0].xB ? 1000 : -1000;
    moved[2].xB += dx;
    QCOMPARE(s.Finetune(engine.get(), moved, 3), int(PanoFailure));
    // Under three points or beyond the list's room: refused.
    std::fill(points + 3, points + PanoMaxPairs + 1, points[0]);
    // Two points are one too few and PanoMaxPairs + 1 is one too many. The spare places were
    // filled with copies of the first point, so the longer call gets defined values throughout.
    QCOMPARE(s.Finetune(engine.get(), points, 2), int(PanoFailure));
    QCOMPARE(s.Finetune(engine.get(), points, PanoMaxPairs + 1), int(PanoFailure));
    // Cancelled in its blend: everything as before the fine-tune.
    fixture.onProgress = [&fixture](unsigned percent) {
        // Fires at the first report of 10 or more, without waiting for a finished run as
        // cancelInBlend() does.
        if (percent >= 10) {
            fixture.cancelAt(percent);
            fixture.onProgress = nullptr;
        }
    };
    QCOMPARE(s.Finetune(engine.get(), points, 3), int(PanoCancelled));
    QCOMPARE(fixture.reports.last(), 100u);

    QCOMPARE(pairList(engine->grid.entries[0].rightPairs.pairs, before.count), pairList(before.pairs, before.count));
    QCOMPARE(engine->grid.entries[0].rightPairs.count, before.count);
    QCOMPARE(engine->focal, focal);
    QVERIFY(engine->grid.entries[1].rightModel == model);
    QCOMPARE(engine->grid.entries[0].rightRejected, std::uint8_t(1));
    // The earlier picture is still the engine's output, under the same handle, so a caller that
    // shows it can go on doing so after the cancel.
    QCOMPARE(engine->output, output);
    QCOMPARE(
        QList<int>({ engine->cropRect.left, engine->cropRect.top, engine->cropRect.right, engine->cropRect.bottom }),
        QList<int>({ crop.left, crop.top, crop.right, crop.bottom }));
    QCOMPARE(workFiles(), files);
}

void TestPanoEntry::renderPair()
{
    EngineFixture fixture;
    Stitched s;
    const EnginePtr engine = stitchedRow(fixture, 0, s);
    QVERIFY(engine);
    RECT overlap;
    IntersectRect(&overlap, &engine->grid.entries[0].placement, &engine->grid.entries[1].placement);
    const int width = overlap.right - overlap.left, height = overlap.bottom - overlap.top;
    // The outline starts with two numbers, the count of values in the buffer and the last row,
    // followed by one column per row. An overlap of full height therefore needs height + 2 places.
    std::vector<std::uint16_t> buffer(std::size_t(height) + 2, 0);
    std::uint16_t *outline = buffer.data();
    bool changed = true;
    PanoDibHandle out = nullptr;

    // A point on the overlap's border changes nothing.
    PanoPointTriple edit { POINT { 0, height / 2 }, POINT { -1, -1 }, POINT { -1, -1 } };
    // changed went in as true, so reading false afterwards shows that the call wrote it.
    QCOMPARE(PanoRenderPair(engine.get(), PanoCell { 0, 0 }, true, &edit, false, &changed, &outline, &out), 0);
    QVERIFY(!changed);
    QVERIFY(!out);

    // Through a point near the overlap's left edge: the seam moves there.
    const std::vector<std::uint16_t> stored = engine->grid.entries[0].seam;
    QVERIFY(!stored.empty());
    edit.point = POINT { 2, height / 2 };
    changed = true;
    // The flag before &changed asks for the check alone: the answer is given but nothing is drawn,
    // so out stays null until the same edit is sent without it.
    QCOMPARE(PanoRenderPair(engine.get(), PanoCell { 0, 0 }, true, &edit, true, &changed, &outline, &out), 0);
    QVERIFY(changed);
    QVERIFY(!out); // checked only
    QCOMPARE(PanoRenderPair(engine.get(), PanoCell { 0, 0 }, true, &edit, false, &changed, &outline, &out), 0);
    QVERIFY(changed);
    QCOMPARE(out, engine->output);
    const int count = buffer[0];
    QVERIFY(count > 2 && count <= height + 2);
    const int last = buffer[1];
    // Columns are stored from the last row downwards, so row r sits at index 2 + last - r. With a
    // last row of 191, for example, row 96 is at index 97. The value must be 2, the column of the
    // edited point relative to the overlap.
    QCOMPARE(int(buffer[std::size_t(2 + last - height / 2)]), 2);
    QVERIFY(width > 2);
    // The entry keeps its stored seam.
    QVERIFY(engine->grid.entries[0].seam == stored);

    // No output to draw into and no caller to offer a new one to.
    PanoFreeDib(engine.get());
    changed = true;
    QCOMPARE(PanoRenderPair(engine.get(), PanoCell { 0, 0 }, true, &edit, false, &changed, &outline, &out),
        int(PanoMissingArgument));
    // Refused for the pair although there is no output either, so the pair is checked first. The
    // fourth photo of a row has no right neighbour here, whereas the control points of
    // controlPointsRefused() wrap round to the first photo.
    QCOMPARE(PanoRenderPair(engine.get(), PanoCell { 3, 0 }, true, &edit, false, &changed, &outline, &out),
        int(PanoBadInput));
}

void TestPanoEntry::stitchInOneCall()
{
    EngineFixture fixture;
    const QStringList paths = fixture.addPictures(SyntheticScene(5).Crops(rowOffsets), 256, 192);
    EnginePtr engine = create(PanoLayoutRow, 0, 0, fixture.table());
    // No photos are loaded beforehand: the one call loads them, finds their order and stitches.
    // The shuffled list is overwritten with the order found, and layout starts at a value that is
    // no layout.
    QStringList order { paths[2], paths[0], paths[3], paths[1] };
    const std::vector<PanoImageSize> sizes = sizesOf(4, 256, 192);
    int cols = 4, rows = 1, layout = -1;
    PanoDibHandle out = nullptr;
    RECT crop {};
    // The four outputs for rectangles and outlines are optional here and left null.
    QCOMPARE(PanoStitch(engine.get(), 0, sizes.data(), &cols, &rows, &order, &layout, &out, &crop, nullptr, nullptr,
                 nullptr, nullptr),
        0);
    QCOMPARE(order, paths);
    QCOMPARE(cols, 4);
    QCOMPARE(rows, 1);
    QCOMPARE(layout, int(PanoLayoutRow));
    QCOMPARE(out, engine->output);
    QVERIFY(crop.right - crop.left > 700);

    QStringList none;
    QCOMPARE(PanoStitch(engine.get(), 0, sizes.data(), &cols, &rows, &none, &layout, &out, &crop, nullptr, nullptr,
                 nullptr, nullptr),
        int(PanoBadInput));
}

void TestPanoEntry::differentSizesSideBySide()
{
    // A portrait photo, then a landscape one whose middle lines up with its
    // middle: 50 rows below its top, beyond the tenth of a side either way
    // that the searches cover around the photos' first rows.
    EngineFixture fixture;
    const SyntheticScene scene(11);
    fixture.addRawDib(QStringLiteral("portrait"), makeDib(200, 300, scene.Crop(0, 0)));
    fixture.addRawDib(QStringLiteral("landscape"), makeDib(300, 200, scene.Crop(130, 50)));
    EnginePtr engine = create(PanoLayoutRow, 0, 0, fixture.table());
    // Landscape first is the wrong way round, so the detection has to swap the two. The sizes
    // follow the order of this list and not the order of registration.
    QStringList paths { "landscape", "portrait" };
    const std::vector<PanoImageSize> sizes { { 300, 200 }, { 200, 300 } };
    QCOMPARE(PanoSetImages(engine.get(), 2, &paths, sizes.data()), 0);
    int cols = 0, rows = 0;
    QCOMPARE(PanoDetectLayout(engine.get(), &paths, &cols, &rows, true, 4, 4), 0);
    QCOMPARE(paths, (QStringList { "portrait", "landscape" }));
    Stitched s;
    s.cols = 2;
    QCOMPARE(s.Restitch(engine.get()), 0);
    // B's first pixel lies at (130, 50) of A, within a pixel at every point.
    const PanoPairList &list = engine->grid.entries[0].rightPairs;
    QVERIFY(list.count >= 3);
    // Pairs are stored in pixels of the working level; the scale brings their differences back to
    // level 0, where the crops' offsets are known.
    const int scale = PanoLevelScale(engine->workLevel);
    for (int i = 0; i < list.count; ++i) {
        const PanoPointPair &p = list.pairs[i];
        // The tolerance is one pixel of the working level. At a scale of 2, for example, x
        // differences of 64 to 66 pass, which is 128 to 132 around the true 130.
        QVERIFY2(qAbs((p.xA - p.xB) * scale - 130) <= scale && qAbs((p.yA - p.yB) * scale - 50) <= scale,
            qPrintable(QStringLiteral("pair %1: %2, %3").arg(i).arg(p.xA - p.xB).arg(p.yA - p.yB)));
    }
}

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header: its meta-object code needs to see the class and so must be compiled here,
// after it.
ZT_TEST_GUILESS_MAIN(TestPanoEntry)
#include "tst_panoentry.moc"
