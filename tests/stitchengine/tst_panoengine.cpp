/*
 * Checks the bookkeeping around a stitch: walking the entry grid, deriving pair frames and
 * outlines from placements, saving models around a fit, and releasing levels, cache files and
 * outputs. The tests build a grid with makeGrid, write the fields a stitch would have filled in,
 * call engine methods and read the fields back. Entries sit in one row-major array, while cols,
 * rows and count are set separately and can describe more or fewer cells than it holds. Tests that
 * call PanoAlloc or PanoDecode themselves declare the EngineFixture before the engine, so the
 * engine is destroyed first.
 */
#include "testmain.h"

#include "enginefixture.h"
#include "image.h"
#include "panoengine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QList<int> rectList(const RECT &r)
{
    return { r.left, r.top, r.right, r.bottom };
}

// Keeps the list's own order, so comparing the result checks the sequence of the walk as well as
// its members.
QList<QPoint> cells(const PanoCellList &list)
{
    QList<QPoint> points;
    for (int i = 0; i < list.Count(); ++i) {
        int col = 0, row = 0;
        list.At(i, &col, &row);
        points.append(QPoint(col, row));
    }
    return points;
}

// A grid of cols x rows photos named "P<index>", all valid.
void makeGrid(PanoEngine &engine, int layout, int cols, int rows)
{
    engine.grid.layout = layout;
    engine.grid.cols = cols;
    engine.grid.rows = rows;
    engine.grid.count = cols * rows;
    // Replaces the whole array: pointers from Item() and references into entries do not survive a
    // second makeGrid call.
    engine.grid.entries.clear();
    for (int i = 0; i < cols * rows; ++i)
        engine.grid.entries.emplace_back(QStringLiteral("P%1").arg(i));
}

QStringList order(const PanoEngine &engine)
{
    QStringList paths;
    for (const PanoImageEntry &entry : engine.grid.entries)
        paths.append(entry.sourcePath);
    return paths;
}

// Points of a triangle: pair k holds A point k and the B point k shifted.
QList<int> triangle(int x0, int y0, int x1, int y1, int x2, int y2)
{
    return { x0, y0, x1, y1, x2, y2 };
}

} // namespace

class TestPanoEngine : public QObject
{
    Q_OBJECT

private slots:
    void itemOutsideOrInvalid();
    void listCells_data();
    void listCells();
    void isComplete();
    void gridPairRectsAndOutlines();
    void rowAndRingPairRects();
    void modelOrderBackupAndRestore();
    void checkUserPoints_data();
    void checkUserPoints();
    void collinear_data();
    void collinear();
    void restoreGridShape();
    void trimToShape_data();
    void trimToShape();
    void clearEntriesReleasesEverything();
    void freeOutputs();
    void swapAndCopy();
};

void TestPanoEngine::itemOutsideOrInvalid()
{
    PanoEngine engine;
    QVERIFY(!engine.grid.Item(0, 0)); // no entries
    makeGrid(engine, PanoLayoutGrid, 3, 2);
    QVERIFY(engine.grid.Item(2, 1));
    QCOMPARE(engine.grid.Item(2, 1)->sourcePath, QStringLiteral("P5"));
    QVERIFY(!engine.grid.Item(-1, 0));
    // Row 0, column 3 would compute to index 3, which exists as P3 in the next row, so the column
    // has to be checked against cols and not just the index against the array.
    QVERIFY(!engine.grid.Item(3, 0));
    QVERIFY(!engine.grid.Item(0, 2));
    engine.grid.entries[4].valid = 0;
    QVERIFY(!engine.grid.Item(1, 1));
    // A shape larger than the entry array (a restitch may ask for more cells).
    engine.grid.cols = 4;
    // With cols at 4 this cell is index 1 * 4 + 3 = 7, past the six entries, although it lies
    // inside the shape.
    QVERIFY(!engine.grid.Item(3, 1));
    QVERIFY(engine.grid.Item(1, 1 - 1));
}

void TestPanoEngine::listCells_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::newRow("full 3 x 2") << 3 << 2 << QList<int> {}
                                << QList<QPoint> { QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(1, 1),
                                       QPoint(2, 1) };
    // The first gap in row-major order ends the walk.
    QTest::newRow("3 x 2 without (2, 0)") << 3 << 2 << QList<int> { 2 } << QList<QPoint> { QPoint(0, 0), QPoint(1, 0) };
    QTest::newRow("one photo") << 1 << 1 << QList<int> {} << QList<QPoint> { QPoint(0, 0) };
    // The list starts with the first valid photo of column 0 and is not in row-major order here;
    // (1, 1) is valid yet unlisted.
    QTest::newRow("column 0 starts in row 1")
        << 2 << 2 << QList<int> { 0 } << QList<QPoint> { QPoint(0, 1), QPoint(1, 0) };
    QTest::newRow("no column-0 photo") << 2 << 2 << QList<int> { 0, 2 } << QList<QPoint> {};
}

void TestPanoEngine::listCells()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(QList<int>, invalid);
    QFETCH(QList<QPoint>, expected);
    PanoEngine engine;
    makeGrid(engine, PanoLayoutGrid, cols, rows);
    for (int index : invalid)
        engine.grid.entries[std::size_t(index)].valid = 0;
    engine.grid.count = cols * rows - int(invalid.size());
    PanoCellList list;
    list.Init(cols * rows);
    engine.grid.ListCells(list);
    QCOMPARE(cells(list), expected);
    for (const QPoint &cell : expected)
        QVERIFY(list.Contains(cell.x(), cell.y()));
    list.Clear();
    QCOMPARE(list.Count(), 0);
}

void TestPanoEngine::isComplete()
{
    PanoEngine engine;
    makeGrid(engine, PanoLayoutGrid, 2, 2);
    QVERIFY(engine.grid.IsComplete());
    makeGrid(engine, PanoLayoutGrid, 3, 2);
    engine.grid.entries[2].valid = 0;
    // count matches the five valid entries, so it is the walk, reaching just (0, 0) and (1, 0),
    // that makes the grid incomplete.
    engine.grid.count = 5;
    QVERIFY(!engine.grid.IsComplete()); // ListCells stops at the gap
    // A full 2 x 2 shape still fails when the layout is a row, and so does a grid layout with a
    // single row.
    makeGrid(engine, PanoLayoutRow, 2, 2);
    QVERIFY(!engine.grid.IsComplete());
    makeGrid(engine, PanoLayoutGrid, 4, 1);
    QVERIFY(!engine.grid.IsComplete());
}

void TestPanoEngine::gridPairRectsAndOutlines()
{
    PanoEngine engine;
    makeGrid(engine, PanoLayoutGrid, 3, 2);
    // Photos 100 x 80 placed 80 apart across and 60 apart down, on a canvas
    // whose top-left corner is (-10, -5).
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            PanoImageEntry *entry = engine.grid.Item(c, r);
            entry->placement = RECT { c * 80, r * 60, c * 80 + 100, r * 60 + 80 };
            // The second value is the photo's row-major index, by which the outlines are
            // recognised below; the first equals the number of values in the list.
            entry->seam = { 4, std::uint16_t(r * 3 + c), 1, 2 };
        }
    }
    // Intersecting these two gives { 0, 60, 100, 85 }, and moving it by the canvas corner, +10 and
    // +5, gives the last expected frame { 10, 65, 110, 90 }.
    engine.grid.Item(0, 0)->downSeamRect = RECT { 0, 55, 100, 85 };
    engine.grid.Item(0, 1)->downSeamRect = RECT { 0, 60, 100, 200 };
    engine.grid.Item(0, 0)->downSeam = { 3, 99, 7 };
    engine.canvasRect = RECT { -10, -5, 260, 140 };

    RECT *rects = nullptr;
    int count = 0;
    engine.GetPairRects(&rects, &count);
    QCOMPARE(count, 6); // rows x (cols + 1) - 2
    QList<QList<int>> got;
    for (int i = 0; i < count; ++i)
        got.append(rectList(rects[i]));
    // First frame: placements { 0, 0, 100, 80 } and { 80, 0, 180, 80 } share { 80, 0, 100, 80 },
    // which becomes { 90, 5, 110, 85 } once measured from the canvas corner (-10, -5).
    const QList<QList<int>> expected {
        { 90, 5, 110, 85 }, { 170, 5, 190, 85 }, // right pairs of row 0
        { 90, 65, 110, 145 }, { 170, 65, 190, 145 }, // right pairs of row 1
        { 10, 65, 110, 85 }, // column 0, rows 0 and 1
        { 10, 65, 110, 90 }, // the down seams of column 0
    };
    QCOMPARE(got, expected);

    std::uint16_t **outlines = nullptr;
    engine.GetOutlines(&outlines, &count);
    QCOMPARE(count, 5); // rows x cols - 1
    QCOMPARE(engine.outlineCount, 5);
    // Photos 2 and 5 end their rows and have no right neighbour, so their seams are skipped. The
    // fifth outline is the down seam of photo (0, 0).
    const QList<int> seamIds { outlines[0][1], outlines[1][1], outlines[2][1], outlines[3][1] };
    QCOMPARE(seamIds, (QList<int> { 0, 1, 3, 4 }));
    QCOMPARE(int(outlines[4][1]), 99);

    // The model order that goes with this grid: 4 right models, then 3 bottom ones.
    PanoPairBackup backup;
    QVERIFY(engine.BackupPair(PanoCell { 0, 0 }, true, backup));
    QCOMPARE(int(backup.models.size()), 7);
}

void TestPanoEngine::rowAndRingPairRects()
{
    PanoEngine engine;
    makeGrid(engine, PanoLayoutRow, 4, 1);
    for (int i = 0; i < 4; ++i) {
        engine.grid.entries[std::size_t(i)].placement = RECT { i * 90, 0, i * 90 + 100, 50 };
        engine.grid.entries[std::size_t(i)].seam = { 2, std::uint16_t(i) };
    }
    engine.canvasRect = RECT { 0, 0, 370, 50 };
    RECT *rects = nullptr;
    int count = 0;
    engine.GetPairRects(&rects, &count);
    QCOMPARE(count, 3);
    QCOMPARE(rectList(rects[2]), (QList<int> { 270, 0, 280, 50 }));
    std::uint16_t **outlines = nullptr;
    engine.GetOutlines(&outlines, &count);
    QCOMPARE(count, 3);

    // A ring: the pair that reaches past the canvas's right edge has no frame
    // and loses its outline; the last frame joins the wrap piece to photo 0.
    engine.grid.layout = PanoLayoutRing;
    engine.canvasRect = RECT { 0, 0, 275, 50 };
    engine.grid.entries[3].wrapRect = RECT { -30, 0, 10, 50 };
    engine.GetPairRects(&rects, &count);
    QCOMPARE(count, 4);
    QCOMPARE(rectList(rects[0]), (QList<int> { 90, 0, 100, 50 }));
    // The frame from 270 to 280 ends past the canvas edge at 275. Its slot is zeroed, not removed,
    // so index k still belongs to the pair that starts at photo k.
    QCOMPARE(rectList(rects[2]), (QList<int> { 0, 0, 0, 0 }));
    // wrapRect { -30, 0, 10, 50 } meets photo 0's { 0, 0, 100, 50 } in { 0, 0, 10, 50 }.
    QCOMPARE(rectList(rects[3]), (QList<int> { 0, 0, 10, 50 }));
    // GetPairRects changes the entries here, so GetOutlines has to run after it to see the emptied
    // seam and report a null outline.
    QVERIFY(engine.grid.entries[2].seam.empty());
    engine.GetOutlines(&outlines, &count);
    QCOMPARE(count, 4);
    QVERIFY(!outlines[2]);
    QCOMPARE(int(outlines[3][1]), 3);
}

void TestPanoEngine::modelOrderBackupAndRestore()
{
    PanoEngine engine;
    makeGrid(engine, PanoLayoutGrid, 3, 2);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            PanoImageEntry *entry = engine.grid.Item(c, r);
            // The value names its cell: (1, 1) has right model 11 and, with 100 added, bottom
            // model 111, so the saved order can be read off the numbers.
            entry->rightModel.m[0][0] = 10 * c + r; // right models: 10c + r
            entry->bottomModel.m[0][0] = 100 + 10 * c + r;
        }
    }
    engine.grid.Item(1, 0)->rightPairs.count = 2;
    engine.grid.Item(1, 0)->rightPairs.pairs[1] = PanoPointPair { 1, 2, 3, 4 };
    engine.modelMode = PanoModelRotation;
    engine.focal = 1234.5;

    PanoPairBackup backup;
    QVERIFY(engine.BackupPair(PanoCell { 1, 0 }, true, backup));
    QList<double> models;
    for (const CMatrix3 &m : backup.models)
        models.append(m.m[0][0]);
    // Right models row by row, then bottom models column by column.
    QCOMPARE(models, (QList<double> { 0, 10, 1, 11, 100, 110, 120 }));
    QCOMPARE(backup.pairs.count, 2);
    QCOMPARE(backup.pairs.pairs[1].yB, 4);

    // A failed fit changed everything; restoring puts it back.
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.rightModel.SetZero();
        entry.bottomModel.SetZero();
    }
    engine.grid.Item(1, 0)->rightPairs.Clear();
    engine.modelMode = PanoModelRotationGivenFocal;
    engine.focal = 1.0;
    // RestorePair empties the models of the backup it is given, so the first restore works on a
    // copy and leaves the original for the second.
    PanoPairBackup keep = backup;
    engine.RestorePair(PanoCell { 1, 0 }, true, true, keep);
    QCOMPARE(engine.grid.Item(1, 0)->rightPairs.count, 2);
    QCOMPARE(engine.focal, 1234.5);
    QCOMPARE(engine.modelMode, int(PanoModelRotation));
    QCOMPARE(engine.grid.Item(1, 1)->bottomModel.m[0][0], 0.0); // keepModels: untouched
    QVERIFY(keep.models.empty());

    engine.RestorePair(PanoCell { 1, 0 }, true, false, backup);
    // Saved at index 3, after the two right models of row 0 and the first of row 1; the 120 below
    // was index 6.
    QCOMPARE(engine.grid.Item(1, 1)->rightModel.m[0][0], 11.0);
    QCOMPARE(engine.grid.Item(2, 0)->bottomModel.m[0][0], 120.0);
    QCOMPARE(engine.grid.Item(2, 1)->bottomModel.m[0][0], 0.0); // the last row has no bottom model
    QVERIFY(backup.models.empty());

    // Row and ring layouts: count - 1 and count right models; a column: bottom models.
    makeGrid(engine, PanoLayoutRow, 5, 1);
    QVERIFY(engine.BackupPair(PanoCell { 0, 0 }, true, backup));
    QCOMPARE(int(backup.models.size()), 4);
    engine.grid.layout = PanoLayoutRing;
    // backup still holds four models from the call before; a size of 5 and not 9 shows that they
    // are replaced.
    QVERIFY(engine.BackupPair(PanoCell { 0, 0 }, true, backup));
    QCOMPARE(int(backup.models.size()), 5);
    makeGrid(engine, PanoLayoutColumn, 1, 3);
    engine.grid.entries[1].bottomModel.m[2][2] = 7.0;
    // false selects the bottom pair of the cell. Three photos in a column have two joints, and
    // entries[1] owns the second.
    QVERIFY(engine.BackupPair(PanoCell { 0, 1 }, false, backup));
    QCOMPARE(int(backup.models.size()), 2);
    QCOMPARE(backup.models[1].m[2][2], 7.0);
}

void TestPanoEngine::checkUserPoints_data()
{
    QTest::addColumn<QList<int>>("a");
    QTest::addColumn<QList<int>>("b");
    QTest::addColumn<bool>("rejected");
    // Sides are 1000, 500 and about 1118 long. A common shift keeps these lengths, which is why
    // the first row passes.
    const QList<int> a = triangle(0, 0, 1000, 0, 0, 500);
    QTest::newRow("same triangle, shifted") << a << triangle(40, -30, 1040, -30, 40, 470) << false;
    // Side 0-1 300 pixels longer; the other sides change by less.
    QTest::newRow("one side +300") << a << triangle(0, 0, 1300, 0, 0, 500) << false;
    // The limit is inclusive at 300 and applies to shrinking too: in the next row side 0-2 goes
    // from 500 to 199.
    QTest::newRow("one side +301") << a << triangle(0, 0, 1301, 0, 0, 500) << true;
    QTest::newRow("side 0-2 -301") << a << triangle(0, 0, 1000, 0, 0, 199) << true;
}

void TestPanoEngine::checkUserPoints()
{
    QFETCH(QList<int>, a);
    QFETCH(QList<int>, b);
    QFETCH(bool, rejected);
    PanoPointPair points[3];
    for (int k = 0; k < 3; ++k)
        points[k] = PanoPointPair { a[2 * k], a[2 * k + 1], b[2 * k], b[2 * k + 1] };
    // The return value means rejected: true is the bad case.
    QCOMPARE(PanoEngine::CheckUserPoints(points), rejected);
}

void TestPanoEngine::collinear_data()
{
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<bool>("collinear");
    QTest::newRow("on a line") << QList<int> { 0, 0, 10, 0, 20, 0 } << true;
    // 10 + 2 + 10.198 - 2 x 10.198 = 1.8
    QTest::newRow("two pixels off") << QList<int> { 0, 0, 10, 0, 10, 2 } << false;
    // 10 + 1 + 10.050 - 2 x 10.050 = 0.95: within the one-pixel tolerance.
    QTest::newRow("one pixel off a short side") << QList<int> { 0, 0, 10, 0, 10, 1 } << true;
    // Sides of about 100.005 twice and 200 leave 0.01: the measure is the detour in length, so a
    // bend of one pixel hardly counts on long sides.
    QTest::newRow("nearly in line") << QList<int> { 0, 0, 100, 1, 200, 0 } << true;
    QTest::newRow("repeated point") << QList<int> { 5, 5, 5, 5, 9, 2 } << true;
}

void TestPanoEngine::collinear()
{
    QFETCH(QList<int>, points);
    QFETCH(bool, collinear);
    QCOMPARE(PanoPointsCollinear(
                 POINT { points[0], points[1] }, POINT { points[2], points[3] }, POINT { points[4], points[5] }),
        collinear);
}

void TestPanoEngine::restoreGridShape()
{
    EngineFixture fixture;
    PanoEngine engine;
    makeGrid(engine, PanoLayoutRow, 5, 1);
    for (int i = 0; i < 5; ++i) {
        engine.grid.entries[std::size_t(i)].levels = { nullptr, PanoAlloc(16) };
        engine.grid.entries[std::size_t(i)].layoutCol = i;
    }
    // Must be taken before the rotation, since it is the order that RestoreGridShape is asked to
    // bring back.
    const QStringList paths = order(engine);
    // Duplicate removal took P1 out of the row and put it behind the strip.
    std::rotate(engine.grid.entries.begin() + 1, engine.grid.entries.begin() + 2, engine.grid.entries.end());
    engine.grid.cols = 4;
    engine.grid.count = 4;
    engine.grid.entries[4].distinct = 0;
    engine.grid.entries[0].distinct = 0;
    QCOMPARE(order(engine), (QStringList { "P0", "P2", "P3", "P4", "P1" }));
    const PanoDibHandle p1Level = engine.grid.entries[4].levels[1];

    engine.RestoreGridShape(5, 1, paths);
    QCOMPARE(order(engine), paths);
    QCOMPARE(engine.grid.cols, 5);
    QCOMPARE(engine.grid.count, 5);
    for (const PanoImageEntry &entry : engine.grid.entries)
        QCOMPARE(int(entry.distinct), 1);
    QCOMPARE(engine.grid.entries[1].levels[1], p1Level); // levels travel with their photo
    QCOMPARE(engine.grid.entries[1].layoutCol, 1);

    // Without the old order only the shape and the flags come back.
    engine.grid.entries[2].distinct = 0;
    engine.RestoreGridShape(5, 1, QStringList());
    QCOMPARE(order(engine), paths);
    QCOMPARE(int(engine.grid.entries[2].distinct), 1);
}

void TestPanoEngine::trimToShape_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("trimmed");
    QTest::newRow("row") << int(PanoLayoutRow) << true;
    QTest::newRow("360 row") << int(PanoLayoutRing) << true;
    QTest::newRow("column") << int(PanoLayoutColumn) << true;
    QTest::newRow("grid: nothing") << int(PanoLayoutGrid) << false;
}

void TestPanoEngine::trimToShape()
{
    QFETCH(int, layout);
    QFETCH(bool, trimmed);
    EngineFixture fixture;
    QTemporaryDir dir;
    PanoEngine engine;
    engine.cache.folder = dir.path();
    const bool column = layout == PanoLayoutColumn;
    makeGrid(engine, layout, column ? 1 : 4, column ? 4 : 1);
    for (PanoImageEntry &entry : engine.grid.entries) {
        // Level 0 is null and two blocks are real, hence exactly two free calls when one entry is
        // dropped.
        entry.levels = { nullptr, PanoAlloc(32), PanoAlloc(8) };
        entry.imageFile = engine.cache.NewIndex();
    }
    // The strip lost one photo; its entry sits behind the strip.
    (column ? engine.grid.rows : engine.grid.cols) = 3;
    engine.grid.count = 3;
    // Read before the trim, because a dropped entry has its imageFile set to -1 and the file could
    // no longer be looked up.
    const int lastFile = engine.grid.entries[3].imageFile;
    // Takes the old shape; for a row, ring or column, the shape now in the grid then leaves index
    // 3 as the entry to release. The entry itself stays in the array, without its levels and file.
    engine.TrimToShape(column ? 1 : 4, column ? 4 : 1);

    const PanoImageEntry &dropped = engine.grid.entries[3];
    QCOMPARE(dropped.levels.empty(), trimmed);
    QCOMPARE(dropped.imageFile == -1, trimmed);
    QCOMPARE(QFile::exists(engine.cache.FilePath(lastFile)), !trimmed);
    QCOMPARE(fixture.freeCalls, trimmed ? 2 : 0);
    QCOMPARE(engine.grid.entries[2].levels.size(), std::size_t(3)); // inside the shape: kept
    QVERIFY(QFile::exists(engine.cache.FilePath(engine.grid.entries[2].imageFile)));
}

void TestPanoEngine::clearEntriesReleasesEverything()
{
    EngineFixture fixture;
    fixture.addPhoto(QStringLiteral("P0"), 8, 8);
    QTemporaryDir dir;
    {
        // The inner scope destroys the engine before the last check, so a second release in its
        // destructor would be counted too.
        PanoEngine engine;
        engine.cache.folder = dir.path();
        makeGrid(engine, PanoLayoutRow, 3, 1);
        engine.coarseLevel = 2;
        engine.workLevel = 2;
        PanoImageEntry &first = engine.grid.entries[0];
        // Level 0 fetched again and never released, level 1 from a build that
        // failed later: both below the working level, neither may leak.
        first.levels = { nullptr, PanoAlloc(64), PanoAlloc(16) };
        // This level comes from the decode slot and has to go back through the release slot, so it
        // shows up in decodedLive and not among the three freed blocks.
        QCOMPARE(PanoDecode(QStringLiteral("P0"), &first.levels[0]), 0);
        first.seam = { 2, 0 };
        first.downSeam = { 2, 0 };
        first.seamFile = engine.cache.NewIndex();
        engine.grid.entries[2].levels = { nullptr, nullptr, PanoAlloc(16) };
        std::uint16_t **outlines = nullptr;
        int count = 0;
        engine.GetOutlines(&outlines, &count);

        engine.ClearEntries();
        QVERIFY(engine.grid.entries.empty());
        QCOMPARE(engine.grid.count, 0);
        QCOMPARE(engine.grid.cols, 3);
        QCOMPARE(engine.outlineCount, 0);
        QCOMPARE(fixture.liveAllocations(), 0);
        QCOMPARE(fixture.decodedLive, 0);
        QVERIFY(QDir(dir.path()).isEmpty());
    }
    QCOMPARE(fixture.freeCalls, 3);
}

void TestPanoEngine::freeOutputs()
{
    EngineFixture fixture;
    QTemporaryDir dir;
    PanoEngine engine;
    engine.cache.folder = dir.path();
    makeGrid(engine, PanoLayoutRow, 2, 1);
    // Detach() hands the block over to the engine's field, so the temporary image frees nothing
    // when it dies and the two free calls below are the engine's.
    engine.output = CImage(10, 10, 24).Detach();
    engine.keptCanvas = CImage(10, 10, 24).Detach();
    engine.grid.entries[1].wrapImageFile = engine.cache.NewIndex();
    engine.FreeOutputs();
    QVERIFY(!engine.output && !engine.keptCanvas);
    QCOMPARE(fixture.freeCalls, 2);
    QCOMPARE(engine.grid.entries[1].wrapImageFile, -1);
    QVERIFY(QDir(dir.path()).isEmpty());
    engine.FreeOutputs(); // nothing twice
    QCOMPARE(fixture.freeCalls, 2);
}

void TestPanoEngine::swapAndCopy()
{
    PanoImageEntry a(QStringLiteral("a")), b(QStringLiteral("b"));
    a.width = 10;
    // A made-up handle is enough because it is just moved and compared; nothing may lock or free
    // it.
    a.levels = { reinterpret_cast<PanoDibHandle>(0x10) };
    a.rightPairs.count = 3;
    a.rightCandidates.resize(2);
    a.rightCandidateCount = 2;
    a.downCandidates.resize(1);
    a.layoutCol = 4;
    b.width = 20;

    // Swap() exchanges the photo's own data, while the right pairs and candidates remain with the
    // position in the grid.
    a.Swap(b);
    QCOMPARE(a.sourcePath, QStringLiteral("b"));
    QCOMPARE(a.width, 20);
    QCOMPARE(b.levels.size(), std::size_t(1));
    QCOMPARE(a.rightPairs.count, 3); // pair data stays in place
    QCOMPARE(a.rightCandidateCount, 2);

    a.SwapAll(b);
    QCOMPARE(a.sourcePath, QStringLiteral("a"));
    QCOMPARE(b.rightCandidateCount, 2);
    QCOMPARE(b.layoutCol, 4);
    QCOMPARE(a.downCandidates.size(), std::size_t(1)); // down candidates stay
    QCOMPARE(b.downCandidates.size(), std::size_t(0));

    PanoImageEntry c;
    QCOMPARE(int(c.valid), 0);
    QCOMPARE(c.imageFile, -1);
    c.CopyFrom(a);
    QCOMPARE(c.sourcePath, QStringLiteral("a"));
    // Still 3 after both swaps, so the point pairs stayed with a even in SwapAll(), which did move
    // the right candidates.
    QCOMPARE(c.rightPairs.count, 3);
    QCOMPARE(c.levels, a.levels); // handles are shared, not duplicated
    // a still holds the same handle, so Clear() must forget it without releasing it.
    c.Clear();
    QVERIFY(c.levels.empty());
    QVERIFY(c.sourcePath.isEmpty());
}

ZT_TEST_GUILESS_MAIN(TestPanoEngine)
#include "tst_panoengine.moc"
