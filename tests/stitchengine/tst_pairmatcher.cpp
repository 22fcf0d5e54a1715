#include "testmain.h"

#include "enginefixture.h"
#include "image.h"
#include "pairfitter.h"
#include "pairmatcher.h"
#include "panoengine.h"
#include "patchsearch.h"
#include "syntheticscene.h"

#include <cstdlib>

namespace {

constexpr int photoWidth = 256;
constexpr int photoHeight = 192;

// The coarse result of each strip pair at the coarse level: B's origin in A.
void setCoarseShifts(PanoEngine &engine, const QList<QPoint> &offsets, int period = 0)
{
    const int scale = PanoLevelScale(engine.coarseLevel);
    for (int i = 0; i < offsets.size(); ++i) {
        if (engine.grid.layout != PanoLayoutRing && i + 1 == offsets.size())
            break;
        QPoint d = offsets[(i + 1) % offsets.size()] - offsets[i];
        if (d.x() < 0)
            d.rx() += period;
        PanoPairList &list = engine.grid.entries[std::size_t(i)].rightPairs;
        list.count = 1;
        list.pairs[0] = PanoPointPair { d.x() / scale, d.y() / scale, 0, 0 };
        engine.grid.entries[std::size_t(i)].rightAngle = 0.0;
    }
}

void setModel(PanoEngine &engine, bool planar)
{
    engine.modelMode = planar ? PanoModelPlanar : PanoModelRotationGivenFocal;
    engine.focal = 5.0 * photoWidth;
}

// Every pair of A's right list shows B's origin at d (level pixels) within a pixel.
QString offsetsDiffer(const PanoPairList &list, QPoint d)
{
    for (int i = 0; i < list.count; ++i) {
        const PanoPointPair &p = list.pairs[i];
        if (std::abs(p.xA - p.xB - d.x()) > 1 || std::abs(p.yA - p.yB - d.y()) > 1)
            return QStringLiteral("pair %1: (%2, %3) -> (%4, %5), expected offset (%6, %7)")
                .arg(i)
                .arg(p.xA)
                .arg(p.yA)
                .arg(p.xB)
                .arg(p.yB)
                .arg(d.x())
                .arg(d.y());
    }
    return QString();
}

QStringList paths(const PanoEngine &engine)
{
    QStringList list;
    for (const PanoImageEntry &entry : engine.grid.entries)
        list << entry.sourcePath;
    return list;
}

// Runs the first level and the refinements down to `last`, fitting in between.
int matchDownTo(PanoEngine &engine, int last)
{
    CPairMatcher matcher(&engine);
    CPairFitter fitter(&engine);
    for (int level = engine.coarseLevel; level >= last; --level) {
        const int code = matcher.MatchAllPairs(level, level == engine.coarseLevel, 20, 80);
        if (code != PanoOk)
            return code;
        fitter.FitAll(level);
    }
    return PanoOk;
}

} // namespace

class TestPairMatcher : public QObject
{
    Q_OBJECT

private slots:
    void patchSearch_data();
    void patchSearch();
    void narrowOverlapGetsSyntheticPairs();
    void pairsShowTheKnownOffsets_data();
    void pairsShowTheKnownOffsets();
    void nearDuplicates_data();
    void nearDuplicates();
    void nothingDroppedInGridsOrPlanar_data();
    void nothingDroppedInGridsOrPlanar();
    void cancelAndMissingLevels();
    void matchPoint_data();
    void matchPoint();
};

void TestPairMatcher::patchSearch_data()
{
    QTest::addColumn<int>("period"); // of the texture along x; 0 for none
    QTest::addColumn<bool>("flat");
    QTest::addColumn<int>("noise"); // added to the patch, alternating in sign
    QTest::addColumn<bool>("rotation");
    QTest::addColumn<QRect>("window"); // left, top, right, bottom as x, y, width, height
    QTest::addColumn<QPoint>("prediction");
    QTest::addColumn<int>("result"); // 1 for a deviation above 8
    QTest::addColumn<QPoint>("found");
    // The patch is cut around (30, 26) of a 64 x 64 texture.
    QTest::newRow("found near the prediction")
        << 0 << false << 0 << true << QRect(20, 14, 22, 22) << QPoint(31, 25) << 1 << QPoint(30, 26);
    QTest::newRow("window 7 wide") << 0 << false << 0 << true << QRect(27, 14, 7, 22) << QPoint(31, 25) << 0
                                   << QPoint(31, 25);
    QTest::newRow("flat patch") << 0 << true << 0 << true << QRect(20, 14, 22, 22) << QPoint(31, 25) << -1
                                << QPoint(31, 25);
    // Copies every 12 pixels: the one nearest the prediction wins.
    QTest::newRow("repeated texture") << 12 << false << 0 << true << QRect(30, 14, 22, 22) << QPoint(41, 27) << 1
                                      << QPoint(42, 26);
    // A patch differing by 40 per value: too poor for the rotation model.
    QTest::newRow("poor match, rotation")
        << 0 << false << 40 << true << QRect(20, 14, 22, 22) << QPoint(30, 26) << -1 << QPoint(30, 26);
    QTest::newRow("poor match, planar") << 0 << false << 40 << false << QRect(20, 14, 22, 22) << QPoint(30, 26) << 1
                                        << QPoint(30, 26);
}

void TestPairMatcher::patchSearch()
{
    QFETCH(int, period);
    QFETCH(bool, flat);
    QFETCH(int, noise);
    QFETCH(bool, rotation);
    QFETCH(QRect, window);
    QFETCH(QPoint, prediction);
    QFETCH(int, result);
    QFETCH(QPoint, found);
    EngineFixture fixture;
    const SyntheticScene scene(3, 12, period);
    CImage image;
    QVERIFY(makeImage(image, 64, 64,
        flat ? PixelSource([](int, int, std::uint8_t bgr[3]) { bgr[0] = bgr[1] = bgr[2] = 90; }) : scene.Crop(0, 0)));
    std::uint8_t patch[PanoPatchBytes];
    QVERIFY(CutPatch(image, POINT { 30, 26 }, patch));
    for (int i = 0; i < PanoPatchBytes; ++i)
        patch[i] = std::uint8_t(std::clamp(patch[i] + ((i / 3) % 2 ? noise : -noise), 0, 255));
    POINT point { prediction.x(), prediction.y() };
    const RECT r { window.x(), window.y(), window.x() + window.width(), window.y() + window.height() };
    const double deviation = PatchSearch(image, patch, r, point, rotation);
    if (result == 1)
        QVERIFY2(deviation > 8.0, qPrintable(QString::number(deviation)));
    else
        QCOMPARE(deviation, double(result));
    QCOMPARE(QPoint(point.x, point.y), found);
}

void TestPairMatcher::narrowOverlapGetsSyntheticPairs()
{
    EngineFixture fixture;
    PanoEngine engine;
    setModel(engine, false);
    const SyntheticScene scene(5);
    // At level 2 the photos are 64 x 48; B's origin at x = 51 of A leaves an
    // overlap of B's columns 0 .. 51 at level 0, 0 .. 12 at level 2.
    const QList<QPoint> offsets { { 0, 0 }, { 204, 0 } };
    QCOMPARE(fixture.loadGrid(engine, scene.Crops(offsets), photoWidth, photoHeight, PanoLayoutRow, 2, 1, 0), 0);
    QCOMPARE(engine.coarseLevel, 2);
    setCoarseShifts(engine, offsets);
    QCOMPARE(CPairMatcher(&engine).MatchAllPairs(2, true, 20, 40), 0);
    const PanoImageEntry &a = engine.grid.entries[0];
    QCOMPARE(a.rightFallback, std::uint8_t(1));
    QCOMPARE(a.rightPairs.count, 3);
    // Region (0, 0, 12, 47): a triangle at thirds of its extents, then shifted.
    const QList<QPoint> expectedB { { 4, 15 }, { 8, 23 }, { 4, 32 } };
    for (int i = 0; i < 3; ++i) {
        const PanoPointPair &p = a.rightPairs.pairs[i];
        QCOMPARE(QPoint(p.xB, p.yB), expectedB[i]);
        QCOMPARE(QPoint(p.xA - p.xB, p.yA - p.yB), QPoint(51, 0));
    }
    QCOMPARE(a.rightOverlap.left, 204);
    QCOMPARE(a.rightOverlapNext.right, 51);
}

void TestPairMatcher::pairsShowTheKnownOffsets_data()
{
    QTest::addColumn<bool>("planar");
    QTest::newRow("rotation model") << false;
    QTest::newRow("planar model") << true;
}

void TestPairMatcher::pairsShowTheKnownOffsets()
{
    QFETCH(bool, planar);
    EngineFixture fixture;
    const PlanarSwitch planarSwitch(planar);
    PanoEngine engine;
    setModel(engine, planar);
    const SyntheticScene scene(11);
    const QList<QPoint> offsets { { 0, 0 }, { 120, 8 }, { 236, 4 } };
    QCOMPARE(fixture.loadGrid(engine, scene.Crops(offsets), photoWidth, photoHeight, PanoLayoutRow, 3, 1, 0), 0);
    setCoarseShifts(engine, offsets);

    CPairMatcher matcher(&engine);
    for (int level = engine.coarseLevel; level >= 0; --level) {
        const int decodes = fixture.decodeCalls;
        fixture.peakDecodedPhotos = 0;
        QCOMPARE(matcher.MatchAllPairs(level, level == engine.coarseLevel, 20, 80), 0);
        // Full-size photos come from the decoder one pair at a time, the
        // middle photo once for both its pairs.
        QCOMPARE(fixture.decodeCalls - decodes, level == 0 ? 3 : 0);
        QCOMPARE(fixture.peakDecodedPhotos, level == 0 ? 2 : 0);
        for (int i = 0; i < 2; ++i) {
            const PanoImageEntry &a = engine.grid.entries[std::size_t(i)];
            const QPoint d = (offsets[i + 1] - offsets[i]) / PanoLevelScale(level);
            QVERIFY2(a.rightFallback == 0, qPrintable(QStringLiteral("level %1 pair %2").arg(level).arg(i)));
            QVERIFY2(a.rightPairs.count >= 8, qPrintable(QString::number(a.rightPairs.count)));
            const QString wrong = offsetsDiffer(a.rightPairs, d);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("level %1: %2").arg(level).arg(wrong)));
        }
        CPairFitter(&engine).FitAll(level);
    }
    // The overlaps follow the mean offset at level 0.
    QCOMPARE(engine.grid.entries[0].rightOverlap.left, 120);
    QCOMPARE(engine.grid.entries[0].rightOverlapNext.right, 135);
    // Level 0 came one pair at a time and went back to the decoder.
    QCOMPARE(fixture.decodedLive, 0);
    QCOMPARE(engine.grid.count, 3);
}

void TestPairMatcher::nearDuplicates_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QList<QPoint>>("offsets");
    QTest::addColumn<int>("period");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("cols");
    // The pair that ends up joining the photos around the dropped one, and
    // its offset at level 1.
    QTest::addColumn<int>("joined");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("middle repeats the first") << int(PanoLayoutRow) << QList<QPoint> { { 0, 0 }, { 8, 0 }, { 128, 4 } }
                                              << 0 << QStringList { "P0", "P2", "P1" } << 2 << 0 << QPoint(64, 2);
    QTest::newRow("last repeats its predecessor")
        << int(PanoLayoutRow) << QList<QPoint> { { 0, 0 }, { 120, 0 }, { 128, 0 } } << 0
        << QStringList { "P0", "P1", "P2" } << 2 << 0 << QPoint(60, 0);
    QTest::newRow("two alike") << int(PanoLayoutRow) << QList<QPoint> { { 0, 0 }, { 8, 0 } } << 0
                               << QStringList { "P0", "P1" } << 2 << 0 << QPoint(4, 0);
    // A ring of 480 pixels whose fourth photo starts 8 pixels before the first.
    QTest::newRow("ring's last repeats the first")
        << int(PanoLayoutRing) << QList<QPoint> { { 0, 0 }, { 120, 0 }, { 240, 0 }, { 472, 0 } } << 480
        << QStringList { "P0", "P1", "P2", "P3" } << 3 << 2 << QPoint(120, 0);
}

void TestPairMatcher::nearDuplicates()
{
    QFETCH(int, layout);
    QFETCH(QList<QPoint>, offsets);
    QFETCH(int, period);
    QFETCH(QStringList, order);
    QFETCH(int, cols);
    QFETCH(int, joined);
    QFETCH(QPoint, offset);
    EngineFixture fixture;
    PanoEngine engine;
    setModel(engine, false);
    const SyntheticScene scene(13, 12, period);
    const int n = int(offsets.size());
    QCOMPARE(fixture.loadGrid(engine, scene.Crops(offsets), photoWidth, photoHeight, layout, n, 1, 1), 0);
    setCoarseShifts(engine, offsets, period);
    QCOMPARE(matchDownTo(engine, 1), 0);

    QCOMPARE(paths(engine), order);
    QCOMPARE(engine.grid.cols, cols);
    QCOMPARE(engine.grid.count, cols);
    const PanoImageEntry &a = engine.grid.entries[std::size_t(joined)];
    QVERIFY(a.rightPairs.count >= 3);
    const QString wrong = offsetsDiffer(a.rightPairs, offset);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    for (int i = 0; i < cols; ++i)
        QCOMPARE(engine.grid.entries[std::size_t(i)].distinct, std::uint8_t(1));
}

void TestPairMatcher::nothingDroppedInGridsOrPlanar_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("mode");
    QTest::newRow("grid") << int(PanoLayoutGrid) << int(PanoModelRotationGivenFocal);
    QTest::newRow("planar row") << int(PanoLayoutRow) << int(PanoModelPlanar);
}

void TestPairMatcher::nothingDroppedInGridsOrPlanar()
{
    QFETCH(int, layout);
    QFETCH(int, mode);
    PanoEngine engine;
    engine.modelMode = mode;
    engine.grid.layout = layout;
    engine.grid.cols = layout == PanoLayoutGrid ? 2 : 4;
    engine.grid.rows = layout == PanoLayoutGrid ? 2 : 1;
    engine.grid.count = 4;
    for (int i = 0; i < 4; ++i)
        engine.grid.entries.emplace_back(QStringLiteral("P%1").arg(i));
    engine.grid.entries[1].distinct = 0;
    engine.grid.entries[2].distinct = 0;
    CPairMatcher matcher(&engine);
    QVERIFY(!matcher.DropDuplicate(0, 0, 1, 0, 1, true));
    QVERIFY(!matcher.DropDuplicate(
        1, 0, layout == PanoLayoutGrid ? 1 : 2, layout == PanoLayoutGrid ? 1 : 0, 1, layout != PanoLayoutGrid));
    QCOMPARE(paths(engine), (QStringList { "P0", "P1", "P2", "P3" }));
    QCOMPARE(engine.grid.count, 4);
}

void TestPairMatcher::cancelAndMissingLevels()
{
    EngineFixture fixture;
    PanoEngine engine;
    setModel(engine, false);
    const QList<QPoint> offsets { { 0, 0 }, { 100, 0 }, { 200, 0 } };
    QCOMPARE(
        fixture.loadGrid(engine, SyntheticScene(2).Crops(offsets), photoWidth, photoHeight, PanoLayoutRow, 3, 1, 0), 0);
    setCoarseShifts(engine, offsets);
    // Progress before the second of two pairs over 20 .. 40: 30.
    fixture.cancelAt(30);
    QCOMPARE(CPairMatcher(&engine).MatchAllPairs(2, true, 20, 40), int(PanoCancelled));
    QCOMPARE(fixture.reports.mid(fixture.reports.size() - 2), (QList<unsigned> { 20, 30 }));

    setCoarseShifts(engine, offsets);
    fixture.failDecode(QStringLiteral("P1"), -7);
    QCOMPARE(CPairMatcher(&engine).MatchAllPairs(0, true, 20, 40), int(PanoBadInput));
    QCOMPARE(fixture.decodedLive, 0);
}

void TestPairMatcher::matchPoint_data()
{
    QTest::addColumn<QPoint>("pointB");
    QTest::addColumn<QPoint>("pointA");
    QTest::addColumn<QPoint>("refined");
    // B's origin lies at (100, 6) of A.
    QTest::newRow("near the true place") << QPoint(50, 60) << QPoint(153, 64) << QPoint(150, 66);
    // The patch cannot leave B: it is cut around (4, 4) instead.
    QTest::newRow("B's corner") << QPoint(2, 2) << QPoint(101, 9) << QPoint(104, 10);
}

void TestPairMatcher::matchPoint()
{
    QFETCH(QPoint, pointB);
    QFETCH(QPoint, pointA);
    QFETCH(QPoint, refined);
    EngineFixture fixture;
    PanoEngine engine;
    setModel(engine, false);
    QCOMPARE(fixture.loadGrid(engine, SyntheticScene(17).Crops({ { 0, 0 }, { 100, 6 } }), photoWidth, photoHeight,
                 PanoLayoutRow, 2, 1, 0),
        0);
    POINT a { pointA.x(), pointA.y() };
    QCOMPARE(CPairMatcher(&engine).MatchPoint(PanoCell { 0, 0 }, true, 5, POINT { pointB.x(), pointB.y() }, a), 0);
    QCOMPARE(QPoint(a.x, a.y), refined);
    QCOMPARE(fixture.decodedLive, 0);
}

ZT_TEST_GUILESS_MAIN(TestPairMatcher)
#include "tst_pairmatcher.moc"
