#include "testmain.h"

#include "detectarrangement.h"
#include "enginefixture.h"
#include "image.h"
#include "layoutdetector.h"
#include "panoengine.h"
#include "rand15.h"
#include "texturefixture.h"

#include <cstring>

namespace {

// A packed 24-bit DIB whose stored row y is row y of the picture.
QByteArray dibOf(const TexturePicture &picture)
{
    return makeDib(picture.width, picture.height,
        [&picture](int x, int y, std::uint8_t bgr[3]) { std::memcpy(bgr, picture.at(x, y), 3); });
}

// Photos "P0", "P1" ... cut from one scene at known places, handed to an
// engine in some order and given their level pyramids.
class Photos
{
public:
    // The photo named P<k> shows the scene from origins[k]; inputOrder lists
    // the photos in the order the engine receives them.
    Photos(const TexturePicture &scene, const QList<QPoint> &origins, QSize size, const QList<int> &inputOrder,
        int levelOption = 0)
    {
        for (int k = 0; k < origins.size(); ++k)
            fixture.addRawDib(
                name(k), dibOf(cropTexture(scene, origins[k].x(), origins[k].y(), size.width(), size.height())));
        engine.levelOption = levelOption;
        engine.grid.layout = PanoLayoutRow;
        engine.grid.cols = int(inputOrder.size());
        engine.grid.rows = 1;
        engine.grid.count = int(inputOrder.size());
        std::vector<PanoImageSize> sizes;
        for (int k : inputOrder) {
            engine.grid.entries.emplace_back(name(k));
            sizes.push_back(PanoImageSize { size.width(), size.height() });
        }
        PanoChooseLevels(&engine, int(sizes.size()), sizes.data());
        built = engine.grid.PrepareLevels(1, &engine) == PanoOk;
        fixture.reports.clear();
    }

    static QString name(int k) { return QStringLiteral("P%1").arg(k); }

    // The photos in the entries' order.
    QStringList order() const
    {
        QStringList names;
        for (const PanoImageEntry &entry : engine.grid.entries)
            names.append(entry.sourcePath);
        return names;
    }

    EngineFixture fixture;
    PanoEngine engine;
    bool built = false;
};

// Entries P0 .. P<count - 1> without pictures, in a grid of cols x rows.
void namedEntries(PanoEngine &engine, int count, int layout, int cols, int rows)
{
    engine.grid.layout = layout;
    engine.grid.cols = cols;
    engine.grid.rows = rows;
    engine.grid.count = count;
    for (int k = 0; k < count; ++k)
        engine.grid.entries.emplace_back(Photos::name(k));
}

QStringList names(const QList<int> &photos)
{
    QStringList list;
    for (int k : photos)
        list.append(Photos::name(k));
    return list;
}

QList<int> range(int n)
{
    QList<int> list;
    for (int k = 0; k < n; ++k)
        list.append(k);
    return list;
}

QList<int> shuffled(int n, std::uint32_t seed)
{
    QList<int> list = range(n);
    zt::Rand15 random(seed);
    for (int i = n - 1; i > 0; --i)
        list.swapItemsAt(i, random.next() % (i + 1));
    return list;
}

// True when the names follow each other around the ring of n photos,
// starting anywhere.
bool cyclicOrder(const QStringList &order, int n)
{
    if (order.size() != n)
        return false;
    const int start = order.front().mid(1).toInt();
    for (int i = 0; i < n; ++i)
        if (order[i] != Photos::name((start + i) % n))
            return false;
    return true;
}

const TexturePicture &wideScene()
{
    static const TexturePicture scene = makeTexture(1100, 600, 21);
    return scene;
}

// Views of a full turn: the scene repeats every 1200 columns.
const TexturePicture &turnScene()
{
    static const TexturePicture scene = makeTexture(1200, 160, 23, true);
    return scene;
}

const QSize photoSize(200, 150);

QList<QPoint> rowOrigins(int n, int step)
{
    QList<QPoint> origins;
    for (int k = 0; k < n; ++k)
        origins.append(QPoint(k * step, 4));
    return origins;
}

// Fills every entry's candidate lists as the grid trial of a detection would
// leave them: costs[a][b] is the cost of b to the right of a (-1: leave b out).
void installCandidates(PanoEngine &engine, const QList<QList<double>> &costs)
{
    const int n = int(costs.size());
    for (int a = 0; a < n; ++a) {
        PanoImageEntry &entry = engine.grid.entries[std::size_t(a)];
        entry.rightCandidates.clear();
        for (int b = 0; b < n; ++b)
            if (b != a && costs[a][b] >= 0)
                entry.rightCandidates.push_back(PanoNeighbourCandidate { b, 0, 30, 0, costs[a][b] });
        entry.rightCandidateCount = std::int32_t(entry.rightCandidates.size());
    }
}

} // namespace

class TestArrangement : public QObject
{
    Q_OBJECT

private slots:
    void bestShiftFindsTheOverlap_data();
    void bestShiftFindsTheOverlap();
    void rowGivenOutOfOrder();
    void ringHasNoStart();
    void chainEnds_data();
    void chainEnds();
    void tiesEndAtTheExpansionLimit();
    void gridShapesWithinLimits_data();
    void gridShapesWithinLimits();
    void gridWithoutAShapeForEveryPhoto_data();
    void gridWithoutAShapeForEveryPhoto();
    void applyOrderRefusesCellsThatAreNoPermutation();
    void missingLevelImage();
    void siftLevel_data();
    void siftLevel();
    void confirmLink_data();
    void confirmLink();
    void chooseTrial_data();
    void chooseTrial();
    void shuffledSetsComeBackInOrder_data();
    void shuffledSetsComeBackInOrder();
    void ringTestOnlyAboveEightPhotos_data();
    void ringTestOnlyAboveEightPhotos();
    void progressRanges_data();
    void progressRanges();
    void cancelled();
    void noTrialFindsAnArrangement();
    void identicalFlatPhotosEndTheSearch();
};

void TestArrangement::bestShiftFindsTheOverlap_data()
{
    QTest::addColumn<QPoint>("originB"); // where B is cut, A is cut at (40, 30)
    QTest::addColumn<bool>("down");
    QTest::addColumn<QPoint>("shift");
    QTest::newRow("to the right") << QPoint(70, 33) << false << QPoint(30, 3);
    QTest::newRow("to the right, higher") << QPoint(61, 28) << false << QPoint(21, -2);
    QTest::newRow("below") << QPoint(37, 62) << true << QPoint(-3, 32);
}

void TestArrangement::bestShiftFindsTheOverlap()
{
    QFETCH(QPoint, originB);
    QFETCH(bool, down);
    QFETCH(QPoint, shift);
    EngineFixture fixture;
    const TexturePicture scene = makeTexture(200, 150, 3);
    CImage a, b;
    const QByteArray dibA = dibOf(cropTexture(scene, 40, 30, 60, 45));
    const QByteArray dibB = dibOf(cropTexture(scene, originB.x(), originB.y(), 60, 45));
    QVERIFY(a.Attach(const_cast<char *>(dibA.data())) == 0 && a.Lock() == 0);
    QVERIFY(b.Attach(const_cast<char *>(dibB.data())) == 0 && b.Lock() == 0);
    const PanoShiftImage shiftA(a), shiftB(b);
    const PanoShiftRange range = down ? CLayoutDetector::DownRange(60, 45) : CLayoutDetector::RightRange(60, 45, false);
    const PanoShift best = CLayoutDetector::BestShift(shiftA, shiftB, range);
    QCOMPARE(QPoint(best.dx, best.dy), shift);
    QCOMPARE(best.cost, 0.0);

    // A brighter B costs the same: the mean brightness offset is removed.
    TexturePicture brighter = cropTexture(scene, originB.x(), originB.y(), 60, 45);
    for (std::uint8_t &v : brighter.pixels)
        v = std::uint8_t(std::min(255, v + 20));
    const QByteArray dibBright = dibOf(brighter);
    CImage c;
    QVERIFY(c.Attach(const_cast<char *>(dibBright.data())) == 0 && c.Lock() == 0);
    const PanoShift again = CLayoutDetector::BestShift(shiftA, PanoShiftImage(c), range);
    QCOMPARE(QPoint(again.dx, again.dy), shift);
    QVERIFY2(again.cost < 16.0, qPrintable(QString::number(again.cost)));

    // Photos too small for an overlap of more than 2 x 2 pixels: no shift at all.
    CImage tiny(2, 2, 24);
    QVERIFY(tiny.Lock() == 0);
    const PanoShift none = CLayoutDetector::BestShift(PanoShiftImage(tiny), PanoShiftImage(tiny), range);
    QCOMPARE(none.cost, std::numeric_limits<double>::max());
    // Flat photos: every shift costs 0, the first in scan order wins.
    CImage flat(30, 20, 24);
    QVERIFY(flat.Fill(0x404040) == 0 && flat.Lock() == 0);
    const PanoShiftRange right = CLayoutDetector::RightRange(30, 20, false);
    const PanoShift first = CLayoutDetector::BestShift(PanoShiftImage(flat), PanoShiftImage(flat), right);
    QCOMPARE(QPoint(first.dx, first.dy), QPoint(right.dxFrom, right.dyFrom));
}

void TestArrangement::rowGivenOutOfOrder()
{
    // Three photos of a row, handed over as 3, 1, 2: photo 1 has no
    // predecessor and starts the chain.
    Photos photos(wideScene(), rowOrigins(3, 152), photoSize, { 2, 0, 1 });
    QVERIFY(photos.built);
    CLayoutDetector detector(&photos.engine, 0);
    QCOMPARE(detector.Detect(3, 3, false), 0);
    QCOMPARE(photos.order(), names({ 0, 1, 2 }));
    // Cut 152 columns apart, the photos' coarsest levels (a quarter of the
    // size) overlap pixel for pixel: the links cost nothing.
    QCOMPARE(detector.Cost(), 0.0);
    QCOMPARE(photos.fixture.reports.last(), 100u);
    for (const PanoImageEntry &entry : photos.engine.grid.entries)
        QVERIFY(entry.rightCandidates.empty() && entry.downCandidates.empty());
}

void TestArrangement::ringHasNoStart()
{
    // Eight views around a full turn, as a row: every photo is some other
    // photo's neighbour, so the search runs backwards from every possible
    // end; the row it finds follows the ring from some photo.
    QList<QPoint> origins;
    for (int k = 0; k < 8; ++k)
        origins.append(QPoint(k * 150, 5));
    for (int layout : { int(PanoLayoutRow), int(PanoLayoutRing) }) {
        Photos photos(turnScene(), origins, photoSize, shuffled(8, 4));
        QVERIFY(photos.built);
        photos.engine.grid.layout = layout;
        CLayoutDetector detector(&photos.engine, 0);
        QCOMPARE(detector.Detect(8, 8, false), 0);
        QVERIFY2(cyclicOrder(photos.order(), 8), qPrintable(photos.order().join(' ')));
        // The last photo's wrap link leads back to the first.
        const PanoArrangementSlot &last = detector.Best().back();
        QVERIFY(last.rightCost < CLayoutDetector::ChainThreshold);
        QVERIFY(std::abs(last.rightDx - 150 / 4) <= 1 && std::abs(last.rightDy) <= 1);
    }
}

void TestArrangement::chainEnds_data()
{
    QTest::addColumn<QList<QList<double>>>("costs");
    QTest::addColumn<QList<int>>("kept"); // candidate counts after the trial
    QTest::addColumn<double>("cost");
    // 0 -> 1 -> 2 -> 3 in the cheap links; photo 3 has none below 1650 and
    // ends the chain.
    const double x = 1700, y = 1900;
    QTest::newRow("one end") << QList<QList<double>> { { 0, 10, x, x }, { x, 0, 20, x }, { x, x, 0, 30 },
        { y, y, y, 0 } } << QList<int> { 1, 1, 1, 0 }
                             << 20.0;
    // Photos 2 and 3 both lack a cheap neighbour: no end; both keep their
    // best candidates, however dear, and the backward search still finds
    // 0 -> 1 -> 2 -> 3 (10 + 20 + 1800).
    QTest::newRow("two without") << QList<QList<double>> { { 0, 10, x, x }, { x, 0, 20, x }, { x, x, 0, 1800 },
        { y, y, y, 0 } } << QList<int> { 1, 1, 3, 3 }
                                 << 610.0;
}

void TestArrangement::chainEnds()
{
    QFETCH(QList<QList<double>>, costs);
    QFETCH(QList<int>, kept);
    QFETCH(double, cost);
    // Four photos in a caller's range: the row trial takes the candidates the
    // grid trial left in the entries instead of measuring the photos.
    EngineFixture fixture;
    PanoEngine engine;
    namedEntries(engine, 4, PanoLayoutRow, 4, 1);
    installCandidates(engine, costs);
    CLayoutDetector detector(&engine, 0);
    QCOMPARE(detector.Detect(4, 4, true), 0);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(engine.grid.entries[std::size_t(k)].rightCandidateCount, kept[k]);
        QCOMPARE(engine.grid.entries[std::size_t(k)].layoutCol, k);
    }
    QCOMPARE(detector.Cost(), cost);
}

void TestArrangement::tiesEndAtTheExpansionLimit()
{
    // 24 photos, each keeping the next four around the circle as
    // neighbours at no cost: every one of the many chains through them costs
    // the same, and once one is found the search also takes ties. It stops
    // after its placement budget with that first chain.
    EngineFixture fixture;
    PanoEngine engine;
    const int n = 24;
    namedEntries(engine, n, PanoLayoutRow, n, 1);
    QList<QList<double>> costs;
    for (int a = 0; a < n; ++a) {
        QList<double> row(n, 1000.0);
        for (int step = 1; step <= 4; ++step)
            row[(a + step) % n] = 0.0;
        costs.append(row);
    }
    installCandidates(engine, costs);
    // installCandidates lists the others in index order: put the four cheap
    // ones first, as the grid trial's pruning leaves them.
    for (int a = 0; a < n; ++a) {
        PanoImageEntry &entry = engine.grid.entries[std::size_t(a)];
        std::stable_sort(entry.rightCandidates.begin(), entry.rightCandidates.end(),
            [](const PanoNeighbourCandidate &x, const PanoNeighbourCandidate &y) { return x.cost < y.cost; });
        entry.rightCandidateCount = 4;
    }
    CLayoutDetector detector(&engine, 0);
    QCOMPARE(detector.Detect(n, n, true), 0);
    QCOMPARE(detector.Cost(), 0.0);
    // A report every 4096 placements (the row trial searches at 88 percent):
    // the budget of 10 million ran out.
    const qsizetype periodic = std::count(fixture.reports.begin(), fixture.reports.end(), 88u);
    QVERIFY2(periodic >= CLayoutDetector::MaxExpansions / 4096 - 1, qPrintable(QString::number(periodic)));
    QVERIFY2(periodic <= CLayoutDetector::MaxExpansions / 4096 + n, qPrintable(QString::number(periodic)));
    QList<int> places;
    for (const PanoImageEntry &entry : engine.grid.entries)
        places.append(entry.layoutCol);
    std::sort(places.begin(), places.end());
    QCOMPARE(places, range(n));
}

void TestArrangement::gridShapesWithinLimits_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    // Six photos, limits 4 x 4: 2 x 3 and 3 x 2 are tried, 4 columns are not.
    QTest::newRow("3 x 2") << 3 << 2;
    QTest::newRow("2 x 3") << 2 << 3;
}

void TestArrangement::gridShapesWithinLimits()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QList<QPoint> origins;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            origins.append(QPoint(10 + 150 * c, 10 + 110 * r));
    Photos photos(wideScene(), origins, photoSize, shuffled(6, 9));
    QVERIFY(photos.built);
    photos.engine.grid.layout = PanoLayoutGrid;
    photos.engine.grid.cols = 3;
    photos.engine.grid.rows = 2;
    CLayoutDetector detector(&photos.engine, 0);
    QCOMPARE(detector.Detect(4, 4, false), 0);
    QCOMPARE(photos.engine.grid.cols, cols);
    QCOMPARE(photos.engine.grid.rows, rows);
    QCOMPARE(photos.order(), names(range(6)));
}

void TestArrangement::gridWithoutAShapeForEveryPhoto_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    // Within 4 x 4 no shape holds 5, 7 or 10 photos; 2 x n/2 would drop one
    // or stitch an order nobody searched.
    QTest::newRow("5") << 5 << 2 << 2;
    QTest::newRow("7") << 7 << 2 << 3;
    QTest::newRow("10") << 10 << 2 << 5;
}

void TestArrangement::gridWithoutAShapeForEveryPhoto()
{
    QFETCH(int, count);
    QFETCH(int, cols);
    QFETCH(int, rows);
    EngineFixture fixture;
    PanoEngine engine;
    namedEntries(engine, count, PanoLayoutGrid, cols, rows);
    CLayoutDetector detector(&engine, 0);
    QCOMPARE(detector.Detect(4, 4, false), int(PanoNoArrangement));
    QCOMPARE(engine.grid.count, count);
    QCOMPARE(int(engine.grid.entries.size()), count);
    QCOMPARE(engine.grid.cols, cols);
    QCOMPARE(engine.grid.rows, rows);
    for (int k = 0; k < count; ++k)
        QCOMPARE(engine.grid.entries[std::size_t(k)].sourcePath, Photos::name(k));
}

void TestArrangement::applyOrderRefusesCellsThatAreNoPermutation()
{
    EngineFixture fixture;
    PanoEngine engine;
    namedEntries(engine, 3, PanoLayoutRow, 3, 1);
    const QList<int> cells { 2, 0, 1 };
    for (int k = 0; k < 3; ++k) {
        engine.grid.entries[std::size_t(k)].layoutCol = cells[k];
        engine.grid.entries[std::size_t(k)].layoutRow = 0;
    }
    CLayoutDetector detector(&engine, 0);
    QCOMPARE(detector.ApplyOrder(), 0);
    QCOMPARE(engine.grid.entries[0].sourcePath, Photos::name(1));
    QCOMPARE(engine.grid.entries[1].sourcePath, Photos::name(2));
    QCOMPARE(engine.grid.entries[2].sourcePath, Photos::name(0));

    // Two photos claiming one cell would be exchanged for ever.
    for (int k = 0; k < 3; ++k)
        engine.grid.entries[std::size_t(k)].layoutCol = 1;
    QCOMPARE(detector.ApplyOrder(), int(PanoFailure));
}

void TestArrangement::missingLevelImage()
{
    // Entries whose pyramids were never built.
    EngineFixture fixture;
    PanoEngine engine;
    engine.coarseLevel = 2;
    namedEntries(engine, 3, PanoLayoutRow, 3, 1);
    CLayoutDetector detector(&engine, 0);
    QCOMPARE(detector.Detect(3, 3, false), int(PanoBadInput));
    QCOMPARE(DetectArrangement(&engine, 3, 3), int(PanoBadInput));
    QCOMPARE(fixture.reports.last(), 100u);
    QCOMPARE(DetectArrangement(nullptr, 3, 3), int(PanoMissingArgument));
}

void TestArrangement::siftLevel_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("coarse");
    QTest::addColumn<int>("level");
    // Half of 6000 x 4000 falls below 256 a side after four more halvings.
    QTest::newRow("24 MP") << QList<QSize> { QSize(6000, 4000) } << 2 << 7 << 4;
    // The smallest photo decides; 3000 x 2000 needs three.
    QTest::newRow("smallest first") << QList<QSize> { QSize(6000, 4000), QSize(3000, 2000) } << 2 << 6 << 3;
    QTest::newRow("already small") << QList<QSize> { QSize(500, 400) } << 2 << 3 << 2;
    QTest::newRow("below the working level") << QList<QSize> { QSize(500, 400) } << 0 << 3 << 0;
    QTest::newRow("the coarsest level at most") << QList<QSize> { QSize(6000, 4000) } << 0 << 3 << 3;
}

void TestArrangement::siftLevel()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(int, work);
    QFETCH(int, coarse);
    QFETCH(int, level);
    PanoEngine engine;
    engine.workLevel = work;
    engine.coarseLevel = coarse;
    engine.grid.count = int(sizes.size());
    for (const QSize &size : sizes) {
        PanoImageEntry entry(QStringLiteral("p"));
        entry.width = size.width();
        entry.height = size.height();
        engine.grid.entries.push_back(entry);
    }
    QCOMPARE(PanoSiftLevel(engine), level);
}

void TestArrangement::confirmLink_data()
{
    QTest::addColumn<QPoint>("shift"); // of photo 1 in photo 0 at the coarsest level
    QTest::addColumn<int>("confirmed");
    // The photos were cut 100 columns apart: 25 at the coarsest level.
    QTest::newRow("true shift") << QPoint(25, 0) << 1;
    // 76 rows down: the two regions show rows of the scene that do not meet.
    QTest::newRow("regions of different parts") << QPoint(5, 19) << 0;
    QTest::newRow("no overlap") << QPoint(50, 0) << 0;
}

void TestArrangement::confirmLink()
{
    QFETCH(QPoint, shift);
    QFETCH(int, confirmed);
    Photos photos(wideScene(), rowOrigins(2, 100), photoSize, { 0, 1 });
    QVERIFY(photos.built);
    QCOMPARE(photos.engine.coarseLevel, 2);
    PanoImageEntry &a = photos.engine.grid.entries[0];
    PanoImageEntry &b = photos.engine.grid.entries[1];
    const PanoOverlapRegions regions = PanoOverlapAt(a, b, 100, 0, 0);
    QCOMPARE(QRect(QPoint(regions.a.left, regions.a.top), QPoint(regions.a.right - 1, regions.a.bottom - 1)),
        QRect(100, 0, 99, 149));
    QCOMPARE(QRect(QPoint(regions.b.left, regions.b.top), QPoint(regions.b.right - 1, regions.b.bottom - 1)),
        QRect(0, 0, 99, 149));
    QCOMPARE(PanoConfirmLink(&photos.engine, a, b, shift.x(), shift.y(), 0), confirmed);
    // Level 0 is decoded again for the regions and handed back at once.
    QCOMPARE(photos.fixture.decodedLive, 0);
}

void TestArrangement::chooseTrial_data()
{
    QTest::addColumn<double>("N"); // row
    QTest::addColumn<double>("O"); // column
    QTest::addColumn<double>("v"); // grid
    QTest::addColumn<int>("answer"); // of the SIFT confirmation
    QTest::addColumn<int>("asked"); // links asked about, -1 none
    QTest::addColumn<int>("chosen");
    const int grid = int(PanoTrial::Grid), row = int(PanoTrial::Row), column = int(PanoTrial::Column);
    const int rowLinks = int(PanoTrialLinks::RowLinks), down = int(PanoTrialLinks::GridDownLinks),
              right = int(PanoTrialLinks::GridRightLinks);
    // The row is cheapest and the column within 21% of it: a confirmed
    // tested row link (the photos lie below each other) makes it the column.
    QTest::newRow("row close to column, confirmed") << 1000.0 << 1150.0 << 2050.0 << 1 << rowLinks << column;
    QTest::newRow("row close to column, not confirmed") << 1000.0 << 1150.0 << 2050.0 << 0 << rowLinks << row;
    QTest::newRow("row far from column") << 1000.0 << 1300.0 << 2050.0 << 1 << -1 << row;
    QTest::newRow("grid cheapest, row close, unconfirmed") << 1000.0 << 1500.0 << 900.0 << 0 << down << row;
    QTest::newRow("grid cheapest, row close, confirmed") << 1000.0 << 1500.0 << 900.0 << 1 << down << grid;
    QTest::newRow("grid far cheapest") << 1000.0 << 1500.0 << 500.0 << 0 << -1 << grid;
    QTest::newRow("row, grid close and confirmed") << 1000.0 << 1500.0 << 1100.0 << 1 << down << grid;
    QTest::newRow("column, row close and unconfirmed") << 1100.0 << 1000.0 << 2050.0 << 0 << rowLinks << row;
    QTest::newRow("column, row close and confirmed") << 1100.0 << 1000.0 << 2050.0 << 1 << rowLinks << column;
    QTest::newRow("column, grid close and confirmed") << 1500.0 << 1000.0 << 1100.0 << 1 << right << grid;
    QTest::newRow("grid below the column, unconfirmed") << 1500.0 << 1000.0 << 900.0 << 0 << right << column;
    QTest::newRow("grid below the column, confirmed") << 1500.0 << 1000.0 << 900.0 << 1 << right << grid;
    QTest::newRow("equal row and column, no grid") << 1000.0 << 1000.0 << 2050.0 << 0 << right << column;
}

void TestArrangement::chooseTrial()
{
    QFETCH(double, N);
    QFETCH(double, O);
    QFETCH(double, v);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(int, chosen);
    QList<int> questions;
    PanoTrial choice = PanoTrial::Row;
    const auto confirmed = [&](PanoTrialLinks links) {
        questions.append(int(links));
        return answer;
    };
    QCOMPARE(PanoChooseTrial(N, O, v, confirmed, &choice), 0);
    QCOMPARE(int(choice), chosen);
    QCOMPARE(questions, asked < 0 ? QList<int> {} : QList<int> { asked });
    // An error while confirming ends the choice with it.
    if (asked >= 0)
        QCOMPARE(PanoChooseTrial(
                     N, O, v, [](PanoTrialLinks) { return -1; }, &choice),
            -1);
}

void TestArrangement::shuffledSetsComeBackInOrder_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("seed");
    for (const char *set : { "row of 5", "column of 4", "3 x 3 grid", "ring of 12" })
        for (int seed : { 1, 2, 3 })
            QTest::addRow("%s, shuffle %d", set, seed) << QString::fromLatin1(set) << seed;
}

void TestArrangement::shuffledSetsComeBackInOrder()
{
    QFETCH(QString, set);
    QFETCH(int, seed);
    QList<QPoint> origins;
    const TexturePicture *scene = &wideScene();
    int layout = PanoLayoutRow, cols = 0, rows = 1;
    if (set == "row of 5") {
        origins = rowOrigins(5, 150);
        cols = 5;
    } else if (set == "column of 4") {
        for (int k = 0; k < 4; ++k)
            origins.append(QPoint(20, 110 * k));
        layout = PanoLayoutColumn;
        cols = 1;
        rows = 4;
    } else if (set == "3 x 3 grid") {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                origins.append(QPoint(10 + 150 * c, 10 + 110 * r));
        layout = PanoLayoutGrid;
        cols = rows = 3;
    } else {
        scene = &turnScene();
        origins = rowOrigins(12, 100);
        layout = PanoLayoutRing;
        cols = 12;
    }
    const int n = int(origins.size());
    Photos photos(*scene, origins, photoSize, shuffled(n, std::uint32_t(seed)));
    QVERIFY(photos.built);
    QCOMPARE(DetectArrangement(&photos.engine, n, n), 0);
    QCOMPARE(photos.engine.grid.layout, layout);
    QCOMPARE(photos.engine.grid.cols, cols);
    QCOMPARE(photos.engine.grid.rows, rows);
    QCOMPARE(photos.engine.renderMode, layout == PanoLayoutGrid ? int(PanoRenderGrid) : int(PanoRenderRows));
    if (layout == PanoLayoutRing)
        QVERIFY2(cyclicOrder(photos.order(), n), qPrintable(photos.order().join(' ')));
    else
        QCOMPARE(photos.order(), names(range(n)));
    for (const PanoImageEntry &entry : photos.engine.grid.entries)
        QVERIFY(entry.rightCandidates.empty() && entry.downCandidates.empty());
}

void TestArrangement::ringTestOnlyAboveEightPhotos_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fullTurn");
    QTest::addColumn<int>("layout");
    // Eight views around a full turn stay a row: the ring is tested from nine.
    QTest::newRow("8 around") << 8 << true << int(PanoLayoutRow);
    QTest::newRow("9 around") << 9 << true << int(PanoLayoutRing);
    QTest::newRow("9 along a wall") << 9 << false << int(PanoLayoutRow);
}

void TestArrangement::ringTestOnlyAboveEightPhotos()
{
    QFETCH(int, count);
    QFETCH(bool, fullTurn);
    QFETCH(int, layout);
    const int step = fullTurn ? 1200 / count : 100;
    const TexturePicture wall = makeTexture(1200, 160, 31);
    Photos photos(fullTurn ? turnScene() : wall, rowOrigins(count, step), photoSize, shuffled(count, 5));
    QVERIFY(photos.built);
    QCOMPARE(DetectArrangement(&photos.engine, count, count), 0);
    QCOMPARE(photos.engine.grid.layout, layout);
    QVERIFY2(fullTurn ? cyclicOrder(photos.order(), count) : photos.order() == names(range(count)),
        qPrintable(photos.order().join(' ')));
}

void TestArrangement::progressRanges_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("candidatesEnd"); // of the first trial
    QTest::addColumn<QList<unsigned>>("marks"); // trial boundaries reported
    // 7 photos: no grid trial; the row trial reports in 0-50 (its candidates
    // to 40), the column trial in 50-100.
    QTest::newRow("7, prime") << 7 << 40 << QList<unsigned> { 0, 40, 50, 90, 100 };
    // 8 photos: grid 0-80 (its candidates to 64), row 80-90, column 90-100.
    QTest::newRow("8, composite") << 8 << 64 << QList<unsigned> { 0, 64, 80, 90, 100 };
}

void TestArrangement::progressRanges()
{
    QFETCH(int, count);
    QFETCH(int, candidatesEnd);
    QFETCH(QList<unsigned>, marks);
    Photos photos(wideScene(), rowOrigins(count, 110), QSize(160, 120), range(count));
    QVERIFY(photos.built);
    QCOMPARE(DetectArrangement(&photos.engine, count, count), 0);
    // The trials report up to 100; afterwards the SIFT checks and the
    // exchange of entries report 0.
    QList<unsigned> reports = photos.fixture.reports;
    const int end = int(reports.indexOf(100u));
    QVERIFY(end > 0);
    reports = reports.mid(0, end + 1);
    for (int i = 1; i < reports.size(); ++i)
        QVERIFY(reports[i - 1] <= reports[i]);
    for (unsigned mark : marks)
        QVERIFY2(reports.contains(mark), qPrintable(QString::number(mark)));
    // The candidate pass reports once per ordered pair of photos.
    QCOMPARE(int(std::count_if(reports.begin(), reports.end(), [&](unsigned r) { return int(r) < candidatesEnd; })),
        count * (count - 1));
}

void TestArrangement::cancelled()
{
    Photos photos(wideScene(), rowOrigins(4, 150), photoSize, { 3, 1, 0, 2 });
    QVERIFY(photos.built);
    photos.fixture.cancelAt(32); // the seventh pair of the grid trial
    QCOMPARE(DetectArrangement(&photos.engine, 4, 4), int(PanoCancelled));
    QCOMPARE(photos.fixture.reports.last(), 100u);
    QCOMPARE(photos.order(), names({ 3, 1, 0, 2 }));
    for (const PanoImageEntry &entry : photos.engine.grid.entries)
        QVERIFY(entry.rightCandidates.empty() && entry.downCandidates.empty());
}

void TestArrangement::noTrialFindsAnArrangement()
{
    // Photos of 2 x 2 pixels: no shift leaves an overlap of more than 2 x 2,
    // so no photo has a neighbour in any trial.
    EngineFixture fixture;
    PanoEngine engine;
    namedEntries(engine, 4, PanoLayoutRow, 4, 1);
    for (int k = 0; k < 4; ++k)
        fixture.addPhoto(Photos::name(k), 2, 2);
    const std::vector<PanoImageSize> sizes(4, PanoImageSize { 2, 2 });
    PanoChooseLevels(&engine, 4, sizes.data());
    QCOMPARE(engine.grid.PrepareLevels(1, &engine), 0);
    QCOMPARE(DetectArrangement(&engine, 4, 4), int(PanoNoArrangement));
    QCOMPARE(fixture.reports.last(), 100u);
    QCOMPARE(engine.grid.count, 4);
}

void TestArrangement::identicalFlatPhotosEndTheSearch()
{
    // Every shift of every pair costs 0: ties with the best arrangement would
    // be explored without end. The search stops and every photo stays.
    EngineFixture fixture;
    PanoEngine engine;
    const int n = 12;
    CImage flat(160, 120, 24);
    QVERIFY(flat.Fill(0x507090) == 0);
    QVERIFY(flat.Lock() == 0);
    const QByteArray dib(
        static_cast<const char *>(flat.Handle()), int(sizeof(BITMAPINFOHEADER) + CImage::StrideFor(160, 24) * 120));
    flat.Unlock();
    namedEntries(engine, n, PanoLayoutRow, n, 1);
    for (int k = 0; k < n; ++k)
        fixture.addRawDib(Photos::name(k), dib);
    const std::vector<PanoImageSize> sizes(std::size_t(n), PanoImageSize { 160, 120 });
    PanoChooseLevels(&engine, n, sizes.data());
    QCOMPARE(engine.grid.PrepareLevels(1, &engine), 0);
    const int code = DetectArrangement(&engine, n, n);
    QVERIFY2(code == PanoOk || code == PanoNoArrangement, qPrintable(QString::number(code)));
    QStringList order;
    for (const PanoImageEntry &entry : engine.grid.entries)
        order.append(entry.sourcePath);
    std::sort(order.begin(), order.end(),
        [](const QString &a, const QString &b) { return a.mid(1).toInt() < b.mid(1).toInt(); });
    QCOMPARE(order, names(range(n)));
}

ZT_TEST_GUILESS_MAIN(TestArrangement)
#include "tst_arrangement.moc"
