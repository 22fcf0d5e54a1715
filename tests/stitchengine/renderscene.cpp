/*
 * Builds a test scene end to end: photos are computed from a colour formula on a sphere, loaded
 * with their exact cameras, rendered, and compared with the same formula. The photos sample
 * sceneColour along camera rays and MeanError samples it along canvas rays, so no reference
 * picture is stored. The constructor loads the photos, sets the cameras and lays out the canvas;
 * Render follows, and MeanError relies on the radius held in blend.
 */
#include "renderscene.h"

#include "canvasbounds.h"
#include "image.h"

#include <QFileInfo>

#include <cmath>
#include <numbers>

namespace {

constexpr double degree = std::numbers::pi / 180.0;

} // namespace

PixelSource sphereView(const CMatrix3 &camera, int w, int h)
{
    // The lambda copies the camera, so it outlives the caller's matrix. Pixels count from the
    // picture's centre, 79.5 for 160 columns, and the camera looks along -z.
    return [=](int x, int y, std::uint8_t bgr[3]) {
        CVector3 d;
        camera.Transform(CVector3 { x - (w - 1) / 2.0, y - (h - 1) / 2.0, -renderFocal }, d);
        sceneColour(std::atan2(d.x, -d.z), std::atan2(d.y, std::hypot(d.x, d.z)), bgr);
    };
}

void sceneColour(double az, double el, std::uint8_t bgr[3])
{
    // The azimuth factors 4 and 23 are whole numbers, so colours agree where atan2 jumps from pi
    // to -pi. Values stay within 128 +- 95, that is 33 to 223, so the cast cannot wrap.
    for (int c = 0; c < 3; ++c)
        bgr[c] = std::uint8_t(
            std::lround(128 + 55 * std::sin(4 * az + c) * std::cos(3 * el) + 40 * std::sin(23 * az + 31 * el + 2 * c)));
}

CMatrix3 view(double yawDegrees, double pitchDegrees)
{
    CMatrix3 p;
    p.Product(rotationAbout(0, 1, 0, -yawDegrees * degree), rotationAbout(1, 0, 0, pitchDegrees * degree));
    return p;
}

Shot rowShot(const QList<double> &yaws)
{
    Shot shot { PanoLayoutRow, int(yaws.size()), 1, {} };
    for (double yaw : yaws)
        shot.cameras.append(view(yaw, 0));
    return shot;
}

Shot ringOfEight()
{
    Shot shot { PanoLayoutRing, 8, 1, {} };
    // The yaws run 30, 75 ... 345; photos 56 degrees wide leave neighbours about 11 degrees of
    // overlap.
    for (int k = 0; k < 8; ++k)
        shot.cameras.append(view(30 + 45 * k, 0));
    return shot;
}

Shot gridOfFour()
{
    // Cameras go row by row; steps of 40 degrees across and 35 up leave overlaps of about 16 and 9
    // degrees.
    return Shot { PanoLayoutGrid, 2, 2, { view(60, 0), view(100, 0), view(60, 35), view(100, 35) } };
}

RenderScene::RenderScene(const Shot &shot)
    : blend(&engine, 0)
{
    QList<PixelSource> pictures;
    for (const CMatrix3 &camera : shot.cameras)
        pictures.append(sphereView(camera, renderPhotoWidth, renderPhotoHeight));
    loaded
        = fixture.loadGrid(engine, pictures, renderPhotoWidth, renderPhotoHeight, shot.layout, shot.cols, shot.rows, 0)
            == 0
        && engine.MakeWorkFolder();
    engine.focal = renderFocal;
    engine.renderMode = shot.layout == PanoLayoutGrid ? PanoRenderGrid : PanoRenderRows;
    for (int i = 0; i < shot.cameras.size(); ++i) {
        PanoImageEntry &entry = engine.grid.entries[std::size_t(i)];
        entry.camera = shot.cameras[i];
        for (int v = 0; v < 256; ++v)
            entry.lutBlue[v] = entry.lutGreen[v] = entry.lutRed[v] = std::uint8_t(v);
    }
    LayOut();
}

void RenderScene::LayOut()
{
    blend.placements.assign(std::size_t(engine.grid.cols) * engine.grid.rows, CImagePlacement {});
    blend.SetPerimeter();
    CCanvasBounds bounds(&blend.canvas, &blend.placements, &engine, blend.level);
    if (engine.grid.layout == PanoLayoutRing) {
        blend.ringAxis = std::make_unique<CVector3>(CVector3 { 0, 1, 0 });
        bounds.ComputeRing(*blend.ringAxis, 0.0);
    } else {
        bounds.Compute();
    }
}

int RenderScene::Render()
{
    fixture.reports.clear();
    return engine.grid.layout == PanoLayoutGrid ? blend.RenderGrid() : blend.RenderRows();
}

double RenderScene::MeanError(PanoDibHandle dib, const RECT &area, const RECT &origin) const
{
    CImage picture;
    // An unreadable picture, like an area without pixels below, scores 255, the largest possible
    // error, so a test for a small error fails.
    if (!dib || picture.Attach(dib) != PanoOk || picture.Lock() != PanoOk)
        return 255.0;
    // The viewing ray of canvas pixel (c, r) on the layout's surface of radius R.
    const double R = blend.radius;
    double sum = 0.0;
    std::int64_t n = 0;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, picture.Height()); ++y) {
        for (int x = std::max(area.left, 0); x < std::min(area.right, picture.Width()); ++x) {
            const double c = x + origin.left, r = y + origin.top;
            CVector3 ray;
            // A grid lies on a sphere, where c / R is the azimuth and r / R the elevation. A
            // column lies on a cylinder about the x axis, the other layouts on one about the y
            // axis. The rays need no unit length, as atan2 uses only ratios.
            if (engine.grid.layout == PanoLayoutGrid)
                ray = CVector3 { std::cos(r / R) * std::sin(c / R), std::sin(r / R),
                    -std::cos(r / R) * std::cos(c / R) };
            else if (engine.grid.layout == PanoLayoutColumn)
                ray = CVector3 { c, R * std::sin(r / R), -R * std::cos(r / R) };
            else
                ray = CVector3 { R * std::sin(c / R), r, -R * std::cos(c / R) };
            std::uint8_t expected[3];
            sceneColour(std::atan2(ray.x, -ray.z), std::atan2(ray.y, std::hypot(ray.x, ray.z)), expected);
            const std::uint8_t *got = picture.Row(y) + 3 * x;
            for (int k = 0; k < 3; ++k)
                sum += std::abs(int(got[k]) - int(expected[k]));
            n += 3;
        }
    }
    picture.Unlock();
    picture.Detach();
    return n ? sum / double(n) : 255.0;
}

QByteArray RenderScene::OutputBytes() const
{
    CImage output;
    if (!engine.output || output.Attach(engine.output) != PanoOk || output.Lock() != PanoOk)
        return {};
    // The byte array takes its own copy before the unlock, row padding included.
    const QByteArray bytes(reinterpret_cast<const char *>(output.bits), output.stride * output.Height());
    output.Unlock();
    output.Detach();
    return bytes;
}

QList<int> RenderScene::WorkFiles()
{
    QList<int> files;
    for (PanoImageEntry &entry : engine.grid.entries)
        for (std::int32_t *n : entry.WorkFiles())
            if (*n >= 0)
                files.append(*n);
    return files;
}

bool RenderScene::AllExist(const QList<int> &files, bool exist) const
{
    // With exist false this asks that none of the files is there; an empty list passes either way.
    for (int n : files)
        if (QFileInfo::exists(engine.cache.FilePath(n)) != exist)
            return false;
    return true;
}
