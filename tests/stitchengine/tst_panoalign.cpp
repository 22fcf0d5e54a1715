#include "testmain.h"

#include "enginefixture.h"
#include "globalgeometry.h"
#include "image.h"
#include "panoaligner.h"
#include "panoengine.h"
#include "rand15.h"
#include "syntheticscene.h"

#include <QImage>
#include <QImageReader>
#include <QRect>

#include <algorithm>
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

// A 3 x 2 grid of photos of one textured scene, a few pixels apart in size,
// with their known places: crops of a plane (their offsets on it) or views
// of a camera turning about its centre inside a textured sphere (its turns).
class GridShot
{
public:
    static constexpr int cols = 3;
    static constexpr int rows = 2;

    explicit GridShot(bool views)
        : m_scene(89, 12, views ? viewPeriod : 0)
        , m_views(views)
    {
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                const int i = row * cols + col;
                // Neighbours overlap by about 30 %.
                m_sizes << QSize(240 + (i * 7) % 5 - 2, 180 + (i * 3) % 5 - 2);
                m_origins << QPoint(170 * col + (i * 5) % 7 - 3, 126 * row + (i * 3) % 7 - 3);
                m_worlds << product(CMatrix3::Rotation(CVector3 { 0, 1, 0 }, -0.5 * col + 0.004 * i),
                    CMatrix3::Rotation(CVector3 { 1, 0, 0 }, 0.4 * row - 0.003 * i));
            }
        }
    }

    int count() const { return int(m_sizes.size()); }
    QSize size(int i) const { return m_sizes[i]; }
    PixelSource picture(int i) const
    {
        return m_views ? m_scene.Sphere(m_worlds[i], viewFocal, m_sizes[i].width(), m_sizes[i].height(),
                   viewPeriod / (2 * std::numbers::pi), 2)
                       : m_scene.Crop(m_origins[i].x(), m_origins[i].y());
    }
    // What pixel p of photo i shows: a point of the plane, or a direction.
    CVector3 sceneOf(int i, QPointF p) const
    {
        if (!m_views)
            return CVector3 { p.x() + m_origins[i].x(), p.y() + m_origins[i].y(), 0.0 };
        CVector3 d;
        m_worlds[i].Transform(
            CVector3 { p.x() - (m_sizes[i].width() - 1) / 2.0, p.y() - (m_sizes[i].height() - 1) / 2.0, -viewFocal },
            d);
        d.Normalize();
        return d;
    }
    // Whether photo i shows the scene point, and where.
    bool pixelOf(int i, const CVector3 &s, QPointF *p = nullptr) const
    {
        QPointF q(s.x - m_origins[i].x(), s.y - m_origins[i].y());
        if (m_views) {
            CVector3 r;
            transpose(m_worlds[i]).Transform(s, r);
            if (r.z >= 0.0)
                return false;
            q = QPointF(-viewFocal * r.x / r.z + (m_sizes[i].width() - 1) / 2.0,
                -viewFocal * r.y / r.z + (m_sizes[i].height() - 1) / 2.0);
        }
        if (p)
            *p = q;
        return q.x() >= 0 && q.y() >= 0 && q.x() <= m_sizes[i].width() - 1 && q.y() <= m_sizes[i].height() - 1;
    }

private:
    static constexpr double viewFocal = 300.0;
    // The sphere's texture as fine as the photos' centres, in whole cells.
    static constexpr int viewPeriod = 1884;

    static CMatrix3 product(const CMatrix3 &a, const CMatrix3 &b)
    {
        CMatrix3 m;
        m.Product(a, b);
        return m;
    }
    static CMatrix3 transpose(const CMatrix3 &a)
    {
        CMatrix3 m;
        a.TransposeTo(m);
        return m;
    }

    SyntheticScene m_scene;
    bool m_views;
    QList<QSize> m_sizes;
    QList<QPoint> m_origins;
    QList<CMatrix3> m_worlds;
};

// Photo b's picture with the contrast of its part of the overlap with photo a
// reversed where no third photo sees it, so that no other pair's overlap
// changes: a pair the point matcher cannot match and whose overlap disagrees.
PixelSource reversedOverlap(const GridShot &shot, int a, int b, const PixelSource &source)
{
    return [shot, a, b, source](int x, int y, std::uint8_t bgr[3]) {
        source(x, y, bgr);
        const CVector3 s = shot.sceneOf(b, QPointF(x, y));
        if (!shot.pixelOf(a, s))
            return;
        for (int i = 0; i < shot.count(); ++i)
            if (i != a && i != b && shot.pixelOf(i, s))
                return;
        for (int c = 0; c < 3; ++c)
            bgr[c] = std::uint8_t(255 - bgr[c]);
    };
}

// The largest distance, over every two photos that overlap and points
// across their common part, between where the two photos' cameras put one
// scene point: level-0 pixels on the panorama plane (planar model) or the
// angle between the two rays times the focal length (rotation models).
double worstPlacement(const PanoEngine &engine, const GridShot &shot)
{
    const bool planar = engine.modelMode == PanoModelPlanar;
    const auto place = [&](const PanoImageEntry &e, QPointF p) {
        CVector3 out;
        e.camera.Transform(planar
                ? CVector3 { p.x(), p.y(), 1.0 }
                : CVector3 { p.x() - (e.width - 1) / 2.0, p.y() - (e.height - 1) / 2.0, -engine.focal },
            out);
        if (!planar)
            out.Normalize();
        return out;
    };
    double worst = 0.0;
    for (int j = 0; j < shot.count(); ++j) {
        for (int y = 0; y < shot.size(j).height(); y += 8) {
            for (int x = 0; x < shot.size(j).width(); x += 8) {
                const CVector3 s = shot.sceneOf(j, QPointF(x, y));
                const CVector3 v = place(engine.grid.entries[std::size_t(j)], QPointF(x, y));
                for (int i = 0; i < j; ++i) {
                    QPointF q;
                    if (!shot.pixelOf(i, s, &q))
                        continue;
                    const CVector3 u = place(engine.grid.entries[std::size_t(i)], q);
                    const double d = std::hypot(u.x - v.x, u.y - v.y, u.z - v.z);
                    worst = std::max(worst, planar ? d : engine.focal * 2.0 * std::asin(std::min(1.0, d / 2.0)));
                }
            }
        }
    }
    return worst;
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
    void gridWithAHardPair_data();
    void gridWithAHardPair();
    void plainOverlaps_data();
    void plainOverlaps();
    void weakPairSplitsAStrip_data();
    void weakPairSplitsAStrip();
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

void TestPanoAlign::gridWithAHardPair_data()
{
    // The hard pairs, each by its left or upper photo's cell and direction,
    // and the code the alignment answers.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QPoint>>("cells");
    QTest::addColumn<QList<bool>>("horizontal");
    QTest::addColumn<int>("code");
    const QList<bool> across { true }, down { false };
    for (const int mode : { int(PanoModelRotation), int(PanoModelPlanar) }) {
        const char *model = mode == PanoModelPlanar ? "planar" : "rotation";
        QTest::addRow("left column, %s", model) << mode << QList<QPoint> { { 0, 0 } } << down << 0;
        QTest::addRow("right column, %s", model) << mode << QList<QPoint> { { 2, 0 } } << down << 0;
        QTest::addRow("top row, %s", model) << mode << QList<QPoint> { { 0, 0 } } << across << 0;
        QTest::addRow("bottom row, %s", model) << mode << QList<QPoint> { { 1, 1 } } << across << 0;
        // Both pairs of a corner photo: nothing holds it to the others.
        QTest::addRow("a corner cut off, %s", model)
            << mode << QList<QPoint> { { 1, 1 }, { 2, 0 } } << QList<bool> { true, false } << int(PanoNoArrangement);
    }
}

void TestPanoAlign::gridWithAHardPair()
{
    QFETCH(int, mode);
    QFETCH(QList<QPoint>, cells);
    QFETCH(QList<bool>, horizontal);
    QFETCH(int, code);
    EngineFixture fixture;
    const PlanarSwitch planar(mode == PanoModelPlanar);
    PanoEngine engine;
    engine.modelMode = mode;
    // Crops of a plane for the planar model, a turning camera's views for the rotation one.
    const GridShot shot(mode != PanoModelPlanar);
    QList<PixelSource> pictures;
    QList<QSize> sizes;
    for (int i = 0; i < shot.count(); ++i) {
        pictures << shot.picture(i);
        sizes << shot.size(i);
    }
    for (int k = 0; k < cells.size(); ++k) {
        const int a = cells[k].y() * GridShot::cols + cells[k].x();
        const int b = horizontal[k] ? a + 1 : a + GridShot::cols;
        pictures[b] = reversedOverlap(shot, a, b, pictures[b]);
    }
    QCOMPARE(fixture.loadGrid(engine, pictures, sizes, PanoLayoutGrid, GridShot::cols, GridShot::rows, 0), 0);
    fixture.reports.clear();
    CPanoAligner aligner(&engine);
    QCOMPARE(PanoAlign(aligner), code);
    QCOMPARE(fixture.reports.last(), 100u);
    // Exactly the hard pairs failed the check.
    for (const PanoNeighbourPair &pair : engine.grid.NeighbourPairs()) {
        bool hard = false;
        for (int k = 0; k < cells.size(); ++k)
            hard = hard || (cells[k] == QPoint(pair.a.col, pair.a.row) && horizontal[k] == pair.horizontal);
        QCOMPARE(engine.grid.Item(pair.a)->PairFields(pair.horizontal).rejected, std::uint8_t(hard));
    }
    if (code != PanoOk)
        return;
    // Every photo is used and lies where its neighbours, the hard one
    // included, show the same scene.
    QCOMPARE(engine.grid.count, shot.count());
    for (int i = 0; i < shot.count(); ++i)
        QVERIFY(engine.grid.Item(i % GridShot::cols, i / GridShot::cols));
    QCOMPARE(CGlobalGeometry(&engine).Solve(), 0);
    const double worst = worstPlacement(engine, shot);
    QVERIFY2(worst < 2.0, qPrintable(QString::number(worst)));
}

void TestPanoAlign::plainOverlaps_data()
{
    // The sky's brightness from its top to the band, per channel; the camera model.
    QTest::addColumn<int>("gradient");
    QTest::addColumn<int>("mode");
    QTest::newRow("even sky, rotation") << 0 << int(PanoModelRotation);
    QTest::newRow("darkening sky, rotation") << 40 << int(PanoModelRotation);
    QTest::newRow("even sky, planar") << 0 << int(PanoModelPlanar);
}

void TestPanoAlign::plainOverlaps()
{
    // A row of three photos, a few pixels apart in size, whose overlaps show
    // nothing but sky with a little noise of each camera's own; below it a
    // textured band runs through each photo outside the overlaps.
    QFETCH(int, gradient);
    QFETCH(int, mode);
    EngineFixture fixture;
    const PlanarSwitch planar(mode == PanoModelPlanar);
    PanoEngine engine;
    engine.modelMode = mode;
    const SyntheticScene scene(97);
    const QList<QSize> sizes { { 240, 180 }, { 242, 179 }, { 239, 181 } };
    const QList<QPoint> origins { { 0, 0 }, { 170, 2 }, { 340, -1 } };
    constexpr int bandTop = 110;
    QList<PixelSource> pictures;
    for (int i = 0; i < origins.size(); ++i) {
        pictures << [=](int x, int y, std::uint8_t bgr[3]) {
            const int sx = x + origins[i].x(), sy = y + origins[i].y();
            // The overlaps lie at 170 .. 241 and 340 .. 411 along the row.
            const bool overlap = (sx >= 160 && sx < 252) || (sx >= 330 && sx < 422);
            if (sy >= bandTop && !overlap) {
                scene.Colour(sx, sy, bgr);
                return;
            }
            const std::uint32_t h = std::uint32_t(i * 7919 + sx * 104729 + sy * 15485863) * 2654435761U;
            const int shade = gradient * std::clamp(sy, 0, bandTop) / bandTop;
            const int blue = 220 - shade, green = 180 - shade, red = 140 - shade;
            bgr[0] = std::uint8_t(blue + int(h >> 29) - 4 + int((h >> 26) & 7) / 2);
            bgr[1] = std::uint8_t(green + int((h >> 23) & 7) - 4 + int((h >> 20) & 7) / 2);
            bgr[2] = std::uint8_t(red + int((h >> 17) & 7) - 4 + int((h >> 14) & 7) / 2);
        };
    }
    QCOMPARE(fixture.loadGrid(engine, pictures, sizes, PanoLayoutRow, 3, 1, 0), 0);
    CPanoAligner aligner(&engine);
    QCOMPARE(PanoAlign(aligner), 0);
    QCOMPARE(engine.grid.cols, 3);
    QCOMPARE(engine.grid.count, 3);
    for (int i = 0; i < 2; ++i) {
        const PanoImageEntry &a = engine.grid.entries[std::size_t(i)];
        // Nothing to match in: the registration alone places them.
        QCOMPARE(a.rightFallback, std::uint8_t(1));
        QCOMPARE(a.rightRejected, std::uint8_t(0));
    }
}

void TestPanoAlign::weakPairSplitsAStrip_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("row") << int(PanoLayoutRow);
    QTest::newRow("column") << int(PanoLayoutColumn);
}

void TestPanoAlign::weakPairSplitsAStrip()
{
    // Three crops, the second pair's overlap reversed in contrast: a row or
    // a column has no other way round it.
    QFETCH(int, layout);
    EngineFixture fixture;
    const PlanarSwitch planar(true);
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    const bool column = layout == PanoLayoutColumn;
    const SyntheticScene scene(101);
    const QPoint step = column ? QPoint(2, 126) : QPoint(170, 2);
    QList<PixelSource> pictures = scene.Crops({ QPoint(0, 0), step, step * 2 });
    // Photo 1 seen from photo 2.
    const QRect overlap = QRect(QPoint(0, 0), QSize(240, 180)) & QRect(-step, QSize(240, 180));
    pictures[2] = [overlap, source = pictures[2]](int x, int y, std::uint8_t bgr[3]) {
        source(x, y, bgr);
        if (overlap.contains(x, y))
            for (int c = 0; c < 3; ++c)
                bgr[c] = std::uint8_t(255 - bgr[c]);
    };
    QCOMPARE(fixture.loadGrid(engine, pictures, 240, 180, layout, column ? 1 : 3, column ? 3 : 1, 0), 0);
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
    ZT_REQUIRE_SAMPLES();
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
