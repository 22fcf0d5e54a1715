#include "testmain.h"

#include "canvasbounds.h"
#include "image.h"
#include "panoengine.h"
#include "placementcheck.h"
#include "projection.h"
#include "renderscene.h"
#include "stitchblend.h"
#include "syntheticscene.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// A 3 x 2 grid whose first photo of the second row reaches `crossing`
// pixels and a quarter past longitude 0 at the rendered level, while its
// neighbours start a few pixels right of it, as a real grid's photo was
// found lying. With the planar model the photo starts as far left of the
// canvas's column 0, where nothing wraps. Rotation photos are views of the
// render scene, 40 degrees apart across and 32 up and down; planar photos
// crops of a textured plane, 100 and 80 pixels apart at full size. The
// cameras are set as the global geometry hands them over; the bounds then
// lay the grid out.
class GridAcrossZero
{
public:
    GridAcrossZero(bool planar, int levelOption, int crossing);

    // The canvas from the bounds, then the look before rendering: its code.
    int LayOut();
    // The look before rendering alone.
    int Check() { return CPlacementCheck(&engine, blend.placements, blend.canvas, blend.level).Run(); }
    // The renderer of the model; its code.
    int Render() { return m_planar ? blend.RenderPlanar() : blend.RenderGrid(); }
    // Where photo i shows in the output: the offset, within 4 pixels either
    // way, at which the output best agrees with what the photo alone shows
    // (3 pixels inside its edges and clear of the others), and the mean
    // difference per channel there; 255 when it shows nowhere near.
    double Find(int i, QPoint &offset) const;
    // The points of photo i that no other photo shows.
    int UniqueCount(int i) const { return int(m_unique[std::size_t(i)].size()); }

    EngineFixture fixture;
    PanoEngine engine;
    CStitchBlend blend { &engine, 0 };
    PlanarSwitch planarSwitch;
    bool loaded = false;

private:
    // A canvas point that photo i alone shows, and its colour there.
    struct Sample
    {
        int c;
        int r;
        std::uint8_t bgr[3];
    };
    static constexpr int photos = 6;

    // Where canvas point (c, r) falls in photo i's level picture.
    bool Source(int i, double c, double r, double &x, double &y) const;
    // Photo i shows (c, r) at least `inset` pixels inside its edges.
    bool Covers(int i, int c, int r, double inset) const;
    // The leftmost canvas x of a camera's photo, on either side of longitude 0.
    double Leftmost(const CMatrix3 &camera) const;
    // Photo i's level picture at (x, y), bilinear as the planar warp samples it.
    void PlanarColour(int i, double x, double y, std::uint8_t bgr[3]) const;
    void CollectUnique(const QRect &area);

    bool m_planar;
    int m_scale = 1; // 2^level
    int m_width = renderPhotoWidth;
    int m_height = renderPhotoHeight;
    double m_radius = 0.0;
    QList<CMatrix3> m_cameras; // rotation; planar: affine maps of level pixels
    QList<PixelSource> m_pictures;
    std::vector<std::vector<Sample>> m_unique;
};

GridAcrossZero::GridAcrossZero(bool planar, int levelOption, int crossing)
    : planarSwitch(planar)
    , m_planar(planar)
{
    // Photos of 160 x 120 have levels 0 to 2.
    const int level = std::min(levelOption, 2);
    m_scale = 1 << level;
    m_width = renderPhotoWidth / m_scale;
    m_height = renderPhotoHeight / m_scale;
    QRect area;
    if (planar) {
        // Whole level pixels but for the crossing photo, whose first column
        // (x - 0.5, rounded to even) lands on column -crossing.
        const SyntheticScene plane(11);
        for (int i = 0; i < photos; ++i) {
            const int col = i % 3, row = i / 3;
            CMatrix3 shift = rotationAbout(0, 0, 1, 0);
            shift.m[0][2] = i == 3 ? 0.25 - crossing : col * 100 / m_scale + (row == 0 ? 3 : -2);
            shift.m[1][2] = row * 80 / m_scale;
            m_cameras.append(shift);
            m_pictures.append(plane.Crop(500 + int(std::lround(shift.m[0][2] * m_scale)), 500 + row * 80));
            area |= QRect(int(std::floor(shift.m[0][2])), int(shift.m[1][2]), m_width, m_height);
        }
    } else {
        // A turn about the vertical moves a footprint along x by the angle
        // times the radius.
        m_radius = PanoPerimeter(renderFocal, level) * 0.5 / pi;
        const auto yawFor
            = [this](double pitch, double left) { return (left - Leftmost(view(0, pitch))) / m_radius * 180 / pi; };
        const double yaws[2] = { yawFor(-16, 3.25), yawFor(16, -crossing - 0.25) };
        for (int i = 0; i < photos; ++i) {
            m_cameras.append(view(yaws[i / 3] + 40 * (i % 3), i < 3 ? -16 : 16));
            m_pictures.append(sphereView(m_cameras.last(), renderPhotoWidth, renderPhotoHeight));
        }
        area = QRect(-crossing - 3, int(-m_radius), int(m_radius * 2.5), int(2 * m_radius));
    }
    loaded
        = fixture.loadGrid(engine, m_pictures, renderPhotoWidth, renderPhotoHeight, PanoLayoutGrid, 3, 2, levelOption)
            == 0
        && engine.MakeWorkFolder() && engine.workLevel == level;
    blend.level = level;
    engine.focal = renderFocal;
    engine.modelMode = planar ? PanoModelPlanar : PanoModelRotation;
    engine.renderMode = planar ? PanoRenderPlanar : PanoRenderGrid;
    for (int i = 0; i < photos; ++i) {
        PanoImageEntry &entry = engine.grid.entries[std::size_t(i)];
        entry.camera = m_cameras[i];
        for (int v = 0; v < 256; ++v)
            entry.lutBlue[v] = entry.lutGreen[v] = entry.lutRed[v] = std::uint8_t(v);
    }
    CollectUnique(area);
}

bool GridAcrossZero::Source(int i, double c, double r, double &x, double &y) const
{
    if (m_planar) {
        x = c - m_cameras[i].m[0][2];
        y = r - m_cameras[i].m[1][2];
        return true;
    }
    const double lon = c / m_radius, lat = r / m_radius;
    CVector3 image { 0, 0, renderFocal / m_scale };
    if (!CProjection::RayToImage(
            CVector3 { std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon) }, m_cameras[i],
            image))
        return false;
    x = image.x + (renderPhotoWidth - 1) / 2.0 / m_scale;
    y = image.y + (renderPhotoHeight - 1) / 2.0 / m_scale;
    return true;
}

bool GridAcrossZero::Covers(int i, int c, int r, double inset) const
{
    double x = 0, y = 0;
    return Source(i, c, r, x, y) && x >= inset && y >= inset && x <= m_width - 1 - inset && y <= m_height - 1 - inset;
}

double GridAcrossZero::Leftmost(const CMatrix3 &camera) const
{
    double left = 1e9;
    for (int v = 0; v < m_height; ++v) {
        for (int u = 0; u < m_width; u += (v == 0 || v == m_height - 1) ? 1 : m_width - 1) {
            CVector3 ray;
            camera.Transform(CVector3 { u - (renderPhotoWidth - 1) / 2.0 / m_scale,
                                 v - (renderPhotoHeight - 1) / 2.0 / m_scale, -renderFocal / m_scale },
                ray);
            left = std::min(left, std::atan2(ray.x, -ray.z) * m_radius);
        }
    }
    return left;
}

void GridAcrossZero::PlanarColour(int i, double x, double y, std::uint8_t bgr[3]) const
{
    // A level pixel is the rounded mean of its block of full-size pixels.
    const auto pixel = [&](int px, int py, int k) {
        int sum = m_scale * m_scale / 2;
        for (int dy = 0; dy < m_scale; ++dy) {
            for (int dx = 0; dx < m_scale; ++dx) {
                std::uint8_t full[3];
                m_pictures[i](m_scale * px + dx, m_scale * py + dy, full);
                sum += full[k];
            }
        }
        return sum / (m_scale * m_scale);
    };
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    for (int k = 0; k < 3; ++k)
        bgr[k] = std::uint8_t(std::lround((1 - fy) * ((1 - fx) * pixel(x0, y0, k) + fx * pixel(x0 + 1, y0, k))
            + fy * ((1 - fx) * pixel(x0, y0 + 1, k) + fx * pixel(x0 + 1, y0 + 1, k))));
}

void GridAcrossZero::CollectUnique(const QRect &area)
{
    m_unique.assign(photos, {});
    for (int r = area.top(); r <= area.bottom(); ++r) {
        for (int c = area.left(); c <= area.right(); ++c) {
            int only = -1;
            for (int i = 0; i < photos && only != -2; ++i)
                if (Covers(i, c, r, -3.0))
                    only = only == -1 && Covers(i, c, r, 3.0) ? i : -2;
            if (only < 0)
                continue;
            Sample sample { c, r, {} };
            if (m_planar) {
                double x = 0, y = 0;
                Source(only, c, r, x, y);
                PlanarColour(only, x, y, sample.bgr);
            } else {
                sceneColour(c / m_radius, r / m_radius, sample.bgr);
            }
            m_unique[std::size_t(only)].push_back(sample);
        }
    }
}

int GridAcrossZero::LayOut()
{
    blend.placements.assign(photos, CImagePlacement {});
    blend.SetPerimeter();
    CCanvasBounds(&blend.canvas, &blend.placements, &engine, blend.level).Compute();
    engine.canvasRect = blend.canvas;
    engine.blendRect = blend.canvas;
    return Check();
}

double GridAcrossZero::Find(int i, QPoint &offset) const
{
    CImage picture;
    if (!engine.output || picture.Attach(engine.output) != PanoOk || picture.Lock() != PanoOk)
        return 255.0;
    double best = 255.0;
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            double sum = 0.0;
            for (const Sample &sample : m_unique[std::size_t(i)]) {
                const int x = sample.c + dx - blend.canvas.left, y = sample.r + dy - blend.canvas.top;
                if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) {
                    sum += 3 * 255.0;
                    continue;
                }
                const std::uint8_t *got = picture.Row(y) + 3 * x;
                for (int k = 0; k < 3; ++k)
                    sum += std::abs(int(got[k]) - int(sample.bgr[k]));
            }
            const double error = sum / (3.0 * double(std::max<std::size_t>(m_unique[std::size_t(i)].size(), 1)));
            if (error < best) {
                best = error;
                offset = QPoint(dx, dy);
            }
        }
    }
    picture.Unlock();
    picture.Detach();
    return best;
}

} // namespace

class TestRender : public QObject
{
    Q_OBJECT

private slots:
    void rendersTheScene_data();
    void rendersTheScene();
    void thirdPhotoTrimmed();
    void ringWrapsRound();
    void gridRowsAndProgress();
    void cancelKeepsThePrevious();
    void workFilesReplaced();
    void workFolderLost();
    void blendCanvasSize_data();
    void blendCanvasSize();
    void failedFinetunePutsBack_data();
    void failedFinetunePutsBack();
    void ringThatDoesNotClose();
    void gridAcrossLongitudeZero_data();
    void gridAcrossLongitudeZero();
    void lookBeforeRendering_data();
    void lookBeforeRendering();
};

void TestRender::rendersTheScene_data()
{
    QTest::addColumn<Shot>("shot");
    QTest::newRow("row of two") << rowShot({ 40, 80 });
    QTest::newRow("row of three") << rowShot({ 40, 60, 80 });
    QTest::newRow("column of two") << Shot { PanoLayoutColumn, 1, 2, { view(0, 0), view(0, 35) } };
    QTest::newRow("grid of 2 x 2") << gridOfFour();
    QTest::newRow("ring of eight") << ringOfEight();
}

void TestRender::rendersTheScene()
{
    QFETCH(Shot, shot);
    RenderScene scene(shot);
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    QVERIFY(scene.engine.output);
    QVERIFY(!IsRectEmpty(&scene.engine.cropRect));
    const double error = scene.MeanError();
    QVERIFY2(error < 2.0, qPrintable(QStringLiteral("mean difference %1").arg(error)));
    QCOMPARE(scene.fixture.reports.last(), 100u);

    // Every neighbour pair keeps its seam, and the photos their warped copies.
    PanoImageGrid &grid = scene.engine.grid;
    for (const PanoNeighbourPair &pair : grid.NeighbourPairs()) {
        const PanoImageEntry *a = grid.Item(pair.a);
        const bool betweenRows = grid.layout == PanoLayoutGrid && !pair.horizontal;
        const std::vector<std::uint16_t> &seam = betweenRows ? a->downSeam : a->seam;
        if (betweenRows && pair.a.col > 0)
            continue; // a grid keeps one seam per row strip, in the row's first photo
        QVERIFY2(!seam.empty(), qPrintable(QStringLiteral("pair at %1, %2").arg(pair.a.col).arg(pair.a.row)));
        QVERIFY(QFileInfo::exists(scene.engine.cache.FilePath(betweenRows ? a->downSeamFile : a->seamFile)));
    }
    for (const PanoImageEntry &entry : grid.entries) {
        QVERIFY(QFileInfo::exists(scene.engine.cache.FilePath(entry.imageFile)));
        QVERIFY(QFileInfo::exists(scene.engine.cache.FilePath(entry.maskFile)));
    }
    // Only the work level and the coarsest stay.
    QCOMPARE(scene.fixture.decodedLive, 0);
}

void TestRender::thirdPhotoTrimmed()
{
    {
        // Two photos: nothing to trim.
        RenderScene two(rowShot({ 40, 80 }));
        QCOMPARE(two.Render(), 0);
        QCOMPARE(two.engine.grid.entries[1].placement.left, two.blend.placements[1].rect.left);
    }
    // Photos 20 degrees apart, 56 degrees wide: the first and the third overlap.
    RenderScene scene(rowShot({ 40, 60, 80 }));
    QVERIFY(scene.loaded);
    const RECT first = scene.blend.placements[0].rect, second = scene.blend.placements[1].rect;
    const RECT third = scene.blend.placements[2].rect;
    RECT common;
    QVERIFY(IntersectRect(&common, &first, &third));
    QCOMPARE(scene.Render(), 0);
    RECT firstTwo;
    IntersectRect(&firstTwo, &first, &second);
    QCOMPARE(scene.engine.grid.entries[2].placement.left, firstTwo.right);
    QCOMPARE(scene.engine.grid.entries[2].placement.right, third.right);
}

void TestRender::ringWrapsRound()
{
    RenderScene scene(ringOfEight());
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    const std::int32_t perimeter = std::int32_t(std::trunc(2 * pi * renderFocal + 0.5));
    QCOMPARE(scene.blend.m_lPerimeter, perimeter);
    CImage output(scene.engine.output);
    QCOMPARE(output.Width(), perimeter);
    output.Detach();
    // The last photo's part beyond the turn starts the canvas, blended with the first.
    const PanoImageEntry &last = scene.engine.grid.entries[7];
    QCOMPARE(last.wrapRect.left, 0);
    QVERIFY(last.wrapRect.right > 0);
    QVERIFY(QFileInfo::exists(scene.engine.cache.FilePath(last.wrapImageFile)));
    QVERIFY(!last.seam.empty());
    // The crop of a ring takes whole rows, so the wrapped columns count in the error.
    QCOMPARE(scene.engine.cropRect.left, 0);
    QCOMPARE(scene.engine.cropRect.right, perimeter);
    QVERIFY(scene.MeanError() < 2.0);
}

void TestRender::gridRowsAndProgress()
{
    RenderScene scene(gridOfFour());
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    // Row 0 ends at 33 of 100, the strip of row 1 then runs to 100.
    const QList<unsigned> &reports = scene.fixture.reports;
    QVERIFY(reports.contains(33u));
    QVERIFY(std::is_sorted(reports.begin(), reports.end()));
    const PanoImageEntry &first = scene.engine.grid.entries[0];
    RECT rowZero;
    UnionRect(&rowZero, &scene.blend.placements[0].rect, &scene.blend.placements[1].rect);
    QVERIFY(EqualRect(&first.downSeamRect, &rowZero));
    QVERIFY(!first.downSeam.empty());
    QVERIFY(first.downImageFileA >= 0 && first.downMaskFileB >= 0);
}

void TestRender::cancelKeepsThePrevious()
{
    RenderScene scene(rowShot({ 40, 80 }));
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    const PanoDibHandle output = scene.engine.output;
    const QByteArray bytes = scene.OutputBytes();
    const RECT crop = scene.engine.cropRect;
    const QList<int> files = scene.WorkFiles();
    const int onDisk = int(QDir(scene.engine.workFolder).entryList(QDir::Files).size());

    // The second photo's cell runs from 25 to 100.
    scene.fixture.cancelAt(25);
    QCOMPARE(scene.Render(), -1);
    QCOMPARE(scene.engine.output, output);
    QCOMPARE(scene.OutputBytes(), bytes);
    QVERIFY(EqualRect(&scene.engine.cropRect, &crop));
    QCOMPARE(scene.WorkFiles(), files);
    QVERIFY(scene.AllExist(files, true));
    QCOMPARE(int(QDir(scene.engine.workFolder).entryList(QDir::Files).size()), onDisk);
}

void TestRender::workFilesReplaced()
{
    RenderScene scene(rowShot({ 40, 80 }));
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    const QList<int> previous = scene.WorkFiles();
    QVERIFY(!previous.isEmpty());
    // In the middle of the next render both sets are on disk.
    int seenDuring = 0;
    scene.fixture.onProgress = [&](unsigned) {
        if (scene.AllExist(previous, true))
            seenDuring = std::max(seenDuring, int(QDir(scene.engine.workFolder).entryList(QDir::Files).size()));
    };
    QCOMPARE(scene.Render(), 0);
    QVERIFY2(seenDuring > previous.size(), qPrintable(QString::number(seenDuring)));
    QVERIFY(scene.AllExist(previous, false));
    QVERIFY(scene.AllExist(scene.WorkFiles(), true));
}

void TestRender::workFolderLost()
{
    RenderScene scene(rowShot({ 40, 80 }));
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    const QByteArray bytes = scene.OutputBytes();
    const QList<int> files = scene.WorkFiles();
    // Before the second photo is stored, the work folder turns into a file.
    scene.fixture.onProgress = [&](unsigned percent) {
        if (percent != 25)
            return;
        scene.engine.RemoveWorkFolder();
        QFile file(scene.engine.workFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    QCOMPARE(scene.Render(), -3);
    QFile::remove(scene.engine.workFolder);
    QCOMPARE(scene.OutputBytes(), bytes);
    QCOMPARE(scene.WorkFiles(), files);
}

void TestRender::blendCanvasSize_data()
{
    // A planar photo of w x h covers a canvas of w - 1 x h (its columns land
    // at x - 0.5, rounded to even). Two photos of 20 x 32, the second 12.6
    // pixels on, cover columns 0 .. 18 and 12 .. 31.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("shift");
    QTest::addColumn<int>("result");
    QTest::newRow("31 x 400") << 32 << 400 << 0.0 << -4;
    QTest::newRow("33 x 31") << 34 << 31 << 0.0 << -4;
    QTest::newRow("32 x 32") << 20 << 32 << 12.6 << 0;
    // A pair model that is no number places the second photo nowhere: the
    // photos were not arranged, whatever the canvas.
    QTest::newRow("second photo at no number") << 20 << 32 << double(NAN) << -5;
}

void TestRender::blendCanvasSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, shift);
    QFETCH(int, result);
    EngineFixture fixture;
    PanoEngine engine;
    PlanarSwitch planar(true);
    const SyntheticScene scene(2);
    QList<PixelSource> pictures { scene.Crop(0, 0) };
    if (!(shift <= 0))
        pictures.append(scene.Crop(13, 0));
    QCOMPARE(fixture.loadGrid(engine, pictures, width, height, PanoLayoutRow, int(pictures.size()), 1, 0), 0);
    engine.modelMode = PanoModelPlanar;
    engine.renderMode = PanoRenderPlanar;
    engine.grid.entries[0].rightModel.SetIdentity();
    engine.grid.entries[0].rightModel.m[0][2] = shift;
    QVERIFY(engine.MakeWorkFolder());
    CStitchBlend blend(&engine, engine.workLevel);
    QCOMPARE(blend.Blend(false), result);
    QCOMPARE(engine.output != nullptr, result == 0);
    if (result == 0) {
        CImage output(engine.output);
        QCOMPARE(output.Width(), 32);
        QCOMPARE(output.Height(), 32);
        output.Detach();
    }
}

void TestRender::failedFinetunePutsBack_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<unsigned>("cancelAt");
    QTest::addColumn<int>("result");
    QTest::newRow("render cancelled") << 120 << 0u << -1;
    QTest::newRow("canvas too small") << 31 << 200u << -4;
}

void TestRender::failedFinetunePutsBack()
{
    QFETCH(int, height);
    QFETCH(unsigned, cancelAt);
    QFETCH(int, result);
    EngineFixture fixture;
    PanoEngine engine;
    PlanarSwitch planar(true);
    QCOMPARE(fixture.loadGrid(engine, { SyntheticScene(2).Crop(0, 0) }, 160, height, PanoLayoutRow, 1, 1, 0), 0);
    engine.modelMode = PanoModelPlanar;
    engine.renderMode = PanoRenderPlanar;
    QVERIFY(engine.MakeWorkFolder());
    PanoCallbacks table = fixture.table();
    table.notifyOutput = [](PanoDibHandle, void *) { return 0; };
    PanoInstallCallbacks(table);

    // The state of a previous blend, every field marked.
    PanoImageEntry &entry = engine.grid.entries[0];
    entry.camera = rotationAbout(0, 0, 1, 0.1);
    entry.placement = RECT { 3, 4, 5, 6 };
    entry.brightnessOffset = 7;
    entry.rightBrightnessDiff = 8;
    entry.bottomBrightnessDiff = 9;
    for (int v = 0; v < 256; ++v)
        entry.lutBlue[v] = entry.lutGreen[v] = entry.lutRed[v] = std::uint8_t(255 - v);
    engine.blendRect = RECT { 1, 2, 3, 4 };
    engine.canvasRect = RECT { 5, 6, 7, 8 };
    CImage previous(8, 8, 24);
    engine.output = previous.Detach();
    const PanoImageEntry before = entry;

    fixture.cancelAt(cancelAt);
    CStitchBlend blend(&engine, engine.workLevel);
    QCOMPARE(blend.Blend(true), result);
    QCOMPARE(entry.camera, before.camera);
    QVERIFY(EqualRect(&entry.placement, &before.placement));
    QCOMPARE(entry.brightnessOffset, 7);
    QCOMPARE(entry.rightBrightnessDiff, 8);
    QCOMPARE(entry.bottomBrightnessDiff, 9);
    QVERIFY(std::equal(entry.lutBlue, entry.lutBlue + 256, before.lutBlue));
    QVERIFY(std::equal(entry.lutRed, entry.lutRed + 256, before.lutRed));
    const RECT blendRect { 1, 2, 3, 4 }, canvasRect { 5, 6, 7, 8 };
    QVERIFY(EqualRect(&engine.blendRect, &blendRect));
    QVERIFY(EqualRect(&engine.canvasRect, &canvasRect));
    // With notifyOutput set the previous output went before the render.
    QVERIFY(!engine.output);
}

void TestRender::ringThatDoesNotClose()
{
    EngineFixture fixture;
    PanoEngine engine;
    makeOpenRing(engine);
    CStitchBlend blend(&engine, 0);
    QCOMPARE(blend.Blend(false), -4);
    QVERIFY(!engine.output);
}

void TestRender::gridAcrossLongitudeZero_data()
{
    QTest::addColumn<bool>("planar");
    QTest::addColumn<int>("levelOption");
    QTest::addColumn<int>("crossing");
    for (bool planar : { false, true })
        for (int levelOption : { 0, 1 })
            for (int crossing : { 0, 1, 2 })
                QTest::addRow("%s, size %d, %d px", planar ? "planar" : "rotation", levelOption, crossing)
                    << planar << levelOption << crossing;
}

void TestRender::gridAcrossLongitudeZero()
{
    // A photo whose outline crosses longitude 0 goes to the end of the turn
    // whole; in a grid it comes back beside the photos it is linked to, and
    // every photo shows where it belongs.
    QFETCH(bool, planar);
    QFETCH(int, levelOption);
    QFETCH(int, crossing);
    GridAcrossZero grid(planar, levelOption, crossing);
    QVERIFY(grid.loaded);
    QCOMPARE(grid.LayOut(), 0);
    QCOMPARE(grid.Render(), 0);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE_GT(grid.UniqueCount(i), 200);
        QPoint offset;
        const double error = grid.Find(i, offset);
        const RECT &placement = grid.engine.grid.entries[std::size_t(i)].placement;
        const QString where = QStringLiteral("photo %1 placed at %2..%3, error %4 at (%5, %6)")
                                  .arg(i)
                                  .arg(placement.left)
                                  .arg(placement.right)
                                  .arg(error)
                                  .arg(offset.x())
                                  .arg(offset.y());
        QVERIFY2(error < 6.0, qPrintable(where));
        QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2, qPrintable(where));
    }
    // The crossing photo starts the canvas.
    QCOMPARE(grid.blend.canvas.left, -crossing);
}

void TestRender::lookBeforeRendering_data()
{
    // What goes wrong with the grid of gridAcrossLongitudeZero crossing by a
    // pixel: 0 none, 1 the crossing photo left at the end of the turn, 2 a
    // camera that is no number, 3 a planar photo drawn 40 times its size, 4
    // a camera that turns to no number after the photos were laid out where
    // they belong (only the cameras themselves show it).
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("result");
    QTest::newRow("laid out") << 0 << 0;
    QTest::newRow("a photo a turn away") << 1 << -5;
    QTest::newRow("a camera that is no number") << 2 << -5;
    QTest::newRow("a canvas beyond the photos' sizes") << 3 << -5;
    QTest::newRow("laid out, then a camera that is no number") << 4 << -5;
}

void TestRender::lookBeforeRendering()
{
    QFETCH(int, fault);
    QFETCH(int, result);
    GridAcrossZero grid(fault == 3, 0, 1);
    QVERIFY(grid.loaded);
    QCOMPARE(grid.LayOut(), 0);
    if (fault == 1) {
        // Where the bounds put it before grids kept their photos together.
        RECT &rect = grid.blend.placements[3].rect;
        OffsetRect(&rect, grid.blend.m_lPerimeter, 0);
        UnionRect(&grid.blend.canvas, &grid.blend.canvas, &rect);
        QCOMPARE(grid.Check(), result);
        return;
    }
    PanoImageEntry &entry = grid.engine.grid.entries[5];
    if (fault == 4) {
        QCOMPARE(grid.Check(), 0);
        entry.camera.m[1][1] = std::numeric_limits<double>::quiet_NaN();
        QCOMPARE(grid.Check(), result);
        return;
    }
    if (fault == 2)
        entry.camera.m[1][1] = std::numeric_limits<double>::quiet_NaN();
    if (fault == 3)
        entry.camera.m[0][0] = entry.camera.m[1][1] = 40.0;
    QCOMPARE(grid.LayOut(), result);
}

ZT_TEST_GUILESS_MAIN(TestRender)
#include "tst_render.moc"
