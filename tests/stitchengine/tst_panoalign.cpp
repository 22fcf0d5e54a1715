#include "testmain.h"

#include "enginefixture.h"
#include "image.h"
#include "panoaligner.h"
#include "panoengine.h"
#include "rand15.h"
#include "syntheticscene.h"

#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// The alignment's results that must not depend on anything but the photos.
struct Outcome
{
    int code = 0;
    double focal = 0.0;
    int modelMode = 0;
    QByteArray entries; // pair lists, models, fallback flags, tables

    bool operator==(const Outcome &) const = default;
};

Outcome outcomeOf(const PanoEngine &engine, int code)
{
    Outcome o { code, engine.focal, engine.modelMode, {} };
    for (const PanoImageEntry &e : engine.grid.entries) {
        for (const PanoPairList *list : { &e.rightPairs, &e.bottomPairs })
            o.entries.append(reinterpret_cast<const char *>(list), sizeof *list);
        for (const CMatrix3 *m : { &e.rightModel, &e.bottomModel })
            o.entries.append(reinterpret_cast<const char *>(m), sizeof *m);
        o.entries.append(char(e.rightFallback)).append(char(e.bottomFallback));
        for (const std::uint8_t *lut : { e.lutBlue, e.lutGreen, e.lutRed })
            o.entries.append(reinterpret_cast<const char *>(lut), 256);
    }
    return o;
}

// A 24-bit bottom-up DIB of a decoded photo.
QByteArray dibOf(const QImage &photo)
{
    const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
    return makeDib(rgb.width(), rgb.height(), [&rgb](int x, int y, std::uint8_t bgr[3]) {
        const uchar *p = rgb.constScanLine(rgb.height() - 1 - y) + 3 * x;
        bgr[0] = p[2];
        bgr[1] = p[1];
        bgr[2] = p[0];
    });
}

// A set of views of one camera turning about its centre (inside a textured
// sphere), `step` radians apart about the vertical (rows, rings) or the
// horizontal axis (columns).
QList<PixelSource> views(
    const SyntheticScene &scene, int count, double step, bool vertical, double focal, int w, int h, double scale)
{
    QList<PixelSource> pictures;
    for (int i = 0; i < count; ++i) {
        // Turning right means the camera's rays swing towards +x: a turn by
        // -angle about y; turning down, towards +y: a turn by +angle about x.
        const CMatrix3 world = vertical ? CMatrix3::Rotation(CVector3 { 1, 0, 0 }, i * step)
                                        : CMatrix3::Rotation(CVector3 { 0, 1, 0 }, -i * step);
        pictures << scene.Sphere(world, focal, w, h, scale);
    }
    return pictures;
}

} // namespace

class TestPanoAlign : public QObject
{
    Q_OBJECT

private slots:
    void levelTargets_data();
    void levelTargets();
    void searchWindow_data();
    void searchWindow();
    void smallOverlap_data();
    void smallOverlap();
    void balanceGridLoops_data();
    void balanceGridLoops();
    void alignsTranslatedCrops_data();
    void alignsTranslatedCrops();
    void alignsTurningCamera_data();
    void alignsTurningCamera();
    void photosThatShareNothing_data();
    void photosThatShareNothing();
    void deterministic();
    void cancel_data();
    void cancel();
    void withoutLevels();
    void realPhotos();
};

void TestPanoAlign::levelTargets_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<QList<int>>("targets");
    QTest::newRow("one level") << 1 << QList<int> { 80 };
    QTest::newRow("two levels") << 2 << QList<int> { 35, 80 };
    QTest::newRow("three levels") << 3 << QList<int> { 24, 38, 80 };
    QTest::newRow("four levels") << 4 << QList<int> { 21, 26, 39, 80 };
}

void TestPanoAlign::levelTargets()
{
    QFETCH(int, levels);
    QFETCH(QList<int>, targets);
    const std::vector<int> got = CPanoAligner::LevelTargets(levels);
    QCOMPARE(QList<int>(got.begin(), got.end()), targets);
}

void TestPanoAlign::searchWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QList<int>>("window");
    QTest::newRow("100 x 100, horizontal") << QSize(100, 100) << true << QList<int> { 0, -10, 92, 10 };
    QTest::newRow("60 x 120, horizontal") << QSize(60, 120) << true << QList<int> { 0, -12, 54, 12 };
    QTest::newRow("100 x 100, vertical") << QSize(100, 100) << false << QList<int> { -10, 0, 10, 92 };
    QTest::newRow("120 x 60, vertical") << QSize(120, 60) << false << QList<int> { -12, 0, 12, 54 };
}

void TestPanoAlign::searchWindow()
{
    QFETCH(QSize, size);
    QFETCH(bool, horizontal);
    QFETCH(QList<int>, window);
    const RECT r = CPanoAligner::SearchWindow(size.width(), size.height(), horizontal);
    QCOMPARE((QList<int> { r.left, r.top, r.right, r.bottom }), window);
}

void TestPanoAlign::smallOverlap_data()
{
    QTest::addColumn<int>("overlap");
    QTest::addColumn<bool>("small");
    QTest::newRow("13 pixels") << 13 << true;
    QTest::newRow("14 pixels") << 14 << false;
}

void TestPanoAlign::smallOverlap()
{
    QFETCH(int, overlap);
    QFETCH(bool, small);
    EngineFixture fixture;
    const SyntheticScene scene(31, 6);
    CImage a, b;
    QVERIFY(makeImage(a, 64, 48, scene.Crop(0, 0)));
    QVERIFY(makeImage(b, 64, 48, scene.Crop(64 - overlap, 2)));
    PanoEngine engine;
    PanoImageEntry entry(QStringLiteral("A"));
    bool flagged = false;
    QCOMPARE(CPanoAligner(&engine).CoarsePair(a, b, true, entry, &flagged), 0);
    QCOMPARE(entry.rightPairs.count, 1);
    QCOMPARE(QPoint(entry.rightPairs.pairs[0].xA, entry.rightPairs.pairs[0].yA), QPoint(64 - overlap, 2));
    QCOMPARE(flagged, small);
}

void TestPanoAlign::balanceGridLoops_data()
{
    // Shifts R(s), D(s), D(p), R(q) as x, y pairs; scores l = right(s),
    // m = bottom(s), o = bottom(p), t = right(q).
    QTest::addColumn<QList<int>>("shifts");
    QTest::addColumn<QList<double>>("scores");
    QTest::addColumn<QList<int>>("expected");
    // Around the loop: R(s) + D(p) = (101, 82) one way, D(s) + R(q) = (96, 82) the other.
    const QList<int> off5 { 100, 2, 0, 80, 1, 80, 96, 2 };
    QTest::newRow("through p holds, D(s) weaker")
        << off5 << QList<double> { 0.9, 0.1, 0.9, 0.3 } << QList<int> { 100, 2, 5, 80, 1, 80, 96, 2 };
    QTest::newRow("through p holds, R(q) weaker")
        << off5 << QList<double> { 0.9, 0.3, 0.9, 0.1 } << QList<int> { 100, 2, 0, 80, 1, 80, 101, 2 };
    QTest::newRow("through q holds, R(s) weaker")
        << off5 << QList<double> { 0.1, 0.9, 0.2, 0.9 } << QList<int> { 95, 2, 0, 80, 1, 80, 96, 2 };
    QTest::newRow("through q holds, D(p) weaker")
        << off5 << QList<double> { 0.2, 0.9, 0.1, 0.9 } << QList<int> { 100, 2, 0, 80, -4, 80, 96, 2 };
    const QList<int> off4 { 100, 2, 0, 80, 1, 80, 97, 2 };
    QTest::newRow("4 pixels apart: left alone") << off4 << QList<double> { 0.9, 0.1, 0.9, 0.3 } << off4;
    const QList<int> offY { 100, 2, 0, 80, 1, 80, 101, 7 };
    QTest::newRow("5 pixels apart along y")
        << offY << QList<double> { 0.9, 0.1, 0.9, 0.3 } << QList<int> { 100, 2, 0, 75, 1, 80, 101, 7 };
}

void TestPanoAlign::balanceGridLoops()
{
    QFETCH(QList<int>, shifts);
    QFETCH(QList<double>, scores);
    QFETCH(QList<int>, expected);
    PanoEngine engine;
    engine.grid.layout = PanoLayoutGrid;
    engine.grid.cols = engine.grid.rows = 2;
    engine.grid.count = 4;
    for (int i = 0; i < 4; ++i)
        engine.grid.entries.emplace_back(QStringLiteral("P%1").arg(i));
    PanoImageEntry &s = engine.grid.entries[0], &p = engine.grid.entries[1], &q = engine.grid.entries[2];
    const auto set = [](PanoPairList &list, int x, int y) {
        list.count = 1;
        list.pairs[0] = PanoPointPair { x, y, 0, 0 };
    };
    set(s.rightPairs, shifts[0], shifts[1]);
    set(s.bottomPairs, shifts[2], shifts[3]);
    set(p.bottomPairs, shifts[4], shifts[5]);
    set(q.rightPairs, shifts[6], shifts[7]);
    s.rightScore = scores[0];
    s.bottomScore = scores[1];
    p.bottomScore = scores[2];
    q.rightScore = scores[3];
    CPanoAligner(&engine).BalanceGridLoops();
    const QList<int> got { s.rightPairs.pairs[0].xA, s.rightPairs.pairs[0].yA, s.bottomPairs.pairs[0].xA,
        s.bottomPairs.pairs[0].yA, p.bottomPairs.pairs[0].xA, p.bottomPairs.pairs[0].yA, q.rightPairs.pairs[0].xA,
        q.rightPairs.pairs[0].yA };
    QCOMPARE(got, expected);
}

void TestPanoAlign::alignsTranslatedCrops_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<QPoint>>("offsets"); // row-major
    QTest::newRow("row of three") << int(PanoLayoutRow) << 3 << 1 << QList<QPoint> { { 0, 0 }, { 150, 6 }, { 290, 2 } };
    QTest::newRow("column of two") << int(PanoLayoutColumn) << 1 << 2 << QList<QPoint> { { 0, 0 }, { -5, 120 } };
    QTest::newRow("2 x 2 grid") << int(PanoLayoutGrid) << 2 << 2
                                << QList<QPoint> { { 0, 0 }, { 160, 4 }, { 3, 118 }, { 162, 124 } };
}

void TestPanoAlign::alignsTranslatedCrops()
{
    QFETCH(int, layout);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(QList<QPoint>, offsets);
    EngineFixture fixture;
    const PlanarSwitch planar(true);
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    const SyntheticScene scene(41);
    QList<PixelSource> pictures;
    for (const QPoint &o : offsets)
        pictures << scene.Crop(o.x(), o.y());
    QCOMPARE(fixture.loadGrid(engine, pictures, 256, 192, layout, cols, rows, 0), 0);
    fixture.reports.clear();
    CPanoAligner aligner(&engine);
    QCOMPARE(PanoAlign(aligner), 0);
    QCOMPARE(fixture.reports.first(), 0u);
    QCOMPARE(fixture.reports.last(), 100u);
    QVERIFY(std::is_sorted(fixture.reports.begin(), fixture.reports.end()));
    QVERIFY(fixture.reports.contains(20u));

    // Planar models map B's pixels of level 0 onto A's: the known offsets.
    for (const PanoNeighbourPair &pair : engine.grid.NeighbourPairs()) {
        PanoImageEntry &a = *engine.grid.Item(pair.a);
        const PanoPairFields fields = a.PairFields(pair.horizontal);
        const QPoint d = offsets[pair.b.row * cols + pair.b.col] - offsets[pair.a.row * cols + pair.a.col];
        QCOMPARE(fields.fallback, std::uint8_t(0));
        QVERIFY2(std::fabs(fields.model.m[0][2] - d.x()) < 1.0 && std::fabs(fields.model.m[1][2] - d.y()) < 1.0,
            qPrintable(QStringLiteral("(%1, %2) for (%3, %4)")
                           .arg(fields.model.m[0][2])
                           .arg(fields.model.m[1][2])
                           .arg(d.x())
                           .arg(d.y())));
        QVERIFY(std::fabs(fields.model.m[1][0]) < 0.005);
    }
    QCOMPARE(fixture.decodedLive, 0);
}

void TestPanoAlign::alignsTurningCamera_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("focal");
    QTest::addColumn<double>("focalTolerance"); // relative
    QTest::addColumn<double>("angleTolerance"); // degrees
    QTest::newRow("row of three") << int(PanoLayoutRow) << 3 << 0.5 << 300.0 << 0.02 << 0.5;
    QTest::newRow("column of three") << int(PanoLayoutColumn) << 3 << 0.4 << 300.0 << 0.02 << 0.5;
    // Twelve views 30 degrees apart, each 56 degrees wide, close the circle.
    // The ring's focal length is its travel in pixels over one turn, and
    // pixels away from the centre stand for less than their share of a turn
    // (x = f tan θ): the estimate runs a few percent long, the pair angles
    // short, until the ring is closed by the global geometry.
    QTest::newRow("ring of twelve") << int(PanoLayoutRing) << 12 << std::numbers::pi / 6 << 300.0 << 0.05 << 1.5;
}

void TestPanoAlign::alignsTurningCamera()
{
    QFETCH(int, layout);
    QFETCH(int, count);
    QFETCH(double, step);
    QFETCH(double, focal);
    QFETCH(double, focalTolerance);
    QFETCH(double, angleTolerance);
    EngineFixture fixture;
    PanoEngine engine;
    engine.modelMode = PanoModelRotation;
    const bool vertical = layout == PanoLayoutColumn;
    // The sphere's texture as fine as the photos' centres: 2 pi f pixels
    // around, in whole cells.
    const int period = int(std::lround(2 * std::numbers::pi * focal / 12)) * 12;
    const SyntheticScene scene(43, 12, period);
    const QList<PixelSource> pictures
        = views(scene, count, step, vertical, focal, 320, 240, period / (2 * std::numbers::pi));
    QCOMPARE(fixture.loadGrid(engine, pictures, 320, 240, layout, vertical ? 1 : count, vertical ? count : 1, 0), 0);
    CPanoAligner aligner(&engine);
    QCOMPARE(PanoAlign(aligner), 0);
    QCOMPARE(engine.modelMode, int(PanoModelRotation));
    QVERIFY2(std::fabs(engine.focal - focal) < focalTolerance * focal, qPrintable(QString::number(engine.focal)));
    QCOMPARE(engine.grid.cols * engine.grid.rows, count);
    for (const PanoNeighbourPair &pair : engine.grid.NeighbourPairs()) {
        PanoImageEntry &a = *engine.grid.Item(pair.a);
        const PanoPairFields fields = a.PairFields(pair.horizontal);
        QCOMPARE(fields.fallback, std::uint8_t(0));
        const double error = std::fabs(rotationAngle(fields.model) - step);
        QVERIFY2(error < angleTolerance * std::numbers::pi / 180,
            qPrintable(QString::number(error * 180 / std::numbers::pi)));
    }
}

void TestPanoAlign::photosThatShareNothing_data()
{
    QTest::addColumn<bool>("flat");
    QTest::addColumn<int>("mode");
    QTest::newRow("unrelated textures, rotation") << false << int(PanoModelRotation);
    QTest::newRow("unrelated textures, given focal") << false << int(PanoModelRotationGivenFocal);
    QTest::newRow("flat grey") << true << int(PanoModelRotation);
}

void TestPanoAlign::photosThatShareNothing()
{
    QFETCH(bool, flat);
    QFETCH(int, mode);
    EngineFixture fixture;
    const PlanarSwitch planar(mode == PanoModelPlanar);
    PanoEngine engine;
    engine.modelMode = mode;
    engine.focal = 300.0;
    const PixelSource grey = [](int, int, std::uint8_t bgr[3]) { bgr[0] = bgr[1] = bgr[2] = 128; };
    const QList<PixelSource> pictures = flat
        ? QList<PixelSource> { grey, grey }
        : QList<PixelSource> { SyntheticScene(51).Crop(0, 0), SyntheticScene(52).Crop(0, 0) };
    QCOMPARE(fixture.loadGrid(engine, pictures, 256, 192, PanoLayoutRow, 2, 1, 0), 0);
    fixture.reports.clear();
    CPanoAligner aligner(&engine);
    QCOMPARE(PanoAlign(aligner), int(PanoNoArrangement));
    QCOMPARE(fixture.reports.last(), 100u);
}

void TestPanoAlign::deterministic()
{
    const SyntheticScene scene(61);
    const QList<PixelSource> pictures = views(scene, 3, 0.45, false, 280.0, 256, 192, 280.0);
    QList<Outcome> outcomes;
    for (int run = 0; run < 2; ++run) {
        EngineFixture fixture;
        PanoEngine engine;
        engine.modelMode = PanoModelRotation;
        QCOMPARE(fixture.loadGrid(engine, pictures, 256, 192, PanoLayoutRow, 3, 1, 0), 0);
        // Other users of the generator in between change nothing.
        for (int i = 0; i < 1 + run * 37; ++i)
            zt::rand15();
        CPanoAligner aligner(&engine);
        outcomes << outcomeOf(engine, PanoAlign(aligner));
    }
    QCOMPARE(outcomes[0].code, 0);
    QVERIFY(outcomes[0] == outcomes[1]);
}

void TestPanoAlign::cancel_data()
{
    QTest::addColumn<unsigned>("percent");
    QTest::newRow("before the second coarse pair") << 10u;
    QTest::newRow("after the coarse step") << 20u;
    QTest::newRow("at the end") << 100u;
}

void TestPanoAlign::cancel()
{
    QFETCH(unsigned, percent);
    EngineFixture fixture;
    const PlanarSwitch planar(true);
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    const SyntheticScene scene(71);
    QCOMPARE(fixture.loadGrid(engine, { scene.Crop(0, 0), scene.Crop(150, 0), scene.Crop(300, 0) }, 256, 192,
                 PanoLayoutRow, 3, 1, 1),
        0);
    fixture.reports.clear();
    fixture.cancelAt(percent);
    CPanoAligner aligner(&engine);
    QCOMPARE(PanoAlign(aligner), int(PanoCancelled));
    QCOMPARE(fixture.reports.last(), percent);
    QCOMPARE(fixture.decodedLive, 0);
}

void TestPanoAlign::withoutLevels()
{
    // An engine whose image set was never accepted has no levels chosen.
    EngineFixture fixture;
    PanoEngine engine;
    engine.grid.layout = PanoLayoutRow;
    engine.grid.cols = engine.grid.count = 2;
    engine.grid.rows = 1;
    engine.grid.entries.emplace_back(QStringLiteral("P0"));
    engine.grid.entries.emplace_back(QStringLiteral("P1"));
    CPanoAligner aligner(&engine);
    QCOMPARE(PanoAlign(aligner), int(PanoBadInput));
    // Levels chosen but not built: the coarse level cannot be attached.
    engine.coarseLevel = 3;
    engine.workLevel = 1;
    QCOMPARE(PanoAlign(aligner), int(PanoBadInput));
}

void TestPanoAlign::realPhotos()
{
    EngineFixture fixture;
    PanoEngine engine;
    engine.levelOption = 2;
    engine.grid.layout = PanoLayoutRow;
    std::vector<PanoImageSize> sizes;
    for (int i = 1; i <= 3; ++i) {
        QImageReader reader(zt::test::testDataPath(QStringLiteral("panorama/weir_%1.jpg").arg(i)));
        const QImage photo = reader.read();
        QVERIFY2(!photo.isNull(), qPrintable(QStringLiteral("no sample photo: %1").arg(reader.errorString())));
        const QString path = QStringLiteral("weir_%1").arg(i);
        fixture.addRawDib(path, dibOf(photo));
        engine.grid.entries.emplace_back(path);
        sizes.push_back(PanoImageSize { photo.width(), photo.height() });
    }
    engine.grid.cols = engine.grid.count = 3;
    engine.grid.rows = 1;
    PanoChooseLevels(&engine, 3, sizes.data());
    QCOMPARE(engine.grid.PrepareLevels(1, &engine), 0);
    engine.modelMode = PanoModelRotation;
    CPanoAligner aligner(&engine);
    QCOMPARE(PanoAlign(aligner), 0);
    QVERIFY(engine.focal > 0.5 * 1333 && engine.focal < 5.0 * 1333);
    for (int i = 0; i < 2; ++i) {
        const PanoImageEntry &a = engine.grid.entries[std::size_t(i)];
        QCOMPARE(a.rightFallback, std::uint8_t(0));
        QVERIFY(a.rightPairs.count >= 8);
        // Each photo continues its left neighbour to the right.
        QVERIFY(a.rightModel.m[0][2] < 0.0);
    }
}

ZT_TEST_GUILESS_MAIN(TestPanoAlign)
#include "tst_panoalign.moc"
