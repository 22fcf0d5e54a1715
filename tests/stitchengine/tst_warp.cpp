#include "testmain.h"

#include "canvasbounds.h"
#include "enginefixture.h"
#include "image.h"
#include "panoengine.h"
#include "projection.h"
#include "stitchblend.h"
#include "syntheticscene.h"
#include "warpsampler.h"
#include "warpwalk.h"

#include <QDir>

#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

using Pixel = std::function<std::uint8_t(int x, int y, int channel)>;

// A picture's pixels from one function of the channel (0 blue, 1 green, 2 red).
PixelSource channels(const Pixel &pixel)
{
    return [pixel](int x, int y, std::uint8_t bgr[3]) {
        for (int c = 0; c < 3; ++c)
            bgr[c] = pixel(x, y, c);
    };
}

CMatrix3 translation(double x, double y)
{
    CMatrix3 m;
    m.SetIdentity();
    m.m[0][2] = x;
    m.m[1][2] = y;
    return m;
}

// Photo records looking straight ahead, with identity colour tables.
void makePhotos(PanoEngine &engine, int layout, int cols, int rows, int w, int h)
{
    makeGridRecords(engine, layout, cols, rows, w, h);
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.camera.SetIdentity();
        for (int v = 0; v < 256; ++v)
            entry.lutBlue[v] = entry.lutGreen[v] = entry.lutRed[v] = std::uint8_t(v);
    }
}

// Footprints and canvas as the blend lays them out.
void layOut(CStitchBlend &blend)
{
    PanoImageGrid &grid = blend.engine->grid;
    blend.placements.assign(std::size_t(grid.cols) * grid.rows, CImagePlacement {});
    blend.SetPerimeter();
    CCanvasBounds bounds(&blend.canvas, &blend.placements, blend.engine, blend.level);
    if (grid.layout == PanoLayoutRing)
        bounds.ComputeRing(*blend.ringAxis, 0.0);
    else
        bounds.Compute();
}

// Where surface point (c, r) comes from in the photo of this camera, worked
// out from the surface's geometry: its viewing ray v, u = Mᵀ v in the
// camera's frame, (-f u.x / u.z, -f u.y / u.z) from the photo's centre.
bool sourceOf(int layout, double f, double R, const CMatrix3 &camera, int c, int r, double &x, double &y)
{
    CVector3 v;
    if (layout == PanoLayoutGrid) {
        const double lon = c / R, lat = r / R;
        v = CVector3 { std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon) };
    } else if (layout == PanoLayoutColumn) {
        v = CVector3 { c / R, std::sin(r / R), -std::cos(r / R) };
    } else {
        v = CVector3 { std::sin(c / R), r / R, -std::cos(c / R) };
    }
    const auto &m = camera.m;
    const double ux = m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z;
    const double uy = m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z;
    const double uz = m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z;
    x = -f * ux / uz;
    y = -f * uy / uz;
    return uz < 0;
}

// A picture whose blue is its x and green its y: what a warp shows there is
// where it sampled.
std::uint8_t ramp(int x, int y, int c)
{
    return std::uint8_t(c == 0 ? x : c == 1 ? y : 77);
}

// One 120 x 90 ramp photo of a row looking ahead, its footprint laid out.
struct OnePhoto
{
    OnePhoto()
        : blend(&engine, 0)
    {
        engine.focal = 150.0;
        makePhotos(engine, PanoLayoutRow, 1, 1, 120, 90);
        layOut(blend);
        makeImage(source, 120, 90, channels(ramp));
    }

    int Warp(int progressFrom, int progressTo)
    {
        return blend.WarpImage(source, engine.grid.entries[0], 0, warped, mask, locked, progressFrom, progressTo);
    }

    PanoEngine engine;
    CStitchBlend blend;
    CImage source;
    std::unique_ptr<CImage> warped;
    CMask mask;
    bool locked = false;
};

double psnr(double squaredError, std::int64_t samples)
{
    const double mse = squaredError / double(samples);
    return mse == 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// The warp of cell 0 that the layout's renderer runs.
int warpFor(int layout, CStitchBlend &blend, CImage &source, PanoImageEntry &entry, std::unique_ptr<CImage> &warped,
    CMask &mask, bool &locked)
{
    if (layout == PanoLayoutColumn)
        return blend.WarpColumnImage(source, entry, 0, warped, mask, locked, 0, 100);
    if (layout == PanoLayoutGrid)
        return blend.WarpGridImage(source, entry, 0, warped, mask, locked, 0, 100);
    return blend.WarpImage(source, entry, 0, warped, mask, locked, 0, 100);
}

} // namespace

class TestWarp : public QObject
{
    Q_OBJECT

private slots:
    void sampling_data();
    void sampling();
    void warpsFollowTheSurface_data();
    void warpsFollowTheSurface();
    void brightnessOffset_data();
    void brightnessOffset();
    void ringRaysAdvanceExactly();
    void warpsDrawWhatTheSamplerDraws_data();
    void warpsDrawWhatTheSamplerDraws();
    void warpsRunOnTheCallersThread();
    void cameraLookingAway();
    void cancelled();
    void footprintTooLarge();
    void planarBands_data();
    void planarBands();
    void planarCrossFade();
    void planarWithoutLeftNeighbour();
    void planarRenderReproducesTheScene();
    void planarRenderCancelled();
};

void TestWarp::sampling_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("blue");
    // Picture 6 x 4, blue = 10 x + 40 y.
    QTest::newRow("x = 3.0 reads column 3 only") << 3.0 << 1.0 << true << 70;
    QTest::newRow("between four pixels") << 2.5 << 1.5 << true << 85;
    QTest::newRow("last column") << 5.0 << 2.0 << true << 130;
    QTest::newRow("past the last column") << 5.01 << 2.0 << false << 0;
    QTest::newRow("past the last row") << 1.0 << 3.2 << false << 0;
    QTest::newRow("left of column 0") << -0.01 << 1.0 << false << 0;
    QTest::newRow("not a number") << double(NAN) << 1.0 << false << 0;
    QTest::newRow("far away") << 1e300 << 1.0 << false << 0;
}

void TestWarp::sampling()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, drawn);
    QFETCH(int, blue);
    EngineFixture fixture;
    CImage picture;
    QVERIFY(
        makeImage(picture, 6, 4, channels([](int px, int py, int c) { return std::uint8_t(10 * px + 40 * py + c); })));
    const CWarpSampler sampler(picture);
    std::uint8_t out[3] = { 1, 2, 3 };
    QCOMPARE(sampler.Sample(x, y, nullptr, 0, out), drawn);
    if (!drawn) {
        QCOMPARE(out[0], std::uint8_t(1)); // untouched
        return;
    }
    QCOMPARE(int(out[0]), blue);
    QCOMPARE(int(out[2]), blue + 2);

    // The tables act on the four bytes before they are mixed, the offset
    // after, then the clamp: a threshold table halfway between two rows gives
    // half of 255, not the table of the mixed value.
    std::uint8_t threshold[256];
    for (int v = 0; v < 256; ++v)
        threshold[v] = v < 80 ? 0 : 255;
    const std::uint8_t *luts[3] = { threshold, threshold, threshold };
    QVERIFY(sampler.Sample(2.5, 1.5, luts, 0, out));
    QCOMPARE(int(out[0]), 127);
    QVERIFY(sampler.Sample(2.5, 1.5, luts, 200, out));
    QCOMPARE(int(out[0]), 255);
    QVERIFY(sampler.Sample(2.5, 1.5, nullptr, -100, out));
    QCOMPARE(int(out[0]), 0);
}

void TestWarp::warpsFollowTheSurface_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("turned");
    const char *names[] = { "row", "column", "ring", "grid" };
    for (int layout = 0; layout < 4; ++layout) {
        QTest::addRow("%s, ahead", names[layout]) << layout << false;
        QTest::addRow("%s, turned", names[layout]) << layout << true;
    }
}

void TestWarp::warpsFollowTheSurface()
{
    // One photo, its blue its x and green its y: every pixel drawn shows
    // where the surface's geometry says it comes from.
    QFETCH(int, layout);
    QFETCH(bool, turned);
    EngineFixture fixture;
    const int w = 200, h = 150;
    const double f = 180.0;
    PanoEngine engine;
    engine.focal = f;
    engine.renderMode = layout == PanoLayoutGrid ? PanoRenderGrid : PanoRenderRows;
    makePhotos(engine, layout, 1, 1, w, h);
    if (turned) {
        CMatrix3 &camera = engine.grid.entries[0].camera;
        camera.Product(rotationAbout(0, 1, 0, -0.6), rotationAbout(1, 0, 0.3, 0.25));
    }
    CStitchBlend blend(&engine, 0);
    if (layout == PanoLayoutRing)
        blend.ringAxis = std::make_unique<CVector3>(CVector3 { 0, 1, 0 });
    layOut(blend);
    CImage source;
    QVERIFY(makeImage(source, w, h, channels(ramp)));

    std::unique_ptr<CImage> warped;
    CMask mask;
    bool locked = false;
    int code = -99;
    if (layout == PanoLayoutColumn)
        code = blend.WarpColumnImage(source, engine.grid.entries[0], 0, warped, mask, locked, 10, 20);
    else if (layout == PanoLayoutGrid)
        code = blend.WarpGridImage(source, engine.grid.entries[0], 0, warped, mask, locked, 10, 20);
    else
        code = blend.WarpImage(source, engine.grid.entries[0], 0, warped, mask, locked, 10, 20);
    QCOMPARE(code, 0);
    QVERIFY(warped && locked);
    const RECT &rect = blend.placements[0].rect;
    QCOMPARE(warped->Width(), int(rect.right - rect.left));
    QCOMPARE(warped->Height(), int(rect.bottom - rect.top));
    QCOMPARE(fixture.reports.front(), 10u);
    QCOMPARE(fixture.reports.back(), 20u);

    int drawn = 0;
    for (int r = rect.top; r < rect.bottom; ++r) {
        for (int c = rect.left; c < rect.right; ++c) {
            double x, y;
            QVERIFY(sourceOf(layout, f, blend.radius, engine.grid.entries[0].camera, c, r, x, y));
            x += (w - 1) / 2.0;
            y += (h - 1) / 2.0;
            const std::uint8_t *pixel = warped->Row(r - rect.top) + 3 * (c - rect.left);
            if (!mask.GetBit(r - rect.top, c - rect.left)) {
                // Undrawn pixels lie outside the photo or on its last column or row.
                QVERIFY2(x < 0.5 || y < 0.5 || x > w - 2 || y > h - 2,
                    qPrintable(QStringLiteral("(%1, %2) from (%3, %4) not drawn").arg(c).arg(r).arg(x).arg(y)));
                QCOMPARE(pixel[0], std::uint8_t(0xFF)); // the background
                continue;
            }
            ++drawn;
            QVERIFY2(std::fabs(pixel[0] - x) <= 1.0 && std::fabs(pixel[1] - y) <= 1.0,
                qPrintable(QStringLiteral("(%1, %2): %3, %4 for %5, %6")
                               .arg(c)
                               .arg(r)
                               .arg(pixel[0])
                               .arg(pixel[1])
                               .arg(x)
                               .arg(y)));
        }
    }
    // The surfaces squeeze these photos by less than a fifth.
    QVERIFY2(drawn > w * h * 8 / 10, qPrintable(QString::number(drawn)));
}

void TestWarp::brightnessOffset_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("added");
    QTest::newRow("plain row: none") << int(PanoLayoutRow) << 0;
    QTest::newRow("ring: added") << int(PanoLayoutRing) << 20;
    QTest::newRow("column: none") << int(PanoLayoutColumn) << 0;
    QTest::newRow("grid: none") << int(PanoLayoutGrid) << 0;
}

void TestWarp::brightnessOffset()
{
    QFETCH(int, layout);
    QFETCH(int, added);
    EngineFixture fixture;
    PanoEngine engine;
    engine.focal = 150.0;
    engine.renderMode = layout == PanoLayoutGrid ? PanoRenderGrid : PanoRenderRows;
    makePhotos(engine, layout, 1, 1, 120, 90);
    PanoImageEntry &entry = engine.grid.entries[0];
    entry.brightnessOffset = 20;
    entry.lutRed[100] = 90; // the tables still apply
    CStitchBlend blend(&engine, 0);
    blend.ringAxis = std::make_unique<CVector3>(CVector3 { 0, 1, 0 });
    layOut(blend);
    CImage source;
    QVERIFY(makeImage(source, 120, 90, channels([](int, int, int) { return std::uint8_t(100); })));
    std::unique_ptr<CImage> warped;
    CMask mask;
    bool locked = false;
    const int code = warpFor(layout, blend, source, entry, warped, mask, locked);
    QCOMPARE(code, 0);
    const RECT &rect = blend.placements[0].rect;
    const int x = (rect.right - rect.left) / 2, y = (rect.bottom - rect.top) / 2;
    QVERIFY(mask.GetBit(y, x));
    QCOMPARE(int(warped->Row(y)[3 * x]), 100 + added);
    QCOMPARE(int(warped->Row(y)[3 * x + 2]), 90 + added);
}

void TestWarp::ringRaysAdvanceExactly()
{
    // Along a column of 4,000 rows the rays advanced by one small rotation
    // per row land within a millionth of a pixel of those turned row by row.
    const CVector3 axis = [] {
        CVector3 a { 0.3, 1.0, 0.2 };
        a.Normalize();
        return a;
    }();
    const CMatrix3 camera = rotationAbout(0.1, 1, 0, -0.4);
    const double radius = 3000.0, f = 3000.0, theta = 0.45;
    const int first = -2000, last = 1999;
    const double a0 = 0.01, a1 = 0.05;
    CRingColumnRays rays;
    rays.Start(theta, radius, first, last, axis, a0, a1);
    const double step = (a1 - a0) / (last - first);
    double worst = 0.0;
    for (int k = 0; k <= last - first; ++k) {
        CMatrix3 turn, back;
        turn.SetRotation(axis, a0 + k * step);
        turn.TransposeTo(back);
        CVector3 direct;
        back.Transform(CVector3 { radius * std::sin(theta), double(first + k), -radius * std::cos(theta) }, direct);
        CVector3 p { 0, 0, f }, q { 0, 0, f };
        QVERIFY(CProjection::RayToImage(direct, camera, p));
        QVERIFY(CProjection::RayToImage(rays.Next(), camera, q));
        worst = std::max({ worst, std::fabs(p.x - q.x), std::fabs(p.y - q.y) });
    }
    QVERIFY2(worst < 1e-6, qPrintable(QString::number(worst)));

    // Angles less than 0.01 apart, or a column of one row: the start angle throughout.
    for (const auto &[end, rows] : { std::pair { 0.019, 50 }, std::pair { 0.5, 1 } }) {
        CRingColumnRays some;
        some.Start(theta, radius, 7, 7 + rows - 1, axis, 0.01, end);
        CVector3 lastRay;
        for (int k = 0; k < rows; ++k)
            lastRay = some.Next();
        CMatrix3 turn, back;
        turn.SetRotation(axis, 0.01);
        turn.TransposeTo(back);
        CVector3 direct;
        back.Transform(CVector3 { radius * std::sin(theta), 7.0 + rows - 1, -radius * std::cos(theta) }, direct);
        QCOMPARE_LT(
            std::fabs(direct.x - lastRay.x) + std::fabs(direct.y - lastRay.y) + std::fabs(direct.z - lastRay.z), 1e-9);
    }
}

void TestWarp::warpsDrawWhatTheSamplerDraws_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("width");
    for (const int layout : { int(PanoLayoutRow), int(PanoLayoutColumn), int(PanoLayoutGrid) }) {
        // Footprints narrower and wider than one strip of columns.
        QTest::addRow("layout %d, 300 wide", layout) << layout << 300;
        QTest::addRow("layout %d, 700 wide", layout) << layout << 700;
    }
}

void TestWarp::warpsDrawWhatTheSamplerDraws()
{
    // A turned photo of busy pixels through uneven colour tables: every
    // canvas pixel is what the one-pixel sampler gives for its own ray, byte
    // for byte, drawn or not, at the photo's edges too.
    QFETCH(int, layout);
    QFETCH(int, width);
    EngineFixture fixture;
    const int height = width * 3 / 4;
    const double f = width * 0.9;
    PanoEngine engine;
    engine.focal = f;
    engine.renderMode = layout == PanoLayoutGrid ? PanoRenderGrid : PanoRenderRows;
    makePhotos(engine, layout, 1, 1, width, height);
    PanoImageEntry &entry = engine.grid.entries[0];
    entry.camera.Product(rotationAbout(0, 1, 0, -0.45), rotationAbout(1, 0, 0.3, 0.2));
    for (int v = 0; v < 256; ++v) {
        entry.lutBlue[v] = std::uint8_t(255 - v);
        entry.lutGreen[v] = std::uint8_t(v * v / 255);
        entry.lutRed[v] = std::uint8_t(v / 2 + 60);
    }
    CStitchBlend blend(&engine, 0);
    layOut(blend);
    CImage source;
    QVERIFY(makeImage(source, width, height, channels(photoValue)));
    QCOMPARE(source.Lock(), 0);
    std::unique_ptr<CImage> warped;
    CMask mask;
    bool locked = false;
    const int code = warpFor(layout, blend, source, entry, warped, mask, locked);
    QCOMPARE(code, 0);

    // Each pixel's ray as the surfaces give it, one pixel at a time.
    const auto &m = entry.camera.m;
    const double R = blend.radius;
    const CWarpSampler sampler(source);
    const std::uint8_t *luts[3] = { entry.lutBlue, entry.lutGreen, entry.lutRed };
    const CImagePlacement &placement = blend.placements[0];
    const RECT &rect = placement.rect;
    int drawn = 0, undrawn = 0;
    for (int r = rect.top; r < rect.bottom; ++r) {
        for (int c = rect.left; c < rect.right; ++c) {
            const PanoSpan &span = placement.ColSpan(c);
            const PanoSpan &rowSpan = placement.RowSpan(r);
            const bool covered
                = layout == PanoLayoutColumn ? c >= rowSpan.min && c <= rowSpan.max : r >= span.min && r <= span.max;
            double ux = 0, uy = 0, uz = 0;
            if (layout == PanoLayoutGrid) {
                const double cl = std::cos(r / R);
                const CVector3 v { R * (cl * std::sin(c / R)), R * std::sin(r / R), R * (-cl * std::cos(c / R)) };
                ux = m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z;
                uy = m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z;
                uz = m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z;
            } else {
                // A part constant along the line plus the position along it
                // times the camera's row for the cylinder's axis.
                const bool byColumns = layout == PanoLayoutRow;
                const int turn = byColumns ? 0 : 1, axis = byColumns ? 1 : 0;
                const int line = byColumns ? c : r, along = byColumns ? r : c;
                const double s = R * std::sin(line / R), t = -R * std::cos(line / R);
                ux = (m[turn][0] * s + m[2][0] * t) + along * m[axis][0];
                uy = (m[turn][1] * s + m[2][1] * t) + along * m[axis][1];
                uz = (m[turn][2] * s + m[2][2] * t) + along * m[axis][2];
            }
            std::uint8_t expected[3] = { 0xFF, 0xFF, 0xFF };
            const bool draws = covered && uz < 0.0
                && sampler.Sample(
                    ux * (-f / uz) + (width - 1) / 2.0, uy * (-f / uz) + (height - 1) / 2.0, luts, 0, expected);
            const int x = c - rect.left, y = r - rect.top;
            QCOMPARE(mask.GetBit(y, x), draws);
            const std::uint8_t *pixel = warped->Row(y) + 3 * x;
            if (pixel[0] != expected[0] || pixel[1] != expected[1] || pixel[2] != expected[2])
                QFAIL(qPrintable(QStringLiteral("(%1, %2): %3 %4 %5, sampler %6 %7 %8")
                                     .arg(c)
                                     .arg(r)
                                     .arg(pixel[0])
                                     .arg(pixel[1])
                                     .arg(pixel[2])
                                     .arg(expected[0])
                                     .arg(expected[1])
                                     .arg(expected[2])));
            ++(draws ? drawn : undrawn);
        }
    }
    // Most of the footprint is drawn, and its edges leave some pixels out.
    QVERIFY2(drawn > width * height / 2 && undrawn > 0, qPrintable(QStringLiteral("%1 %2").arg(drawn).arg(undrawn)));
    source.Unlock();
}

void TestWarp::warpsRunOnTheCallersThread()
{
    // The engine starts no threads of its own: while a warp of a photo wider
    // than several strips runs, the process has the threads it had before.
    const auto threads
        = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    EngineFixture fixture;
    OnePhoto one;
    one.engine.focal = 2000.0;
    makePhotos(one.engine, PanoLayoutRow, 1, 1, 1800, 300);
    layOut(one.blend);
    QVERIFY(makeImage(one.source, 1800, 300, channels(ramp)));
    QCOMPARE(one.source.Lock(), 0);
    const auto before = threads();
    QVERIFY(before >= 1);
    int reports = 0;
    auto most = before;
    fixture.onProgress = [&](unsigned) {
        ++reports;
        most = std::max(most, threads());
    };
    QCOMPARE(one.Warp(0, 100), 0);
    QVERIFY2(reports > 1000, qPrintable(QString::number(reports)));
    QCOMPARE(most, before);
    one.source.Unlock();
}

void TestWarp::cameraLookingAway()
{
    // The footprint of a photo looking ahead, warped with a camera turned
    // round: every ray lies behind it, and nothing is drawn.
    EngineFixture fixture;
    OnePhoto photo;
    photo.engine.grid.entries[0].camera = rotationAbout(0, 1, 0, pi);
    QCOMPARE(photo.Warp(0, 100), 0);
    QCOMPARE(photo.mask.BoundingRect().right, 0); // an empty mask's rectangle
}

void TestWarp::cancelled()
{
    EngineFixture fixture;
    OnePhoto photo;
    // At the first report: nothing is made.
    fixture.cancelAt(30);
    QCOMPARE(photo.Warp(30, 60), -1);
    QVERIFY(!photo.warped && !photo.locked);
    // Halfway through the columns: what was made stays the caller's.
    fixture.cancelAt(45);
    QCOMPARE(photo.Warp(30, 60), -1);
    QVERIFY(photo.warped && photo.locked && !photo.mask.IsEmpty());
    QCOMPARE(fixture.reports.back(), 45u);
}

void TestWarp::footprintTooLarge()
{
    // Footprints beyond what memory (or 32 bits) can hold: -2, nothing
    // handed out, no abort.
    EngineFixture fixture;
    OnePhoto photo;
    for (const RECT rect : { RECT { 0, 0, 200000, 200000 }, RECT { -2000000000, 0, 2000000000, 10 } }) {
        photo.blend.placements[0].rect = rect;
        QCOMPARE(photo.Warp(0, 100), -2);
        QVERIFY(!photo.warped && !photo.locked && photo.mask.IsEmpty());
    }
}

void TestWarp::planarBands_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("lastColumn");
    // Photos 400 wide at the level: bands of 2 x 10 + 1 = 21 about the
    // middle of the overlap [300, 399), column 349.
    QTest::newRow("row: up to the end of the next band") << int(PanoLayoutRow) << 359;
    QTest::newRow("grid: two band widths past the middle") << int(PanoLayoutGrid) << 349 + 42;
}

void TestWarp::planarBands()
{
    QFETCH(int, layout);
    QFETCH(int, lastColumn);
    PanoEngine engine;
    makePhotos(engine, layout, 2, 1, 800, 400);
    CStitchBlend blend(&engine, 1);
    blend.placements.assign(2, CImagePlacement {});
    blend.placements[0].rect = RECT { 0, 0, 399, 200 };
    blend.placements[1].rect = RECT { 300, 5, 699, 205 };

    RECT first = blend.placements[0].rect;
    PlanarBandLimits bands;
    blend.PlanarBands(engine.grid.entries[0], 0, 0, first, bands);
    QCOMPARE(bands.leftEnd - bands.leftStart, 1); // no neighbour: an empty band far away
    QCOMPARE_LT(bands.leftStart, -1000000000);
    QCOMPARE(bands.lastColumn, lastColumn);
    QCOMPARE(bands.lastRow, 1073741823);
    QCOMPARE(first.right, lastColumn + 1 < 399 ? lastColumn + 1 : 399);

    RECT second = blend.placements[1].rect;
    blend.PlanarBands(engine.grid.entries[1], 1, 0, second, bands);
    QCOMPARE(bands.leftStart, 339);
    QCOMPARE(bands.leftEnd, 360);
    QCOMPARE(256 / (bands.leftEnd - bands.leftStart), 12);
    QCOMPARE(second.left, 339);
    QCOMPARE(second.right, 699);
}

void TestWarp::planarCrossFade()
{
    // A black photo and a white one overlapping by 100 columns: across the
    // 21-column band the white one's weight climbs 0, 12, ..., 240.
    EngineFixture fixture;
    fixture.addRawDib(
        QStringLiteral("black"), makeDib(400, 60, channels([](int, int, int) { return std::uint8_t(0); })));
    fixture.addRawDib(
        QStringLiteral("white"), makeDib(400, 60, channels([](int, int, int) { return std::uint8_t(255); })));
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    engine.renderMode = PanoRenderPlanar;
    engine.workLevel = engine.coarseLevel = 0;
    makePhotos(engine, PanoLayoutRow, 2, 1, 400, 60);
    engine.grid.entries[0].sourcePath = QStringLiteral("black");
    engine.grid.entries[1].sourcePath = QStringLiteral("white");
    engine.grid.entries[1].camera = translation(300, 0);
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.levels.assign(1, nullptr);
        entry.reloadLevels = 1;
    }
    CStitchBlend blend(&engine, 0);
    blend.placements.assign(2, CImagePlacement {});
    CCanvasBounds(&blend.canvas, &blend.placements, &engine, 0).Compute();
    QCOMPARE(blend.RenderPlanar(), 0);
    QVERIFY(engine.output);
    CImage output(engine.output);
    QCOMPARE(output.Lock(), 0);
    const std::uint8_t *row = output.Row(30);
    for (int c = 330; c < 370; ++c) {
        const int weight = c < 339 ? 0 : c < 360 ? 12 * (c - 339) : 256;
        QCOMPARE(int(row[3 * c]), std::min(255, (255 * weight) >> 8));
    }
    output.Unlock();
    QCOMPARE(fixture.reports.back(), 100u);
    QCOMPARE(fixture.decodedLive, std::int64_t(0)); // every level given back
}

void TestWarp::planarWithoutLeftNeighbour()
{
    // The first photo of a row has no band: it covers what the canvas shows
    // instead of fading in over it.
    EngineFixture fixture;
    fixture.addRawDib(
        QStringLiteral("grey"), makeDib(80, 40, channels([](int, int, int) { return std::uint8_t(90); })));
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    makePhotos(engine, PanoLayoutRow, 1, 1, 80, 40);
    PanoImageEntry &entry = engine.grid.entries[0];
    entry.sourcePath = QStringLiteral("grey");
    entry.levels.assign(1, nullptr);
    entry.reloadLevels = 1;
    entry.brightnessOffset = 5; // the planar warp always adds it
    CStitchBlend blend(&engine, 0);
    blend.placements.assign(1, CImagePlacement {});
    CCanvasBounds(&blend.canvas, &blend.placements, &engine, 0).Compute();
    std::unique_ptr<CImage> canvas;
    CMask mask;
    bool locked = false;
    QCOMPARE(blend.CreateCanvas(canvas, mask, blend.canvas, locked), 0);
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) {
            mask.SetBit(y, x, true);
            canvas->Row(y)[3 * x] = 10;
        }
    RECT rect = blend.placements[0].rect;
    PlanarBandLimits bands;
    blend.PlanarBands(entry, 0, 0, rect, bands);
    QCOMPARE(blend.WarpPlanar(entry, 0, 0, rect, bands, *canvas, mask, 0, 100), 0);
    QCOMPARE(int(canvas->Row(20)[3 * 40]), 95);
    QCOMPARE(int(canvas->Row(0)[3 * 0]), 95);

    // Without a picture to read: -3, the canvas untouched.
    fixture.failDecode(QStringLiteral("grey"), -7);
    canvas->Row(20)[3 * 40] = 10;
    QCOMPARE(blend.WarpPlanar(entry, 0, 0, rect, bands, *canvas, mask, 0, 100), -3);
    QCOMPARE(int(canvas->Row(20)[3 * 40]), 10);
}

void TestWarp::planarRenderReproducesTheScene()
{
    // Four crops of the textured scene at known offsets, their cameras those
    // offsets: inside the crop rectangle the planar render shows the scene
    // again.
    EngineFixture fixture;
    const SyntheticScene scene(5);
    const QPoint offsets[4] = { { 0, 0 }, { 120, 3 }, { 2, 90 }, { 121, 92 } };
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    engine.renderMode = PanoRenderPlanar;
    engine.workLevel = engine.coarseLevel = 0;
    makePhotos(engine, PanoLayoutGrid, 2, 2, 180, 130);
    for (int i = 0; i < 4; ++i) {
        const QString path = QStringLiteral("crop%1").arg(i);
        const QPoint o = offsets[i];
        fixture.addRawDib(path, makeDib(180, 130, scene.Crop(o.x(), o.y())));
        PanoImageEntry &entry = engine.grid.entries[std::size_t(i)];
        entry.sourcePath = path;
        entry.levels.assign(1, nullptr);
        entry.reloadLevels = 1;
        entry.camera = translation(o.x(), o.y());
    }
    engine.output = PanoAlloc(64); // a previous panorama, replaced
    const int blocksBefore = fixture.liveAllocations();
    CStitchBlend blend(&engine, 0);
    blend.placements.assign(4, CImagePlacement {});
    CCanvasBounds(&blend.canvas, &blend.placements, &engine, 0).Compute();
    QCOMPARE(blend.RenderPlanar(), 0);
    QCOMPARE(fixture.liveAllocations(), blocksBefore); // the old output freed, the new one held

    const RECT &crop = engine.cropRect;
    QCOMPARE_GT(crop.right - crop.left, 250);
    QCOMPARE_GT(crop.bottom - crop.top, 180);
    CImage output(engine.output);
    QCOMPARE(output.Lock(), 0);
    double squared = 0.0;
    std::int64_t samples = 0;
    for (int y = crop.top; y < crop.bottom; ++y) {
        for (int x = crop.left; x < crop.right; ++x) {
            std::uint8_t expected[3];
            scene.Colour(x + blend.canvas.left, y + blend.canvas.top, expected);
            for (int c = 0; c < 3; ++c) {
                const double d = output.Row(y)[3 * x + c] - expected[c];
                squared += d * d;
                ++samples;
            }
        }
    }
    output.Unlock();
    QVERIFY2(psnr(squared, samples) >= 30.0, qPrintable(QString::number(psnr(squared, samples))));
    QCOMPARE(fixture.decodedLive, std::int64_t(0));
}

void TestWarp::planarRenderCancelled()
{
    EngineFixture fixture;
    fixture.addRawDib(QStringLiteral("a"), makeDib(100, 80, channels(ramp)));
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    engine.renderMode = PanoRenderPlanar;
    makePhotos(engine, PanoLayoutRow, 2, 1, 100, 80);
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.sourcePath = QStringLiteral("a");
        entry.levels.assign(1, nullptr);
        entry.reloadLevels = 1;
    }
    engine.grid.entries[1].camera = translation(70, 0);
    const PanoDibHandle previous = PanoAlloc(64);
    engine.output = previous;
    engine.cropRect = RECT { 1, 2, 3, 4 };
    CStitchBlend blend(&engine, 0);
    blend.placements.assign(2, CImagePlacement {});
    CCanvasBounds(&blend.canvas, &blend.placements, &engine, 0).Compute();
    fixture.cancelAt(50); // the end of the first photo
    QCOMPARE(blend.RenderPlanar(), -1);
    QCOMPARE(engine.output, previous);
    QCOMPARE(engine.cropRect.right, 3);
    QCOMPARE(fixture.decodedLive, std::int64_t(0));
}

ZT_TEST_GUILESS_MAIN(TestWarp)
#include "tst_warp.moc"
