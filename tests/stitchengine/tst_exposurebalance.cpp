/*
 * Checks how brightness differences between overlapping photos are measured and turned into
 * per-photo offsets. The fixture loads synthetic pictures into an engine grid, the tests write
 * point pairs by hand to say how neighbours overlap, and CExposureBalance stores its results in
 * the grid entries, where they are read back. A difference is the neighbour's grey minus the
 * photo's own, and offsets are chosen to cancel those differences while averaging about zero.
 * Loading has to come first, then the pairs, then balancing, since the pairs decide which pixels
 * are compared.
 */
#include "testmain.h"

#include "enginefixture.h"
#include "exposurebalance.h"
#include "panoengine.h"

namespace {

// 160 x 120 photos: the coarsest level is 2 (40 x 30), the working level 0.
constexpr int photoWidth = 160;
constexpr int photoHeight = 120;

// The lambda copies its captures, so the returned source stays valid after this call ends. It
// ignores the coordinates, which makes an expected difference independent of where the photos
// overlap.
PixelSource flat(int blue, int green, int red)
{
    return [=](int, int, std::uint8_t bgr[3]) {
        bgr[0] = std::uint8_t(blue);
        bgr[1] = std::uint8_t(green);
        bgr[2] = std::uint8_t(red);
    };
}

// Grey 336 on the first `columns` coarse columns, near white elsewhere.
PixelSource mostlyWhite(int columns)
{
    return [=](int x, int, std::uint8_t bgr[3]) {
        // x counts full-size pixels, and one coarse pixel at level 2 covers four of them. With one
        // column, x from 0 to 3 is usable, giving 1 x 30 coarse pixels in the 20 x 30 overlap.
        const bool usable = x < 4 * columns;
        bgr[0] = usable ? 110 : 250;
        bgr[1] = usable ? 112 : 250;
        bgr[2] = usable ? 114 : 250;
    };
}

// A single pair whose B point is the origin, so (xA, yA) is directly the position of B's top left
// corner in A, in full-size pixels.
PanoPairList onePair(int xA, int yA)
{
    PanoPairList list;
    list.count = 1;
    list.pairs[0] = PanoPointPair { xA, yA, 0, 0 };
    return list;
}

} // namespace

class TestExposureBalance : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test matches a slot with the _data slot of the same name and runs it once per row, so the
    // two must be renamed together.
    void pairDifference_data();
    void pairDifference();
    void balanceOff_data();
    void balanceOff();
    void ringOffsets_data();
    void ringOffsets();
    void ringOfTwo();
    void gridEvensOut();
};

void TestExposureBalance::pairDifference_data()
{
    QTest::addColumn<PixelSource>("a");
    QTest::addColumn<PixelSource>("b");
    QTest::addColumn<int>("xA");
    QTest::addColumn<int>("yA");
    QTest::addColumn<int>("difference");

    // B's points 80 full-size pixels right of A's: 20 coarse columns shared.
    QTest::newRow("brighter B") << flat(100, 100, 100) << flat(110, 112, 114) << 80 << 0 << 12;
    // The shift of 80 and 40 leaves 20 x 20 coarse pixels in common. The sign follows B minus A:
    // (300 - 336) / 3 = -12.
    QTest::newRow("darker B, shifted down") << flat(110, 112, 114) << flat(100, 100, 100) << 80 << 40 << -12;
    // 30 of 600 overlap pixels qualify: under a tenth.
    QTest::newRow("a twentieth usable") << flat(100, 100, 100) << mostlyWhite(1) << 80 << 0 << 0;
    // 60 of 600: exactly a tenth.
    QTest::newRow("a tenth usable") << flat(100, 100, 100) << mostlyWhite(2) << 80 << 0 << 12;
    QTest::newRow("A too dark") << flat(10, 10, 10) << flat(110, 112, 114) << 80 << 0 << 0;
    // A shift of 200 exceeds the photo width of 160, so nothing overlaps and the result is 0, not
    // an error.
    QTest::newRow("apart") << flat(100, 100, 100) << flat(110, 112, 114) << 200 << 0 << 0;
    // 1 x 3 coarse pixels shared, none usable: a tenth of it is no pixel.
    QTest::newRow("three dark pixels") << flat(10, 10, 10) << flat(10, 10, 10) << 156 << 108 << 0;
}

void TestExposureBalance::pairDifference()
{
    QFETCH(PixelSource, a);
    QFETCH(PixelSource, b);
    QFETCH(int, xA);
    QFETCH(int, yA);
    QFETCH(int, difference);

    // Declared before the engine, so the engine is destroyed first, while the fixture still
    // exists.
    EngineFixture fixture;
    PanoEngine engine;
    QCOMPARE(fixture.loadGrid(engine, { a, b }, photoWidth, photoHeight, PanoLayoutRow, 2, 1, 0), 0);
    // The overlap counts in the data rows are worked out for level 2; another coarse level would
    // change them.
    QCOMPARE(engine.coarseLevel, 2);
    PanoImageEntry &first = engine.grid.entries[0];
    first.rightPairs = onePair(xA, yA);
    // A stale value: rows that expect 0 pass only if a rejected measurement overwrites the field
    // and does not merely leave it alone.
    first.rightBrightnessDiff = 99;
    // The return value is a status and is 0 even when too few pixels qualify; the difference
    // itself goes into the entry of the first cell.
    QCOMPARE(CExposureBalance(&engine).PairDifference(0, 0, 1, 0), 0);
    QCOMPARE(first.rightBrightnessDiff, difference);
    // Cell (1, 0) is the right neighbour of (0, 0), so the field for the bottom neighbour must
    // stay untouched.
    QCOMPARE(first.bottomBrightnessDiff, 0);
    QCOMPARE(fixture.decodedLive, 0);
}

void TestExposureBalance::balanceOff_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("row") << int(PanoLayoutRow);
    QTest::newRow("ring") << int(PanoLayoutRing);
}

void TestExposureBalance::balanceOff()
{
    QFETCH(int, layout);
    EngineFixture fixture;
    PanoEngine engine;
    QCOMPARE(fixture.loadGrid(
                 engine, { flat(100, 100, 100), flat(150, 150, 150) }, photoWidth, photoHeight, layout, 2, 1, 0),
        0);
    engine.balanceBrightness = 0;
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.rightPairs = onePair(80, 0);
        // With balancing off, offsets from an earlier run have to be cleared, and the 50 grey
        // levels between these photos must not be measured.
        entry.brightnessOffset = 7;
    }
    CExposureBalance balance(&engine);
    if (layout == PanoLayoutRing)
        balance.BalanceRing();
    else
        balance.BalanceGrid();
    for (const PanoImageEntry &entry : engine.grid.entries) {
        QCOMPARE(entry.brightnessOffset, 0);
        QCOMPARE(entry.rightBrightnessDiff, 0);
    }
}

void TestExposureBalance::ringOffsets_data()
{
    QTest::addColumn<QList<int>>("differences");
    QTest::addColumn<QList<int>>("offsets");
    // Before the mean is removed: 10 and 0.
    QTest::newRow("two") << QList<int> { 10, -10 } << QList<int> { 5, -5 };
    // Each step up by 10 all the way round: the error spreads evenly.
    QTest::newRow("error spread") << QList<int> { 10, 10, 10 } << QList<int> { 0, 0, 0 };
    // The greys relative to the first photo are 0, 0, 12, 0, so the raw offsets are 0, 0, -12, 0.
    // Their mean is -3, and subtracting it gives 3, 3, -9, 3. The differences sum to 0, so there
    // is no closing error to spread.
    QTest::newRow("one step") << QList<int> { 0, 12, -12, 0 } << QList<int> { 3, 3, -9, 3 };
    QTest::newRow("none") << QList<int> {} << QList<int> {};
}

void TestExposureBalance::ringOffsets()
{
    QFETCH(QList<int>, differences);
    QFETCH(QList<int>, offsets);
    const std::vector<std::int32_t> d(differences.begin(), differences.end());
    const std::vector<std::int32_t> got = CExposureBalance::RingOffsets(d);
    QCOMPARE(QList<int>(got.begin(), got.end()), offsets);
}

void TestExposureBalance::ringOfTwo()
{
    EngineFixture fixture;
    PanoEngine engine;
    QCOMPARE(fixture.loadGrid(engine, { flat(100, 100, 100), flat(110, 110, 110) }, photoWidth, photoHeight,
                 PanoLayoutRing, 2, 1, 0),
        0);
    // In a ring of two, each photo is the other's right neighbour, so both entries need pairs and
    // their differences come out opposite.
    for (PanoImageEntry &entry : engine.grid.entries)
        entry.rightPairs = onePair(80, 0);
    CExposureBalance(&engine).BalanceRing();
    QCOMPARE(engine.grid.entries[0].rightBrightnessDiff, 10);
    QCOMPARE(engine.grid.entries[1].rightBrightnessDiff, -10);
    QCOMPARE(engine.grid.entries[0].brightnessOffset, 5);
    QCOMPARE(engine.grid.entries[1].brightnessOffset, -5);
}

void TestExposureBalance::gridEvensOut()
{
    EngineFixture fixture;
    PanoEngine engine;
    // Entries are stored row by row: 100 and 110 form the top row, 120 and 130 the bottom one.
    // That gives 10 between columns and 20 between rows.
    const QList<int> greys { 100, 110, 120, 130 };
    QList<PixelSource> pictures;
    for (int g : greys)
        pictures.append(flat(g, g, g));
    QCOMPARE(fixture.loadGrid(engine, pictures, photoWidth, photoHeight, PanoLayoutGrid, 2, 2, 0), 0);
    for (int row = 0; row < 2; ++row)
        engine.grid.Item(0, row)->rightPairs = onePair(80, 0);
    for (int col = 0; col < 2; ++col)
        engine.grid.Item(col, 0)->bottomPairs = onePair(0, 60);
    CExposureBalance(&engine).BalanceGrid();

    QCOMPARE(engine.grid.Item(0, 0)->rightBrightnessDiff, 10);
    QCOMPARE(engine.grid.Item(0, 0)->bottomBrightnessDiff, 20);
    QCOMPARE(engine.grid.Item(1, 0)->bottomBrightnessDiff, 20);
    // Every photo lands on nearly the same grey (a cell stops moving once its
    // neighbours ask for less than 2e - 1 in all: here 3 grey levels); the
    // offsets average to zero.
    int sum = 0, lowest = 255, highest = 0;
    for (int i = 0; i < 4; ++i) {
        const int offset = engine.grid.entries[std::size_t(i)].brightnessOffset;
        sum += offset;
        lowest = std::min(lowest, greys[i] + offset);
        highest = std::max(highest, greys[i] + offset);
    }
    QVERIFY2(highest - lowest <= 3, qPrintable(QStringLiteral("greys %1..%2").arg(lowest).arg(highest)));
    // Taking a whole-number mean off four offsets can leave a remainder of up to 3, so the sum is
    // not required to be exactly 0.
    QVERIFY(std::abs(sum) < 4);

    // Listed cells without listed neighbours keep their offsets (less the mean).
    PanoCellList apart;
    apart.Init(2);
    // These two cells touch only at a corner, so neither is a neighbour of the other.
    apart.Add(0, 0);
    apart.Add(1, 1);
    engine.grid.Item(0, 0)->brightnessOffset = 6;
    engine.grid.Item(1, 1)->brightnessOffset = -2;
    CExposureBalance(&engine).RelaxOffsets(apart);
    // The mean of 6 and -2 is 2, which leaves 4 and -4.
    QCOMPARE(engine.grid.Item(0, 0)->brightnessOffset, 4);
    QCOMPARE(engine.grid.Item(1, 1)->brightnessOffset, -4);
}

ZT_TEST_GUILESS_MAIN(TestExposureBalance)
#include "tst_exposurebalance.moc"
