// The three warps of the rotation models. Each walks the footprint's spans
// and maps every covered canvas pixel back into the photo's level picture:
// canvas pixel -> viewing ray v in the panorama frame (from the output
// surface) -> u = Mᵀ v in the photo's camera frame -> source position
// (-f u.x / u.z + (w - 1) / 2, -f u.y / u.z + (h - 1) / 2).
//
// The walk goes column by column (row by row for the column layout), as the
// progress is counted, in strips (warpwalk.h) whose columns are drawn on
// several threads: every pixel is drawn from its own line's state alone, into
// a warped image and mask that start at the footprint's first column.

#include "panoengine.h"
#include "projection.h"
#include "stitchblend.h"
#include "warpsampler.h"
#include "warpwalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// What every warp of one photo shares: its target, its camera, and the
// source it samples through its colour tables.
class WarpContext
{
public:
    WarpContext(const CImage &source, const PanoImageEntry &entry, const RECT &rect, double focal, int offset,
        CImage &warped, CMask &mask)
        : m(entry.camera.m)
        , m_sampler(source)
        , m_f(focal)
        , m_cx((source.Width() - 1) / 2.0)
        , m_cy((source.Height() - 1) / 2.0)
        , m_luts { entry.lutBlue, entry.lutGreen, entry.lutRed }
        , m_offset(offset)
        , m_rect(rect)
        , m_warped(warped)
        , m_mask(mask)
    {
    }

    // Draws canvas pixel (c, r) from the camera-frame ray u, unless u looks
    // away from the photo (u.z >= 0) or lands outside it.
    [[gnu::always_inline]] void Draw(int c, int r, double ux, double uy, double uz)
    {
        if (!(uz < 0.0))
            return;
        const double scale = -m_f / uz;
        std::uint8_t *pixel = m_warped.Row(r - m_rect.top) + 3 * std::ptrdiff_t(c - m_rect.left);
        if (m_sampler.Sample(ux * scale + m_cx, uy * scale + m_cy, m_luts, m_offset, pixel))
            m_mask.SetBit(r - m_rect.top, c - m_rect.left, true);
    }

    // Draws (c, r) from a ray in the panorama frame.
    [[gnu::always_inline]] void DrawRay(int c, int r, const CVector3 &v)
    {
        Draw(c, r, m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z);
    }

    const double (&m)[3][3];

private:
    const CWarpSampler m_sampler;
    const double m_f;
    const double m_cx;
    const double m_cy;
    const std::uint8_t *const m_luts[3];
    const int m_offset;
    const RECT m_rect;
    CImage &m_warped;
    CMask &m_mask;
};

} // namespace

void CRingColumnRays::Start(
    double theta, double radius, int first, int last, const CVector3 &axis, double startAngle, double endAngle)
{
    // Row first + k sees v_k = v_0 + k e with e = (0, 1, 0), turned back by
    // Q(a_k)ᵀ with a_k = a_0 + k d. Rotations about one axis commute, so
    // Q(a_(k+1))ᵀ = Q(d)ᵀ Q(a_k)ᵀ, and with e_k = Q(a_k)ᵀ e:
    //   ray_(k+1) = Q(d)ᵀ (ray_k + e_k),  e_(k+1) = Q(d)ᵀ e_k.
    CMatrix3 turn, back;
    turn.SetRotation(axis, startAngle);
    turn.TransposeTo(back);
    back.Transform(CVector3 { radius * std::sin(theta), double(first), -radius * std::cos(theta) }, m_ray);
    back.Transform(CVector3 { 0.0, 1.0, 0.0 }, m_step);
    m_turning = last > first && std::fabs(endAngle - startAngle) >= 0.01;
    if (m_turning) {
        turn.SetRotation(axis, (endAngle - startAngle) / (last - first));
        turn.TransposeTo(m_stepBack);
    }
    m_started = false;
}

const CVector3 &CRingColumnRays::Next()
{
    if (!m_started) {
        m_started = true;
        return m_ray;
    }
    const CVector3 moved { m_ray.x + m_step.x, m_ray.y + m_step.y, m_ray.z + m_step.z };
    if (m_turning) {
        m_stepBack.Transform(moved, m_ray);
        m_stepBack.Transform(m_step, m_step);
    } else {
        m_ray = moved;
    }
    return m_ray;
}

namespace {

// What every warp does around its walk: progress at the start, the warped
// image and mask, the walk itself (false when cancelled), progress at the end.
template <typename Walk>
int RunWarp(CStitchBlend &blend, const CImage &source, const PanoImageEntry &entry, int cell, int offset,
    std::unique_ptr<CImage> &warped, CMask &mask, bool &locked, int progressFrom, int progressTo, Walk walk)
{
    if (PanoProgress(unsigned(progressFrom)))
        return PanoCancelled;
    const CImagePlacement &placement = blend.placements[std::size_t(cell)];
    if (const int code = blend.CreateCanvas(warped, mask, placement.rect, locked); code != PanoOk)
        return code;
    WarpContext warp(
        source, entry, placement.rect, blend.engine->focal / PanoLevelScale(blend.level), offset, *warped, mask);
    if (!walk(placement, warp))
        return PanoCancelled;
    return PanoProgress(unsigned(progressTo)) ? PanoCancelled : PanoOk;
}

// The cylinders of rows (about the y axis, byColumns) and of columns (about
// the x axis). Canvas line l (a column of a row, a row of a column) lies at
// angle theta = l / R round the axis, and its pixel at position a along the
// axis looks along R sin theta e_turn + a e_axis - R cos theta e_z. In the
// camera's frame u = Mᵀ ray is then a part constant along the line plus a
// times the camera's row for the axis.
bool WalkCylinder(const CImagePlacement &placement, WarpContext &warp, bool byColumns, double radius, int progressFrom,
    int progressTo)
{
    const auto &m = warp.m;
    const int turn = byColumns ? 0 : 1, axis = byColumns ? 1 : 0;
    // Copied out: the pixels written could otherwise be the camera's bytes.
    const double ax = m[axis][0], ay = m[axis][1], az = m[axis][2];
    std::array<CVector3, stripWidth> base;
    return WalkStrips(
        placement, byColumns, placement.rect, progressFrom, progressTo,
        [&](int k, int line, int, int) {
            const double theta = line / radius;
            const double s = radius * std::sin(theta), t = -radius * std::cos(theta);
            base[std::size_t(k)]
                = CVector3 { m[turn][0] * s + m[2][0] * t, m[turn][1] * s + m[2][1] * t, m[turn][2] * s + m[2][2] * t };
        },
        [&](int k, int line, int along) {
            const CVector3 &b = base[std::size_t(k)];
            warp.Draw(byColumns ? line : along, byColumns ? along : line, b.x + along * ax, b.y + along * ay,
                b.z + along * az);
        },
        true);
}

} // namespace

int CStitchBlend::WarpImage(const CImage &source, const PanoImageEntry &entry, int cell,
    std::unique_ptr<CImage> &warped, CMask &mask, bool &locked, int progressFrom, int progressTo)
{
    const int layout = engine->grid.layout;
    // The brightness offsets of a plain row are taken care of by its seams.
    const int offset = layout == PanoLayoutRing || layout == PanoLayoutGrid ? entry.brightnessOffset : 0;
    return RunWarp(*this, source, entry, cell, offset, warped, mask, locked, progressFrom, progressTo,
        [&](const CImagePlacement &placement, WarpContext &warp) {
            if (layout != PanoLayoutRing || !ringAxis)
                return WalkCylinder(placement, warp, true, radius, progressFrom, progressTo);
            std::array<CRingColumnRays, stripWidth> rays;
            return WalkStrips(
                placement, true, placement.rect, progressFrom, progressTo,
                [&](int k, int c, int first, int last) {
                    const PanoAngleSpan &angles = placement.ColAngle(c);
                    rays[std::size_t(k)].Start(
                        c / radius, radius, first, last, *ringAxis, angles.startAngle, angles.endAngle);
                },
                [&](int k, int c, int r) { warp.DrawRay(c, r, rays[std::size_t(k)].Next()); }, true);
        });
}

int CStitchBlend::WarpColumnImage(const CImage &source, const PanoImageEntry &entry, int cell,
    std::unique_ptr<CImage> &warped, CMask &mask, bool &locked, int progressFrom, int progressTo)
{
    return RunWarp(*this, source, entry, cell, 0, warped, mask, locked, progressFrom, progressTo,
        [&](const CImagePlacement &placement, WarpContext &warp) {
            return WalkCylinder(placement, warp, false, radius, progressFrom, progressTo);
        });
}

int CStitchBlend::WarpGridImage(const CImage &source, const PanoImageEntry &entry, int cell,
    std::unique_ptr<CImage> &warped, CMask &mask, bool &locked, int progressFrom, int progressTo)
{
    const CProjection projection(engine->grid.layout, engine->renderMode);
    return RunWarp(*this, source, entry, cell, 0, warped, mask, locked, progressFrom, progressTo,
        [&](const CImagePlacement &placement, WarpContext &warp) {
            if (projection.surface != CProjection::Sphere)
                return WalkStrips(
                    placement, true, placement.rect, progressFrom, progressTo, [](int, int, int, int) {},
                    [&](int, int c, int r) {
                        CVector3 ray;
                        projection.PanoToRay(CVector3 { double(c), double(r), radius }, ray);
                        warp.DrawRay(c, r, ray);
                    },
                    true);
            // The ray of (c, r) is R (cos lat sin lon, sin lat, -cos lat cos lon)
            // with lon = c / R and lat = r / R, as CProjection::SphereToRay has
            // it: the latitudes' sines and cosines are taken once per row.
            const RECT &rect = placement.rect;
            std::vector<double> cosLat, sinLat;
            for (int r = rect.top; r < rect.bottom; ++r) {
                cosLat.push_back(std::cos(r / radius));
                sinLat.push_back(std::sin(r / radius));
            }
            std::array<double, stripWidth> sinLon, cosLon;
            return WalkStrips(
                placement, true, rect, progressFrom, progressTo,
                [&](int k, int c, int, int) {
                    sinLon[std::size_t(k)] = std::sin(c / radius);
                    cosLon[std::size_t(k)] = std::cos(c / radius);
                },
                [&](int k, int c, int r) {
                    const double cl = cosLat[std::size_t(r - rect.top)];
                    warp.DrawRay(c, r,
                        CVector3 { radius * (cl * sinLon[std::size_t(k)]), radius * sinLat[std::size_t(r - rect.top)],
                            radius * (-cl * cosLon[std::size_t(k)]) });
                },
                true);
        });
}
