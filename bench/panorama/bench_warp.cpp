// The warps of the compositing stage on one camera-sized photo (default
// 6000 x 4000, focal length 5000 px, level 0, single-threaded): WarpImage
// (row cylinder), WarpGridImage (sphere) and WarpPlanar, each the median of
// several runs, with the footprint it fills; then the output bounds of a
// 360-degree ring of twelve such photos. compare_warp.sh runs this beside
// OpenCV's warpers on the same photo.
//
//   bench_warp [--save photo.bmp] [width height focal]

#include "benchtiming.h"
#include "canvasbounds.h"
#include "globalgeometry.h"
#include "image.h"
#include "panoengine.h"
#include "stitchblend.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int runs = 5;

// The camera of the photo: turned right by 0.1 rad and down by 0.05 rad, as
// a photo in the middle of a row is.
CMatrix3 camera()
{
    CMatrix3 m;
    m.Product(CMatrix3::Rotation({ 0, 1, 0 }, -0.1), CMatrix3::Rotation({ 1, 0, 0 }, 0.05));
    return m;
}

void makeEngine(PanoEngine &engine, PanoLayoutType layout, int cols, int width, int height, double focal)
{
    engine.focal = focal;
    engine.grid.layout = layout;
    engine.grid.cols = cols;
    engine.grid.rows = 1;
    engine.grid.count = cols;
    engine.grid.entries.assign(std::size_t(cols), PanoImageEntry(QStringLiteral("photo")));
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.width = width;
        entry.height = height;
        entry.camera = camera();
        for (int v = 0; v < 256; ++v)
            entry.lutBlue[v] = entry.lutGreen[v] = entry.lutRed[v] = std::uint8_t(v);
    }
}

using Warp = int (CStitchBlend::*)(
    const CImage &, const PanoImageEntry &, int, std::unique_ptr<CImage> &, CMask &, bool &, int, int);

void timeWarp(
    const char *name, PanoLayoutType layout, PanoRenderMode mode, Warp warp, const CImage &photo, double focal)
{
    PanoEngine engine;
    makeEngine(engine, layout, 1, photo.Width(), photo.Height(), focal);
    engine.renderMode = mode;
    CStitchBlend blend(&engine, 0);
    blend.placements.resize(1);
    blend.SetPerimeter();
    CCanvasBounds(&blend.canvas, &blend.placements, &engine, 0).Compute();
    const RECT &rect = blend.placements[0].rect;
    const double ms = medianMs(runs, [&] {
        std::unique_ptr<CImage> warped;
        CMask mask;
        bool locked = false;
        check((blend.*warp)(photo, engine.grid.entries[0], 0, warped, mask, locked, 0, 100) == 0, name);
        warped->Unlock();
    });
    std::printf("%-14s %8.1f ms  (footprint %ld x %ld)\n", name, ms, long(rect.right - rect.left),
        long(rect.bottom - rect.top));
}

void timePlanar(CImage &photo)
{
    PanoEngine engine;
    makeEngine(engine, PanoLayoutRow, 1, photo.Width(), photo.Height(), 0.0);
    engine.modelMode = PanoModelPlanar;
    engine.renderMode = PanoRenderPlanar;
    PanoImageEntry &entry = engine.grid.entries[0];
    // A small turn and shift, as between two hand-held photos.
    entry.camera = CMatrix3::Rotation({ 0, 0, 1 }, 0.02);
    entry.camera.m[0][2] = 40.5;
    entry.camera.m[1][2] = -12.25;
    photo.Unlock();
    entry.levels = { photo.Handle() };
    entry.reloadLevels = 0; // the level stays with the photo between runs
    CStitchBlend blend(&engine, 0);
    blend.placements.resize(1);
    CCanvasBounds(&blend.canvas, &blend.placements, &engine, 0).Compute();
    std::unique_ptr<CImage> canvas;
    CMask mask;
    bool locked = false;
    check(blend.CreateCanvas(canvas, mask, blend.canvas, locked) == 0, "planar canvas");
    RECT rect = blend.placements[0].rect;
    PlanarBandLimits bands;
    blend.PlanarBands(entry, 0, 0, rect, bands);
    const double ms = medianMs(
        runs, [&] { check(blend.WarpPlanar(entry, 0, 0, rect, bands, *canvas, mask, 0, 100) == 0, "planar"); });
    std::printf("%-14s %8.1f ms  (footprint %ld x %ld)\n", "WarpPlanar", ms, long(rect.right - rect.left),
        long(rect.bottom - rect.top));
    entry.levels.clear();
    check(photo.Lock() == 0, "relock");
}

void timeRingBounds(int width, int height, double focal)
{
    // Twelve photos 30 degrees apart, cameras from their pair models, the
    // ring closed by a small residual turn.
    PanoEngine engine;
    makeEngine(engine, PanoLayoutRing, 12, width, height, focal);
    for (PanoImageEntry &entry : engine.grid.entries)
        entry.rightModel.Product(
            CMatrix3::Rotation({ 0, 1, 0 }, -std::numbers::pi / 6), CMatrix3::Rotation({ 1, 0, 0 }, 0.002));
    CGlobalGeometry(&engine).Chain();
    CStitchBlend blend(&engine, 0);
    const double ms = medianMs(runs, [&] {
        blend.placements.assign(12, CImagePlacement {});
        CCanvasBounds(&blend.canvas, &blend.placements, &engine, 0).ComputeRing(CVector3 { 0.05, 1, 0 }, 0.01);
    });
    std::printf("%-14s %8.1f ms  (12 photos, canvas %ld x %ld)\n", "ring bounds", ms,
        long(blend.canvas.right - blend.canvas.left), long(blend.canvas.bottom - blend.canvas.top));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString savePath;
    if (args.size() >= 2 && args[0] == QLatin1String("--save")) {
        savePath = args[1];
        args = args.mid(2);
    }
    const int width = args.size() >= 3 ? args[0].toInt() : 6000;
    const int height = args.size() >= 3 ? args[1].toInt() : 4000;
    const double focal = args.size() >= 3 ? args[2].toDouble() : 5000.0;

    CImage photo;
    check(photo.Create(width, height, 24) == 0 && photo.Lock() == 0, "photo");
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < 3 * width; ++i)
            photo.Row(y)[i] = std::uint8_t((i * 7 + y * 13) ^ (i / 97 + y / 89));
    if (!savePath.isEmpty())
        check(photo.Save(savePath) == 0, "save");
    std::printf("%d x %d photo, focal length %.0f px, level 0, medians of %d runs\n", width, height, focal, runs);

    timeWarp("WarpImage", PanoLayoutRow, PanoRenderRows, &CStitchBlend::WarpImage, photo, focal);
    timeWarp("WarpGridImage", PanoLayoutGrid, PanoRenderGrid, &CStitchBlend::WarpGridImage, photo, focal);
    timePlanar(photo);
    timeRingBounds(width, height, focal);
    photo.Unlock();
    return 0;
}
