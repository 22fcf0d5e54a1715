#include "testmain.h"

#include "enginefixture.h"
#include "image.h"
#include "mask.h"
#include "panoengine.h"
#include "seamfinder.h"
#include "syntheticscene.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <random>

namespace {

constexpr int U = SeamUncovered;

// A difference map from rows of values (U for uncovered).
struct Map
{
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> values;

    Map() = default;
    Map(int w, int h, int fill)
        : width(w)
        , height(h)
        , values(std::size_t(w) * std::size_t(h), std::uint16_t(fill))
    {
    }
    explicit Map(const QList<QList<int>> &rows)
        : width(rows.isEmpty() ? 0 : int(rows[0].size()))
        , height(int(rows.size()))
    {
        for (const QList<int> &row : rows)
            for (int v : row)
                values.push_back(std::uint16_t(v));
    }
    std::uint16_t &at(int r, int c) { return values[std::size_t(r) * std::size_t(width) + std::size_t(c)]; }
};

// The seam's column per row, first row first; -1 for no point.
QList<int> columnsOf(const SeamOutline &seam)
{
    QList<int> columns;
    for (int r = SeamFirstRow(seam); r <= SeamLastRow(seam); ++r) {
        const int c = SeamColumnAt(seam, r);
        columns.append(c == SeamNoPoint ? -1 : c);
    }
    return columns;
}

// An engine with two row (or grid) records for the seam work, a work folder,
// the given working level and a background.
void prepareEngine(PanoEngine &engine, int layout, int workLevel)
{
    makeStripRecords(engine, PanoLayoutRow, 2, 400, 400);
    engine.grid.layout = layout;
    engine.workLevel = workLevel;
    engine.MakeWorkFolder();
}

// Two photos meeting across a seam, in the map's terms: `across` runs across
// the seam and `along` along it. A covers canvas across 0 .. 399, B covers
// 100 .. 499 (its pixels before `coveredFrom` are not covered); both span
// along 0 .. length - 1. A seam along rows has across = x; one along columns
// has across = stored row y. The pair comes with an engine (see
// prepareEngine) and a finder set up on the two photos.
struct SeamPair
{
    static constexpr int span = 400;
    static constexpr int shift = 100;

    SeamPair(int layout, int workLevel) { prepareEngine(engine, layout, workLevel); }

    EngineFixture fixture;
    PanoEngine engine;
    CSeamFinder finder;
    bool alongRows = true;
    int length = 64;
    CImage a;
    CImage b;
    CMask maskA;
    CMask maskB;
    RECT originA {};
    RECT originB {};
    RECT overlap {};

    POINT pixel(int across, int along) const { return alongRows ? POINT { across, along } : POINT { along, across }; }

    // pixelA and pixelB give a pixel by (across, along) in the photo's own
    // coordinates.
    bool make(bool rows, int alongLength, const PixelSource &pixelA, const PixelSource &pixelB, int coveredFrom)
    {
        alongRows = rows;
        length = alongLength;
        const POINT size = pixel(span, length);
        const auto fill = [&](CImage &image, CMask &mask, const PixelSource &source, int from) {
            if (!makeImage(image, size.x, size.y,
                    [&](int x, int y, std::uint8_t bgr[3]) { source(rows ? x : y, rows ? y : x, bgr); }))
                return false;
            mask.Create(size.x, size.y);
            for (int along = 0; along < length; ++along)
                for (int across = from; across < span; ++across)
                    mask.SetBit(pixel(across, along).y, pixel(across, along).x, true);
            return true;
        };
        if (!fill(a, maskA, pixelA, 0) || !fill(b, maskB, pixelB, coveredFrom))
            return false;
        const POINT at = pixel(shift, 0);
        originA = RECT { 0, 0, size.x, size.y };
        originB = RECT { at.x, at.y, at.x + size.x, at.y + size.y };
        IntersectRect(&overlap, &originA, &originB);
        finder.Init(&engine, &a, &maskA, &b, &maskB);
        before = bytesB();
        return true;
    }

    // Find over area (canvas pixels), the work going to entry (the first
    // record when null).
    int find(const RECT &area, PanoImageEntry *entry = nullptr)
    {
        return finder.Find(area, originA, originB, entry ? entry : &engine.grid.entries[0], alongRows, 0, 100);
    }

    const std::uint8_t *pixelOf(const CImage &image, int across, int along) const
    {
        const POINT p = pixel(across, along);
        return image.Row(p.y) + 3 * p.x;
    }
    bool coveredB(int across, int along) const
    {
        const POINT p = pixel(across, along);
        return maskB.GetBit(p.y, p.x);
    }
    QByteArray bytesB() const { return QByteArray(reinterpret_cast<const char *>(b.bits), int(b.stride) * b.Height()); }

    // B's pixels before the seam.
    QByteArray before;
};

PixelSource flat(int value)
{
    return [value](int, int, std::uint8_t bgr[3]) { std::memset(bgr, value, 3); };
}

PixelSource texture(std::uint32_t seed, int shift = 0)
{
    return [crop = SyntheticScene(seed, 6).Crop(shift, 0)](int x, int y, std::uint8_t bgr[3]) { crop(x, y, bgr); };
}

} // namespace

Q_DECLARE_METATYPE(Map)

class TestSeamFinder : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void longSeamFollowsCheapestColumn();
    void reduce_data();
    void reduce();
    void expandFoldsPastTheEnd();
    void laplacianRoundTrip();
    void writeBack_data();
    void writeBack();
    void rowWeights_data();
    void rowWeights();
    void bandMarks_data();
    void bandMarks();
    void fillBand();
    void findPlacesNoSeam_data();
    void findPlacesNoSeam();
    void findBlends_data();
    void findBlends();
    void seamAvoidsWhatOnlyAShows();
    void workFiles_data();
    void workFiles();
    void unwritableWorkFolder();
    void cancel_data();
    void cancel();
    void reroute_data();
    void reroute();
    void findPairSeam();
};

void TestSeamFinder::search_data()
{
    QTest::addColumn<Map>("map");
    QTest::addColumn<QList<int>>("columns");

    QTest::newRow("column 0 prefers 1") << Map({ { 0, 0, 9, 9 }, { 0, 9, 9, 9 } }) << QList<int> { 1, 0 };
    QTest::newRow("inner prefers the centre") << Map({ { 9, 0, 0, 0, 9 }, { 9, 9, 0, 9, 9 } }) << QList<int> { 2, 2 };
    QTest::newRow("then the left") << Map({ { 9, 0, 5, 0, 9 }, { 9, 9, 0, 9, 9 } }) << QList<int> { 1, 2 };
    QTest::newRow("right only when cheaper") << Map({ { 9, 5, 5, 0, 9 }, { 9, 9, 0, 9, 9 } }) << QList<int> { 3, 2 };
    QTest::newRow("last column keeps itself") << Map({ { 9, 9, 0, 0 }, { 9, 9, 9, 0 } }) << QList<int> { 3, 3 };
    QTest::newRow("the end row's leftmost cheapest")
        << Map({ { 0, 0, 0, 0 }, { 5, 1, 9, 1 }, { 0, 0, 0, 0 } }) << QList<int> { 1, 1, 0 };
    // Narrow rows: the first half cuts off what lies above, the second half
    // what lies below.
    QTest::newRow("narrow rows") << Map({ { 0, 0, 0, 0 }, { U, U, U, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 },
        { 0, 0, 0, 0 }, { U, U, U, 0 }, { 0, 0, 0, 0 } })
                                 << QList<int> { 1, 1, 0 };
    QTest::newRow("a single wide row") << Map({ { 0, 0, 0, 0 }, { U, U, U, 0 } }) << QList<int> {};
    // Row 2 is wide but no path from row 1 reaches it, nor one from row 3
    // upward: the two partial seams leave row 2 without a point.
    QTest::newRow("blocked middle row") << Map({ { 0, 0, 0, 0, U, U, U, U, U }, { 0, 0, 0, 0, U, U, U, U, U },
        { U, U, U, U, U, 0, 0, 0, 0 }, { 0, 0, 0, 0, U, U, U, U, U }, { 0, 0, 0, 0, U, U, U, U, U },
        { 0, 0, 0, 0, U, U, U, U, U } }) << QList<int> { 1, 0, -1, 0, 1, 1 };
    // The blocked row is the last: the upward search holds it alone.
    QTest::newRow("blocked last row") << Map(
        { { 0, 0, 0, 0, U, U, U, U, U }, { 0, 0, 0, 0, U, U, U, U, U }, { U, U, U, U, U, 3, 2, 2, 2 } })
                                      << QList<int> { 1, 0, 6 };
}

void TestSeamFinder::search()
{
    QFETCH(Map, map);
    QFETCH(QList<int>, columns);
    const SeamOutline seam = SeamSearch(map.values.data(), map.width, map.height);
    QCOMPARE(columnsOf(seam), columns);
    if (!columns.isEmpty()) {
        QCOMPARE(SeamCount(seam), int(columns.size()) + 2);
        QVERIFY(SeamOutlineValid(seam, map.width, map.height));
    }
}

void TestSeamFinder::longSeamFollowsCheapestColumn()
{
    // Any cap on the path costs near 10^6 would make every column's total
    // tie here and send the seam to column 0.
    Map map(30, 4000, 300);
    for (int r = 0; r < map.height; ++r)
        map.at(r, 12) = 260;
    const SeamOutline seam = SeamSearch(map.values.data(), map.width, map.height);
    QCOMPARE(SeamCount(seam), 4002);
    const QList<int> columns = columnsOf(seam);
    QCOMPARE(columns.count(12), 4000);
}

void TestSeamFinder::reduce_data()
{
    QTest::addColumn<QList<int>>("row");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("reduced");

    // [0 20 40 60]: 8 s0 + 5 (s1 + s1) + (s2 + s2) = 280 and
    // 8 s2 + 5 (s1 + s3) + (s0 + s2) = 760 (s4 mirrors to s2), over 20.
    QTest::newRow("four") << QList<int> { 0, 20, 40, 60 } << 2 << QList<int> { 14, 38 };
    // An odd last sample is not used.
    QTest::newRow("five") << QList<int> { 0, 20, 40, 60, 80 } << 2 << QList<int> { 14, 38 };
    QTest::newRow("three rows") << QList<int> { 0, 20, 40, 60 } << 3 << QList<int> { 14, 38 };
    QTest::newRow("constant") << QList<int> { 77, 77, 77, 77, 77, 77, 77 } << 7 << QList<int> { 77, 77, 77 };
    QTest::newRow("negative cuts toward zero") << QList<int> { -1, -1, -1, -2 } << 2 << QList<int> { -1, -1 };
}

void TestSeamFinder::reduce()
{
    QFETCH(QList<int>, row);
    QFETCH(int, rows);
    QFETCH(QList<int>, reduced);

    SeamBandPlane plane, half;
    QVERIFY(plane.Make(int(row.size()), rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < int(row.size()); ++x)
            plane.At(x, y) = std::int16_t(row[x]);
    QVERIFY(half.Make(plane.width >> 1, rows >> 1));
    QVERIFY(SeamReduce(plane, half));
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            QCOMPARE(int(half.At(x, y)), reduced[x]);
    SeamBandPlane wrong;
    QVERIFY(wrong.Make(half.width + 1, half.height));
    QVERIFY(!SeamReduce(plane, wrong));
}

void TestSeamFinder::expandFoldsPastTheEnd()
{
    // Output 5 of a three-sample row [0 0 100] reads samples 2, 3 and 4 past
    // the end as 1 and 2 ((w - 1) - (i mod (w - 1))): 8 (100 + 0) + 2 (0 + 100).
    // A one-row level repeats its row: 20 x 1000 / 400 = 50 added. Output 4
    // is 8 s2 + 5 (s1 + s1) + (s0 + s2), output 0 8 s0 + 5 (s1 + s1) + (s2 + s2).
    SeamWeightPlane small, large;
    QVERIFY(small.Make(3, 1));
    small.At(2, 0) = 100;
    QVERIFY(large.Make(6, 2));
    QVERIFY(SeamExpandInto(small, large, 1));
    QCOMPARE(large.At(5, 0), 50);
    QCOMPARE(large.At(5, 1), 50);
    QCOMPARE(large.At(4, 0), 45);
    QCOMPARE(large.At(0, 0), 10);

    // One sample expands by repetition; an odd last column is left alone.
    SeamWeightPlane one, three;
    QVERIFY(one.Make(1, 1));
    one.At(0, 0) = 40;
    QVERIFY(three.Make(3, 3));
    QVERIFY(SeamExpandInto(one, three, -1));
    QCOMPARE(three.At(0, 0), -40);
    QCOMPARE(three.At(1, 1), -40);
    QCOMPARE(three.At(2, 0), 0);
    QCOMPARE(three.At(0, 2), 0);
}

void TestSeamFinder::laplacianRoundTrip()
{
    // Level 0 minus the expanded level 1 and back gives level 0 exactly; the
    // collapsed value of a constant plane is that constant.
    std::mt19937 random(7);
    SeamBandPlane levels[3];
    QVERIFY(levels[0].Make(37, 41));
    for (std::int16_t &v : levels[0].values)
        v = std::int16_t(random() % 256);
    const std::vector<std::int16_t> original = levels[0].values;
    QVERIFY(levels[1].Make(18, 20));
    QVERIFY(levels[2].Make(9, 10));
    QVERIFY(SeamReduce(levels[0], levels[1]));
    QVERIFY(SeamReduce(levels[1], levels[2]));
    QVERIFY(SeamExpandInto(levels[1], levels[0], -1));
    QVERIFY(SeamExpandInto(levels[2], levels[1], -1));
    QVERIFY(levels[0].values != original);
    QVERIFY(SeamExpandInto(levels[2], levels[1], 1));
    QVERIFY(SeamExpandInto(levels[1], levels[0], 1));
    QVERIFY(levels[0].values == original);

    SeamWeightPlane constant, half;
    QVERIFY(constant.Make(9, 8));
    std::fill(constant.values.begin(), constant.values.end(), 4096);
    QVERIFY(half.Make(4, 4));
    QVERIFY(SeamReduce(constant, half));
    QVERIFY(std::all_of(half.values.begin(), half.values.end(), [](int v) { return v == 4096; }));
    std::fill(constant.values.begin(), constant.values.end(), 0);
    QVERIFY(SeamExpandInto(half, constant, 1));
    QCOMPARE(constant.At(7, 7), 4096);
    QCOMPARE(constant.At(8, 7), 0);
}

void TestSeamFinder::writeBack_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("byte");
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("0xFFF") << 0xFFF << 0;
    QTest::newRow("0x1000") << 0x1000 << 1;
    QTest::newRow("0x7FFFF") << 0x7FFFF << 127;
    QTest::newRow("0xFFFFF") << 0xFFFFF << 255;
    QTest::newRow("0x100000") << 0x100000 << 255;
    QTest::newRow("far above") << 0x7FFFFFFF << 255;
}

void TestSeamFinder::writeBack()
{
    QFETCH(int, value);
    QFETCH(int, byte);
    QCOMPARE(int(SeamWriteBack(value)), byte);
}

void TestSeamFinder::rowWeights_data()
{
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QList<int>>("weights");
    QTest::newRow("hard cut") << false << 0 << 0 << QList<int> { 4096, 4096, 4096, 4096, 0, 0, 0, 0, 0 };
    QTest::newRow("marked alone") << true << 0 << 0 << QList<int> { 4096, 4096, 4096, 4096, 2048, 0, 0, 0, 0 };
    // (0.5 + k / 5) and (0.5 - k / 5) of 4096, cut.
    QTest::newRow("runs of two") << true << 2 << 2 << QList<int> { 4096, 4096, 3686, 2867, 2048, 1228, 409, 0, 0 };
    QTest::newRow("uneven runs") << true << 4 << 1 << QList<int> { 3868, 3413, 2958, 2503, 2048, 682, 0, 0, 0 };
}

void TestSeamFinder::rowWeights()
{
    QFETCH(bool, marked);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QList<int>, weights);
    std::int32_t row[9];
    SeamRowWeights(marked, left, right, 4, row);
    QCOMPARE(QList<int>(row, row + 9), weights);
}

void TestSeamFinder::bandMarks_data()
{
    QTest::addColumn<QList<int>>("row");
    QTest::addColumn<int>("seamColumn");
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    // halfBand 3: band columns stand for map columns s - 3 .. s + 3.
    QTest::newRow("45 feathers") << QList<int> { 99, 45, 45, 45, 45, 45, 45, 45, 99 } << 4
                                 << QList<int> { 1, 1, 1, 1, 1, 1, 1 } << 3 << 3;
    QTest::newRow("46 cuts hard") << QList<int> { 45, 45, 45, 45, 46, 45, 45, 45, 45 } << 4
                                  << QList<int> { 0, 0, 0, 0, 0, 0, 0 } << 0 << 0;
    QTest::newRow("runs stop at a high value")
        << QList<int> { 0, 0, 90, 0, 10, 0, 0, U, 0 } << 4 << QList<int> { 0, 0, 1, 1, 1, 1, 0 } << 1 << 2;
    QTest::newRow("at the map's edge") << QList<int> { 5, 5, 5, 5, 99, 99, 99, 99, 99 } << 1
                                       << QList<int> { 0, 0, 1, 1, 1, 1, 0 } << 1 << 2;
    QTest::newRow("no point") << QList<int> { 0, 0, 0, 0, 0, 0, 0, 0, 0 } << -1 << QList<int> { 0, 0, 0, 0, 0, 0, 0 }
                              << 0 << 0;
}

void TestSeamFinder::bandMarks()
{
    QFETCH(QList<int>, row);
    QFETCH(int, seamColumn);
    QFETCH(QList<int>, marks);
    QFETCH(int, left);
    QFETCH(int, right);

    CSeamFinder finder;
    finder.map.assign(row.begin(), row.end());
    finder.mapWidth = int(row.size());
    finder.mapHeight = 1;
    finder.seam = { 3, 0, std::uint16_t(seamColumn < 0 ? SeamNoPoint : seamColumn) };
    finder.halfBand = 3;
    finder.bandWidth = 7;
    finder.bandRows = 1;
    finder.MarkBand();
    QCOMPARE(QList<int>(finder.marks.begin(), finder.marks.end()), marks);
    QCOMPARE(finder.extents[0][0], left);
    QCOMPARE(finder.extents[0][1], right);
}

void TestSeamFinder::fillBand()
{
    // One band row over a 12-pixel overlap row: A covers columns 0..5, B
    // columns 4..9, neither 10 and 11.
    EngineFixture fixture;
    PanoEngine engine;
    engine.background = 0x00102030; // red 48, green 32, blue 16
    CImage a, b;
    const auto bytes = [](int first) {
        return [first](int, int, std::uint8_t bgr[3]) {
            for (int c = 0; c < 3; ++c)
                bgr[c] = std::uint8_t(first + c);
        };
    };
    QVERIFY(makeImage(a, 12, 1, bytes(1)));
    QVERIFY(makeImage(b, 12, 1, bytes(7)));
    CMask maskA(12, 1), maskB(12, 1);
    for (int x = 0; x < 6; ++x)
        maskA.SetBit(0, x, true);
    for (int x = 4; x < 10; ++x)
        maskB.SetBit(0, x, true);

    CSeamFinder finder;
    finder.Init(&engine, &a, &maskA, &b, &maskB);
    finder.overlapA = finder.overlapB = RECT { 0, 0, 12, 1 };
    finder.mapWidth = 12;
    finder.mapHeight = 1;
    finder.seam = { 3, 0, 7 };
    finder.halfBand = 5; // band columns 0..10 stand for map columns 2..12
    finder.bandWidth = 11;
    finder.bandRows = 1;
    QVERIFY(finder.bandA[0].Make(11, 1));
    QVERIFY(finder.bandB[0].Make(11, 1));
    const QList<int> background { 16, 32, 48 };
    for (finder.channel = 0; finder.channel < 3; ++finder.channel) {
        finder.FillBand();
        const int va = 1 + finder.channel, vb = 7 + finder.channel, bg = background[finder.channel];
        const QList<int> expectA { va, va, va, va, vb, vb, vb, vb, bg, bg, 0 };
        const QList<int> expectB { va, va, vb, vb, vb, vb, vb, vb, bg, bg, 0 };
        QCOMPARE(QList<int>(finder.bandA[0].values.begin(), finder.bandA[0].values.end()), expectA);
        QCOMPARE(QList<int>(finder.bandB[0].values.begin(), finder.bandB[0].values.end()), expectB);
        // B's mask takes A's pixels on the red pass only.
        QCOMPARE(maskB.GetBit(0, 2), finder.channel == 2);
        QVERIFY(!maskB.GetBit(0, 0));
    }
}

void TestSeamFinder::findPlacesNoSeam_data()
{
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("along");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<int>("bandWidth");

    QTest::newRow("7 across") << 7 << 40 << false << 0;
    QTest::newRow("7 along") << 40 << 7 << false << 0;
    QTest::newRow("31 rows") << 20 << 31 << false << 0;
    QTest::newRow("32 rows") << 20 << 32 << true << 19;
    // Levels 9, 4 and 2 wide.
    QTest::newRow("9 across") << 9 << 32 << true << 9;
    QTest::newRow("8 across") << 8 << 40 << true << 7;
}

void TestSeamFinder::findPlacesNoSeam()
{
    QFETCH(int, across);
    QFETCH(int, along);
    QFETCH(bool, placed);
    QFETCH(int, bandWidth);

    SeamPair pair(PanoLayoutRow, 0);
    QVERIFY(pair.make(true, 64, texture(1), texture(2), 0));
    const RECT overlap { 100, 10, 100 + across, 10 + along };
    QCOMPARE(pair.find(overlap), 0);
    PanoImageEntry &entry = pair.engine.grid.entries[0];
    QCOMPARE(!entry.seam.empty(), placed);
    QCOMPARE(entry.seamFile >= 0, placed);
    if (!placed) {
        QCOMPARE(pair.bytesB(), pair.before);
        return;
    }
    QCOMPARE(SeamCount(entry.seam), along + 2);
    QCOMPARE(pair.finder.bandWidth, bandWidth);
    QCOMPARE(pair.finder.bandRows, along);
    QVERIFY(pair.bytesB() != pair.before);
    QVERIFY2(pair.fixture.reports.last() == 100, "the last report is the range's end");
    QVERIFY(std::is_sorted(pair.fixture.reports.begin(), pair.fixture.reports.end()));
}

void TestSeamFinder::findBlends_data()
{
    QTest::addColumn<bool>("alongRows");
    QTest::newRow("along rows") << true;
    QTest::newRow("along columns") << false;
}

void TestSeamFinder::findBlends()
{
    // A is flat 200, B flat 50 and covered only from its column 100 (canvas
    // column 200) on: the seam takes the first covered column of B, which
    // has no cheaper neighbour, and the band (half width 37 at level 2)
    // fades from A to B to the right of it.
    QFETCH(bool, alongRows);
    SeamPair pair(PanoLayoutRow, 2);
    QVERIFY(pair.make(alongRows, 64, flat(200), flat(50), 100));
    QCOMPARE(pair.find(pair.overlap), 0);
    QCOMPARE(pair.finder.halfBand, 37);
    const SeamOutline &seam = pair.engine.grid.entries[0].seam;
    QCOMPARE(columnsOf(seam), QList<int>(64, 100));

    for (int along = 0; along < pair.length; ++along) {
        int darkestA = 255, brightestB = 0;
        for (int across = 0; across < SeamPair::span; ++across) {
            const int value = pair.pixelOf(pair.b, across, along)[1];
            const QString where = QStringLiteral("across %1 along %2: %3").arg(across).arg(along).arg(value);
            QVERIFY2(pair.coveredB(across, along), qPrintable(where));
            if (across < 100 - 37) // A's side, copied
                QVERIFY2(value == 200, qPrintable(where));
            else if (across > 100 + 37) // beyond the band
                QVERIFY2(value == 50, qPrintable(where));
            else if (across < 100 - 20 || across > 100 + 20) // the band's outer parts keep their side's colour
                QVERIFY2(std::abs(value - (across < 100 ? 200 : 50)) <= 3, qPrintable(where));
            if (across >= 100 - 37 && across < 100)
                darkestA = std::min(darkestA, value);
            else if (across >= 100 && across <= 100 + 37)
                brightestB = std::max(brightestB, value);
        }
        // The fade: A's half of the band stays brighter than B's half.
        QVERIFY2(darkestA > brightestB, qPrintable(QStringLiteral("%1 / %2").arg(darkestA).arg(brightestB)));
    }
}

void TestSeamFinder::seamAvoidsWhatOnlyAShows()
{
    // The same texture in both photos; A also shows a bright square.
    SeamPair pair(PanoLayoutRow, 2);
    const PixelSource scene = texture(3);
    const PixelSource withSquare = [scene](int across, int along, std::uint8_t bgr[3]) {
        scene(across, along, bgr);
        if (across >= 120 && across < 140 && along >= 30 && along < 50)
            std::memset(bgr, 255, 3);
    };
    const PixelSource shifted
        = [scene](int across, int along, std::uint8_t bgr[3]) { scene(across + SeamPair::shift, along, bgr); };
    QVERIFY(pair.make(true, 80, withSquare, shifted, 0));
    const RECT overlap { 100, 0, 160, 80 };
    QCOMPARE(pair.find(overlap), 0);
    const QList<int> columns = columnsOf(pair.engine.grid.entries[0].seam);
    QCOMPARE(columns.size(), 80);
    // Map columns 20..39 hold the square.
    for (int r = 30; r < 50; ++r)
        QVERIFY2(columns[r] < 20 || columns[r] > 39, qPrintable(QString::number(columns[r])));
}

void TestSeamFinder::workFiles_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("alongRows");
    QTest::newRow("row") << int(PanoLayoutRow) << true;
    QTest::newRow("column") << int(PanoLayoutColumn) << false;
    QTest::newRow("grid, between rows") << int(PanoLayoutGrid) << false;
}

void TestSeamFinder::workFiles()
{
    QFETCH(int, layout);
    QFETCH(bool, alongRows);
    SeamPair pair(layout, 1);
    QVERIFY(pair.make(alongRows, 40, texture(4), texture(5), 0));
    PanoImageEntry &entry = pair.engine.grid.entries[0];
    entry.seamFile = pair.engine.cache.NewIndex(); // replaced, and its file removed
    const int previous = entry.seamFile;
    const QByteArray pieceA = QByteArray(reinterpret_cast<const char *>(pair.a.bits), pair.a.stride * pair.a.Height());
    QCOMPARE(pair.find(pair.overlap, &entry), 0);

    const bool betweenRows = layout == PanoLayoutGrid;
    const SeamOutline &seam = betweenRows ? entry.downSeam : entry.seam;
    QCOMPARE(SeamCount(seam), 42);
    QVERIFY((betweenRows ? entry.seam : entry.downSeam).empty());
    const int mapFile = betweenRows ? entry.downSeamFile : entry.seamFile;
    std::vector<std::uint16_t> map;
    int width = 0, height = 0;
    QVERIFY(pair.engine.cache.LoadDiffMap(mapFile, map, width, height));
    // Rows of the map run along the seam.
    QCOMPARE(width, 300);
    QCOMPARE(height, 40);
    // A seam file the entry named before is replaced.
    QCOMPARE(QFileInfo::exists(pair.engine.cache.FilePath(previous)), betweenRows);
    QCOMPARE(entry.downImageFileA >= 0, betweenRows);
    if (!betweenRows)
        return;
    // Pieces in the photos' own geometry: 40 columns, 300 stored rows;
    // numbered A image, B image, A mask, B mask, then the map.
    QVERIFY(entry.downImageFileA < entry.downImageFileB && entry.downImageFileB < entry.downMaskFileA
        && entry.downMaskFileA < entry.downMaskFileB && entry.downMaskFileB < entry.downSeamFile);
    CImage image;
    QVERIFY(pair.engine.cache.LoadImage(entry.downImageFileA, image));
    QCOMPARE(image.Width(), 40);
    QCOMPARE(image.Height(), 300);
    QCOMPARE(image.Lock(), 0);
    QVERIFY(std::memcmp(image.Row(7) + 3 * 5, pieceA.constData() + (100 + 7) * pair.a.stride + 3 * 5, 3) == 0);
    image.Unlock();
    CMask mask;
    QVERIFY(pair.engine.cache.LoadMask(entry.downMaskFileB, mask));
    QCOMPARE(mask.Width(), 40);
    QVERIFY(mask.GetBit(299, 39));
}

void TestSeamFinder::unwritableWorkFolder()
{
    SeamPair pair(PanoLayoutRow, 2);
    QTemporaryDir dir;
    pair.engine.cache.folder = dir.path() + "/gone";
    QVERIFY(pair.make(true, 40, texture(4), texture(5), 0));
    QCOMPARE(pair.find(pair.overlap), -3);
    QVERIFY(pair.engine.grid.entries[0].seam.empty());
    QCOMPARE(pair.bytesB(), pair.before);
}

void TestSeamFinder::cancel_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("untouched");
    QTest::newRow("at the start") << 0 << true;
    QTest::newRow("after the map") << 5 << true;
    QTest::newRow("in the blue Laplacian") << 26 << true;
    QTest::newRow("after the blue channel") << 43 << false;
    QTest::newRow("at the end") << 100 << false;
}

void TestSeamFinder::cancel()
{
    QFETCH(int, at);
    QFETCH(bool, untouched);
    SeamPair pair(PanoLayoutRow, 2);
    QVERIFY(pair.make(true, 40, texture(4), texture(5), 0));
    pair.fixture.cancelAt(unsigned(at));
    QCOMPARE(pair.find(pair.overlap), -1);
    QCOMPARE(pair.fixture.reports.last(), unsigned(at));
    QCOMPARE(pair.bytesB() == pair.before, untouched);
}

void TestSeamFinder::reroute_data()
{
    QTest::addColumn<Map>("map");
    QTest::addColumn<QList<int>>("request"); // point, first anchor, last anchor: row, column each
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("columns"); // the new seam from its first row

    // 10 columns of 10, column 3 free: the stored seam runs down column 3.
    Map base(10, 40, 10);
    for (int r = 0; r < base.height; ++r)
        base.at(r, 3) = 0;
    const auto steady = [](int n, int c) { return QList<int>(n, c); };
    const int refused = int(SeamRerouteResult::Refused), routed = int(SeamRerouteResult::Routed);

    // From (20, 7) up to (10, 3): the window reaches column 3 again at
    // row 16, and the cheap column holds it from there; down likewise from
    // row 24.
    const QList<int> detour { 4, 5, 6, 7, 6, 5, 4 };
    const QList<int> through = steady(17, 3) + detour + steady(16, 3);
    QTest::newRow("through a point") << base << QList<int> { 20, 7, 10, 3, 30, 3 } << routed << through;
    QTest::newRow("on the seam") << base << QList<int> { 20, 3, 10, 3, 30, 3 } << refused << QList<int> {};
    QTest::newRow("on the seam at an anchor") << base << QList<int> { 10, 3, 10, 3, 30, 3 } << routed << steady(40, 3);
    QTest::newRow("first row") << base << QList<int> { 0, 5, -1, -1, -1, -1 } << refused << QList<int> {};
    QTest::newRow("last row") << base << QList<int> { 39, 5, -1, -1, -1, -1 } << refused << QList<int> {};
    QTest::newRow("beyond an anchor") << base << QList<int> { 8, 5, 10, 3, 30, 3 } << refused << QList<int> {};
    // From the last column the window opens at column 8: two rows on it
    // spans 7..9 and cannot reach column 3.
    QTest::newRow("anchor out of reach") << base << QList<int> { 20, 9, 10, 3, 22, 3 } << refused << QList<int> {};
    QTest::newRow("anchor outside the map") << base << QList<int> { 20, 7, 10, 3, 30, 12 } << refused << QList<int> {};
    QTest::newRow("fresh search") << base << QList<int> { -1, -1, -1, -1, -1, -1 } << routed << steady(40, 3);
    // Without anchors the seam ends at the outermost wide rows.
    QTest::newRow("no anchors") << base << QList<int> { 20, 7, -1, -1, -1, -1 } << routed << through;

    Map uncoveredPoint = base;
    uncoveredPoint.at(20, 7) = U;
    QTest::newRow("uncovered point") << uncoveredPoint << QList<int> { 20, 7, 10, 3, 30, 3 } << refused
                                     << QList<int> {};
    // Row 26 cannot be crossed: the seam below is dropped with its anchor and
    // ends at row 25 in the cheapest column there.
    Map blocked = base;
    for (int c = 0; c < 10; ++c)
        blocked.at(26, c) = U;
    QTest::newRow("blocked below") << blocked << QList<int> { 20, 7, 10, 3, 30, 3 } << routed
                                   << steady(17, 3) + detour + steady(2, 3);
}

void TestSeamFinder::reroute()
{
    QFETCH(Map, map);
    QFETCH(QList<int>, request);
    QFETCH(int, result);
    QFETCH(QList<int>, columns);

    Map plain(10, 40, 10);
    for (int r = 0; r < plain.height; ++r)
        plain.at(r, 3) = 0;
    const SeamOutline stored = SeamSearch(plain.values.data(), plain.width, plain.height);
    QCOMPARE(columnsOf(stored), QList<int>(40, 3));

    SeamOutline rerouted;
    const SeamPoint point { request[0], request[1] }, first { request[2], request[3] }, last { request[4], request[5] };
    QCOMPARE(int(SeamReroute(map.values.data(), map.width, map.height, stored, point, first, last, false, rerouted)),
        result);
    if (result != int(SeamRerouteResult::Routed))
        return;
    QVERIFY(SeamOutlineValid(rerouted, map.width, map.height));
    QCOMPARE(columnsOf(rerouted), columns);
    SeamOutline unused;
    QCOMPARE(SeamReroute(map.values.data(), map.width, map.height, stored, point, first, last, true, unused),
        SeamRerouteResult::Accepted);
}

void TestSeamFinder::findPairSeam()
{
    SeamPair pair(PanoLayoutRow, 2);
    QVERIFY(pair.make(true, 64, flat(200), flat(50), 100));
    QCOMPARE(pair.find(pair.overlap), 0);
    const RECT overlapA = pair.overlap;
    RECT overlapB = pair.overlap;
    OffsetRect(&overlapB, -SeamPair::shift, 0);
    const QByteArray blended = pair.bytesB();

    // A point on the stored seam, not on an anchor row: nothing to do.
    bool changed = true;
    SeamOutline out;
    PanoPointTriple onSeam { { 100, 30 }, { -1, -1 }, { -1, -1 } };
    QCOMPARE(pair.finder.FindPairSeam(PanoCell { 0, 0 }, true, overlapA, overlapB, onSeam, false, changed, out), 0);
    QVERIFY(!changed);
    QVERIFY(out.empty());
    QCOMPARE(pair.bytesB(), blended);

    // Through (x 120, row 30) between anchors on rows 10 and 50.
    changed = true;
    const PanoPointTriple moved { { 120, 30 }, { 100, 10 }, { 100, 50 } };
    QCOMPARE(pair.finder.FindPairSeam(PanoCell { 0, 0 }, true, overlapA, overlapB, moved, true, changed, out), 0);
    QVERIFY(changed);
    QVERIFY(out.empty());
    QCOMPARE(pair.finder.FindPairSeam(PanoCell { 0, 0 }, true, overlapA, overlapB, moved, false, changed, out), 0);
    QVERIFY(changed);
    QVERIFY(SeamOutlineValid(out, 300, 64));
    QCOMPARE(SeamColumnAt(out, 30), 120);
    QCOMPARE(SeamColumnAt(out, 5), 100);
    QCOMPARE(SeamColumnAt(out, 60), 100);
    QVERIFY(pair.bytesB() != blended);
    // The entry keeps its seam.
    QCOMPARE(columnsOf(pair.engine.grid.entries[0].seam), QList<int>(64, 100));

    // A map of another size than the overlap is refused.
    RECT wider = overlapA;
    ++wider.right;
    QCOMPARE(pair.finder.FindPairSeam(PanoCell { 0, 0 }, true, wider, wider, moved, false, changed, out), -3);
    QCOMPARE(pair.finder.FindPairSeam(PanoCell { 0, 0 }, false, overlapA, overlapB, moved, false, changed, out), -3);
}

ZT_TEST_GUILESS_MAIN(TestSeamFinder)
#include "tst_seamfinder.moc"
