/*
 * Tests the bookkeeping around a panorama render: spans addressed by canvas coordinates, work
 * files set aside and then dropped or put back, a finished canvas published as the output, and
 * entry values backed up and restored. The file tests share one pattern: tag the grid's entries
 * with recognisable values, let CStitchBlend take them over, write other values as a render would,
 * then check which set survived on disk and in the entries. Saving has to come before the new
 * values are written, because the saved copy is the sole record of the old file numbers.
 */
#include "testmain.h"

#include "enginefixture.h"
#include "panoengine.h"
#include "stitchblend.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

#include <new>

namespace {

// Gives every work file of the entry a fresh file, and the entry seams and
// rectangles marked with tag.
void giveWork(PanoEngine &engine, PanoImageEntry &entry, int tag)
{
    // WorkFiles() hands out pointers into the entry, so writing through them changes the entry
    // itself. The previous number is overwritten without deleting its file, which is why a caller
    // must save or note the old numbers first.
    for (std::int32_t *number : entry.WorkFiles())
        *number = engine.cache.NewIndex();
    // Each value is derived from tag so that a mix-up shows: tag 200 gives seam 200, 1, 2,
    // downSeam 201 and a placement from 200 to 210.
    entry.seam = { std::uint16_t(tag), 1, 2 };
    entry.downSeam = { std::uint16_t(tag + 1) };
    entry.placement = RECT { tag, 0, tag + 10, 10 };
    entry.downSeamRect = RECT { 0, tag, 5, tag + 5 };
    entry.wrapRect = RECT { tag, tag, tag + 1, tag + 1 };
}

// Copies the numbers by value, in WorkFiles() order, so the list still names the old files after
// the entry has been reset or given new ones.
QList<int> numbers(PanoImageEntry &entry)
{
    QList<int> list;
    for (std::int32_t *number : entry.WorkFiles())
        list.append(*number);
    return list;
}

// With exist false this demands that every file is gone, which is stricter than negating the call
// with true: a half-deleted set fails both ways. An empty list passes either way.
bool allExist(const PanoEngine &engine, const QList<int> &files, bool exist)
{
    for (int n : files)
        if (QFileInfo::exists(engine.cache.FilePath(n)) != exist)
            return false;
    return true;
}

} // namespace

// The class has no fields, so the tests share no state through it. Qt Test runs a slot ending in
// _data to supply the rows for the slot of the same name without that ending.
class TestStitchBlend : public QObject
{
    Q_OBJECT

private slots:
    void placementSpans();
    void workFilesAroundARender_data();
    void workFilesAroundARender();
    void savedWorkGuard_data();
    void savedWorkGuard();
    void publish_data();
    void publish();
    void backupAndRestore_data();
    void backupAndRestore();
};

void TestStitchBlend::placementSpans()
{
    CImagePlacement placement;
    placement.rect = RECT { 10, -5, 14, 3 };
    placement.Alloc();
    // Right and bottom are exclusive: 3 - (-5) = 8 rows and 14 - 10 = 4 columns.
    QCOMPARE(placement.rowSpans.size(), std::size_t(8));
    QCOMPARE(placement.colSpans.size(), std::size_t(4));
    QCOMPARE(placement.colAngles.size(), std::size_t(4));
    // Indexed by canvas coordinates; untouched spans are empty.
    QCOMPARE(placement.RowSpan(-5).min, INT_MAX);
    QCOMPARE(placement.RowSpan(2).max, INT_MIN + 1);
    QVERIFY(placement.ColSpan(13).IsEmpty());
    // Column 13 is index 13 - 10 = 3, the last of the four, so the write must show up in
    // colSpans.back().
    placement.ColSpan(13) = PanoSpan { -5, 2 };
    QVERIFY(!placement.colSpans.back().IsEmpty());
    placement.ResetSpans();
    QVERIFY(placement.colSpans.back().IsEmpty());

    // Right lies before left, giving a width of 9 - 10 = -1 with a valid height of 5. Alloc has to
    // throw rather than treat the negative width as a huge size.
    placement.rect = RECT { 10, 0, 9, 5 };
    QVERIFY_THROWS_EXCEPTION(std::bad_array_new_length, placement.Alloc());
}

void TestStitchBlend::workFilesAroundARender_data()
{
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("render succeeds") << true;
    QTest::newRow("render fails") << false;
}

void TestStitchBlend::workFilesAroundARender()
{
    QFETCH(bool, succeeds);
    EngineFixture fixture;
    // Declared before the engine, so the engine is destroyed while the folder still exists.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PanoEngine engine;
    // Set before the first NewIndex(), so that the test's files are made in the temporary folder.
    engine.cache.folder = dir.path();
    makeStripRecords(engine, PanoLayoutRow, 3, 640, 480);
    engine.grid.entries[1].valid = 0; // an empty cell is left alone
    PanoImageEntry &first = engine.grid.entries[0], &last = engine.grid.entries[2];
    giveWork(engine, first, 100);
    giveWork(engine, last, 200);
    // Taken before SaveWorkFiles, which resets the entries' numbers to -1 and moves the old ones
    // into saved.
    const QList<int> oldFiles = numbers(first) + numbers(last);

    CStitchBlend blend(&engine, 0);
    std::vector<SavedEntryWork> saved;
    QCOMPARE(blend.SaveWorkFiles(saved), 0);
    // All ten numbers read -1 after saving, while the files they named stay on disk until the
    // saved set is discarded or restored.
    QCOMPARE(numbers(first), QList<int>(10, -1));
    QVERIFY(first.seam.empty() && first.downSeam.empty());
    QCOMPARE(first.placement.left, 100); // the rectangles stay for the render
    QCOMPARE(last.wrapRect.top, 200);
    QVERIFY(allExist(engine, oldFiles, true));

    // The render writes its own files and seams, and trims a footprint.
    giveWork(engine, first, 300);
    giveWork(engine, last, 400);
    const QList<int> newFiles = numbers(first) + numbers(last);

    if (succeeds) {
        // Success deletes just the saved files; the entries keep what the render wrote.
        blend.DiscardSavedWorkFiles(saved);
        QVERIFY(allExist(engine, oldFiles, false));
        QVERIFY(allExist(engine, newFiles, true));
        QCOMPARE(first.seam.front(), std::uint16_t(300));
        QCOMPARE(last.placement.left, 400);
    } else {
        // Failure deletes the new files and puts back numbers, seams and rectangles together, so
        // no entry is left pointing at a deleted file.
        blend.RestoreWorkFiles(saved);
        QVERIFY(allExist(engine, newFiles, false));
        QVERIFY(allExist(engine, oldFiles, true));
        QCOMPARE(numbers(first) + numbers(last), oldFiles);
        QCOMPARE(first.seam, (std::vector<std::uint16_t> { 100, 1, 2 }));
        // The downSeam mark is tag + 1, hence 201 for the entry tagged 200.
        QCOMPARE(last.downSeam, (std::vector<std::uint16_t> { 201 }));
        QCOMPARE(first.placement.left, 100);
        QCOMPARE(last.downSeamRect.top, 200);
        QCOMPARE(last.wrapRect.left, 200);
    }
}

void TestStitchBlend::savedWorkGuard_data()
{
    QTest::addColumn<bool>("commit");
    QTest::newRow("committed") << true;
    QTest::newRow("left without commit") << false;
}

void TestStitchBlend::savedWorkGuard()
{
    // The render's guard: committed, the new files stay and the saved ones
    // go; otherwise leaving its scope puts the saved files back, whatever
    // way the render ends.
    QFETCH(bool, commit);
    EngineFixture fixture;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PanoEngine engine;
    engine.cache.folder = dir.path();
    makeStripRecords(engine, PanoLayoutRow, 2, 640, 480);
    PanoImageEntry &entry = engine.grid.entries[1];
    giveWork(engine, entry, 100);
    const QList<int> oldFiles = numbers(entry);
    QList<int> newFiles;
    {
        CStitchBlend blend(&engine, 0);
        // The constructor does the saving, as the -1 numbers below show. The guard is declared
        // after blend and so destroyed before it, which keeps blend alive for a restore on leaving
        // the scope.
        PanoSavedWork saved(blend);
        QCOMPARE(numbers(entry), QList<int>(10, -1));
        giveWork(engine, entry, 300);
        // Noted inside the scope, because without a commit the entry holds the old numbers again
        // once the guard is gone.
        newFiles = numbers(entry);
        if (commit) {
            saved.Commit();
            saved.Commit(); // once is enough
        }
    }
    QVERIFY(allExist(engine, commit ? newFiles : oldFiles, true));
    QVERIFY(allExist(engine, commit ? oldFiles : newFiles, false));
    QCOMPARE(numbers(entry), commit ? newFiles : oldFiles);
    QCOMPARE(entry.seam.front(), std::uint16_t(commit ? 300 : 100));
    QCOMPARE(entry.placement.left, commit ? 300 : 100);
}

void TestStitchBlend::publish_data()
{
    QTest::addColumn<bool>("rowsRenderer");
    QTest::newRow("planar") << false;
    QTest::newRow("rows and grids") << true;
}

void TestStitchBlend::publish()
{
    // A finished canvas becomes the engine's output in place of the old one,
    // cropped to what is covered; the planar render needs no level any more,
    // the others keep the working and the coarsest level.
    QFETCH(bool, rowsRenderer);
    EngineFixture fixture;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PanoEngine engine;
    engine.cache.folder = dir.path();
    makeStripRecords(engine, PanoLayoutRow, 2, 640, 480);
    engine.workLevel = 1;
    engine.coarseLevel = 3;
    // Slot 0 stays null and slots 1 to 3 each own a block, so each level Publish frees lowers the
    // live count by one.
    for (PanoImageEntry &entry : engine.grid.entries)
        entry.levels = { nullptr, PanoAlloc(16), PanoAlloc(16), PanoAlloc(16) };
    engine.output = PanoAlloc(16);
    PanoImageEntry &first = engine.grid.entries[0];
    first.imageFile = engine.cache.NewIndex();
    const int oldFile = first.imageFile;

    CStitchBlend blend(&engine, 1);
    // Built after imageFile is set, so the old file belongs to the saved set that a commit
    // deletes.
    PanoSavedWork saved(blend);
    auto canvas = std::make_unique<CImage>();
    CMask mask;
    bool locked = false;
    QCOMPARE(blend.CreateCanvas(canvas, mask, RECT { 0, 0, 40, 30 }, locked), 0);
    // Covers rows 3 to 27 and columns 2 to 36, which as a rectangle with exclusive ends is { 2, 3,
    // 37, 28 }.
    for (int y = 3; y < 28; ++y)
        for (int x = 2; x < 37; ++x)
            mask.SetBit(y, x, true);
    // Read before the canvas is moved away. The output must be this very handle, not a copy.
    const PanoDibHandle made = canvas->Handle();
    // Counted once the canvas exists, so its block is in both counts and the difference is purely
    // what Publish frees: 6 + 1 = 7 blocks for planar, 2 + 1 = 3 for rows.
    const int blocks = fixture.liveAllocations();
    blend.Publish(std::move(canvas), std::move(mask), rowsRenderer ? &saved : nullptr);

    QCOMPARE(engine.output, made);
    const RECT covered { 2, 3, 37, 28 };
    QVERIFY(EqualRect(&engine.cropRect, &covered));
    QCOMPARE(fixture.reports.back(), 100u);
    // Levels 2 (both renderers) and 1 and 3 (planar) of both photos, and the old output.
    QCOMPARE(fixture.liveAllocations(), blocks - (rowsRenderer ? 2 : 6) - 1);
    QCOMPARE(first.levels[1] != nullptr, rowsRenderer);
    QVERIFY(!first.levels[2]);
    QCOMPARE(first.levels[3] != nullptr, rowsRenderer);
    // Passing the guard lets Publish commit it, which deletes the old file. The planar case passes
    // null, and the file is still there because the guard has not yet left its scope.
    QCOMPARE(QFileInfo::exists(engine.cache.FilePath(oldFile)), !rowsRenderer);
}

void TestStitchBlend::backupAndRestore_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("colourPass");
    // A ring keeps its colours: the silent pass succeeds and makes every
    // table the identity.
    QTest::newRow("ring: the pass succeeds") << int(PanoLayoutRing) << 0;
    // A row whose pair has no overlap rectangle: the pass fails.
    QTest::newRow("row: a pair without overlap") << int(PanoLayoutRow) << -4;
}

void TestStitchBlend::backupAndRestore()
{
    QFETCH(int, layout);
    QFETCH(int, colourPass);
    EngineFixture fixture;
    PanoEngine engine;
    makeStripRecords(engine, PanoLayoutRow, 3, 640, 480);
    // The records are built as a row in both cases; changing the layout afterwards is what selects
    // the colour pass's outcome.
    engine.grid.layout = layout;
    engine.workLevel = 0;
    for (int i = 0; i < 3; ++i) {
        PanoImageEntry &entry = engine.grid.entries[std::size_t(i)];
        // Not a rotation, just distinct values per entry and cell: entry 0 has 2.1 at row 2,
        // column 0.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                entry.camera.m[r][c] = 0.1 * (i + 1) + r - c;
        entry.placement = RECT { i, 2 * i, 100 + i, 80 };
        entry.brightnessOffset = 3 - i;
        entry.rightBrightnessDiff = 7 * i;
        entry.bottomBrightnessDiff = -i;
        for (int v = 0; v < 256; ++v) {
            entry.lutBlue[v] = std::uint8_t(255 - v);
            entry.lutGreen[v] = std::uint8_t(v / 2 + i);
            entry.lutRed[v] = std::uint8_t(v ^ i);
        }
    }
    engine.blendRect = RECT { -4, -3, 500, 200 };
    engine.canvasRect = RECT { 1, 2, 3, 4 };
    // A copy of the entries taken before BackupPairs, since its colour pass may rewrite the
    // tables.
    const std::vector<PanoImageEntry> before = engine.grid.entries;

    CStitchBlend blend(&engine, 0);
    std::vector<EntryRenderBackup> backup;
    RECT blendRect {}, canvasRect {};
    // The return value is the colour pass's code. The backup is filled even when that is -4, as
    // the restore below relies on it in both cases.
    QCOMPARE(blend.BackupPairs(backup, blendRect, canvasRect), colourPass);
    QVERIFY(EqualRect(&blendRect, &engine.blendRect) && EqualRect(&canvasRect, &engine.canvasRect));
    const PanoImageEntry &first = engine.grid.entries[0];
    if (colourPass == 0) {
        // The test had set this value to 255 - 10 = 245, so 10 proves the identity table was
        // written.
        QCOMPARE(first.lutBlue[10], std::uint8_t(10)); // rebuilt by the pass
    } else {
        // Every table as it was, the rest untouched too.
        for (std::size_t i = 0; i < 3; ++i)
            QVERIFY(std::memcmp(engine.grid.entries[i].lutBlue, before[i].lutBlue, 3 * 256) == 0);
    }

    // The blend overwrites everything; the restore puts it back byte for byte.
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.camera.SetIdentity();
        entry.placement = RECT {};
        // 99 differs from each value set above, so a field that RestorePairs missed would be
        // noticed.
        entry.brightnessOffset = entry.rightBrightnessDiff = entry.bottomBrightnessDiff = 99;
        std::memset(entry.lutBlue, 1, 256);
        std::memset(entry.lutGreen, 2, 256);
        std::memset(entry.lutRed, 3, 256);
    }
    engine.blendRect = engine.canvasRect = RECT { 9, 9, 9, 9 };
    blend.RestorePairs(backup, blendRect, canvasRect);
    for (std::size_t i = 0; i < 3; ++i) {
        const PanoImageEntry &entry = engine.grid.entries[i], &old = before[i];
        // Compared as bytes, because the restored matrix has to be exact, with no rounding
        // tolerance.
        QVERIFY(std::memcmp(&entry.camera, &old.camera, sizeof entry.camera) == 0);
        QVERIFY(std::memcmp(&entry.placement, &old.placement, sizeof entry.placement) == 0);
        QCOMPARE(entry.brightnessOffset, old.brightnessOffset);
        QCOMPARE(entry.rightBrightnessDiff, old.rightBrightnessDiff);
        QCOMPARE(entry.bottomBrightnessDiff, old.bottomBrightnessDiff);
        // In the ring case this also shows that the backup holds the tables from before the colour
        // pass: lutBlue[10] must be 245 again, not the pass's 10.
        QVERIFY(std::memcmp(entry.lutBlue, old.lutBlue, 256) == 0);
        QVERIFY(std::memcmp(entry.lutGreen, old.lutGreen, 256) == 0);
        QVERIFY(std::memcmp(entry.lutRed, old.lutRed, 256) == 0);
    }
    QCOMPARE(engine.blendRect.left, -4);
    QCOMPARE(engine.canvasRect.bottom, 4);
}

// The moc file is included after this because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same translation unit.
ZT_TEST_GUILESS_MAIN(TestStitchBlend)
#include "tst_stitchblend.moc"
