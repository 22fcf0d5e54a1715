// The three warps of the rotation models. Each walks the footprint's spans
// and maps every covered canvas pixel back into the photo's level picture:
// canvas pixel -> viewing ray v in the panorama frame (from the output
// surface) -> u = Mᵀ v in the photo's camera frame -> source position
// (-f u.x / u.z + (w - 1) / 2, -f u.y / u.z + (h - 1) / 2).
//
// The walk goes column by column (row by row for the column layout), as the
// progress is counted, in strips (warpwalk.h). Pixels are drawn a run of
// neighbouring canvas columns of one row at a time: the rays of the run
// first, then their source positions in one loop of plain arithmetic over
// arrays, which the compiler turns into vector code, then the samples.

#include "panoengine.h"
#include "projection.h"
#include "rounding.h"
#include "stitchblend.h"
#include "warpwalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The camera-frame rays of a run of up to stripWidth neighbouring canvas
// pixels of one row. A pixel the footprint does not cover gets u.z = 0, which
// no pixel is drawn from.
struct WarpRun
{
    std::array<double, stripWidth> ux, uy, uz;
};

// What every warp of one photo shares: its target, its camera, and the
// source it samples through its colour tables.
class WarpContext
{
public:
    WarpContext(const CImage &source, const PanoImageEntry &entry, const RECT &rect, double focal, int offset,
        CImage &warped, CMask &mask)
        : m(entry.camera.m)
        , m_bits(source.bits)
        , m_stride(source.stride)
        , m_width(source.Width())
        , m_height(source.Height())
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

    // The camera-frame ray of a ray v in the panorama frame, into the run at k.
    [[gnu::always_inline]] void SetRay(WarpRun &run, int k, const CVector3 &v) const
    {
        run.ux[std::size_t(k)] = m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z;
        run.uy[std::size_t(k)] = m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z;
        run.uz[std::size_t(k)] = m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z;
    }

    // Draws the covered pixels of the run: canvas row r, columns c0 .. c0 + n - 1.
    // A pixel is drawn unless its ray looks away from the photo (u.z >= 0)
    // or lands where its square of four source pixels is not wholly inside
    // the picture (also for a position that is no number); it then keeps the
    // background and its mask bit stays clear. The source position rounds to
    // the pixel centre x0 = round(x - 0.5) (halves to even) and the fraction
    // fx = round((x - x0) 256 - 0.5) in 0..256, and likewise in y.
    void DrawRun(int r, int c0, int n, const WarpRun &run)
    {
        // 1. Source squares and fractions, every pixel alike (no branches).
        const double width = m_width, height = m_height;
        for (int k = 0; k < n; ++k) {
            const std::size_t i = std::size_t(k);
            const double uz = run.uz[i];
            const double scale = -m_f / uz;
            const double x = run.ux[i] * scale + m_cx;
            const double y = run.uy[i] * scale + m_cy;
            // & rather than &&: every test is made, without a branch.
            const bool inside = (uz < 0.0) & (x >= 0.0) & (y >= 0.0) & (x < width) & (y < height);
            const double xs = inside ? x : 0.0, ys = inside ? y : 0.0;
            const double x0 = PanoRoundHalfEven(xs - 0.5), y0 = PanoRoundHalfEven(ys - 0.5);
            const bool drawn = inside & (x0 <= width - 2.0) & (y0 <= height - 2.0);
            // xs and ys lie within the picture, or are 0: the conversions are
            // made for every pixel and then chosen from.
            const int ix0 = int(x0);
            m_x0[i] = drawn ? ix0 : -1;
            m_y0[i] = int(y0);
            m_fx[i] = int(PanoRoundHalfEven((xs - x0) * 256.0 - 0.5));
            m_fy[i] = int(PanoRoundHalfEven((ys - y0) * 256.0 - 0.5));
        }
        // 2. The samples, through the colour tables, offset and clamped.
        const int y = r - m_rect.top, x = c0 - m_rect.left;
        std::uint8_t *out = m_warped.Row(y) + 3 * std::ptrdiff_t(x);
        const std::uint8_t *const blue = m_luts[0], *const green = m_luts[1], *const red = m_luts[2];
        const int offset = m_offset;
        for (int k = 0; k < n; ++k) {
            const std::size_t i = std::size_t(k);
            if (m_x0[i] < 0)
                continue;
            const int fx = m_fx[i], fy = m_fy[i];
            const int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
            const int w01 = (256 - fx) * fy, w11 = fx * fy;
            const std::uint8_t *p0 = m_bits + std::ptrdiff_t(m_y0[i]) * m_stride + 3 * std::ptrdiff_t(m_x0[i]);
            const std::uint8_t *p1 = p0 + m_stride;
            const auto mix = [&](const std::uint8_t *lut, int c) {
                const int v
                    = ((w00 * lut[p0[c]] + w10 * lut[p0[c + 3]] + w01 * lut[p1[c]] + w11 * lut[p1[c + 3]]) >> 16)
                    + offset;
                return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
            };
            std::uint8_t *pixel = out + 3 * k;
            pixel[0] = mix(blue, 0);
            pixel[1] = mix(green, 1);
            pixel[2] = mix(red, 2);
            m_mask.SetBit(y, x + k, true);
        }
    }

    const double (&m)[3][3];

private:
    const std::uint8_t *const m_bits;
    const std::ptrdiff_t m_stride;
    const int m_width;
    const int m_height;
    const double m_f;
    const double m_cx;
    const double m_cy;
    const std::uint8_t *const m_luts[3];
    const int m_offset;
    const RECT m_rect;
    CImage &m_warped;
    CMask &m_mask;
    // The run's source squares (x0 -1: not drawn) and fractions.
    std::array<int, stripWidth> m_x0, m_y0, m_fx, m_fy;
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

// Whether line k of a strip covers `along`.
[[gnu::always_inline]] inline bool Covers(
    int k, int along, const std::array<int, stripWidth> &first, const std::array<int, stripWidth> &last)
{
    return (along >= first[std::size_t(k)]) & (along <= last[std::size_t(k)]);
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
    const auto lineBase = [&](int line) {
        const double theta = line / radius;
        const double s = radius * std::sin(theta), t = -radius * std::cos(theta);
        return CVector3 { m[turn][0] * s + m[2][0] * t, m[turn][1] * s + m[2][1] * t, m[turn][2] * s + m[2][2] * t };
    };
    WarpRun run;
    if (!byColumns) {
        // A row of the column layout: the line is the canvas row itself.
        return WalkRows(placement, placement.rect, progressFrom, progressTo, [&](int r, int first, int last) {
            const CVector3 b = lineBase(r);
            for (int c0 = first; c0 <= last; c0 += stripWidth) {
                const int n = std::min(stripWidth, last - c0 + 1);
                for (int k = 0; k < n; ++k) {
                    const int along = c0 + k;
                    run.ux[std::size_t(k)] = b.x + along * ax;
                    run.uy[std::size_t(k)] = b.y + along * ay;
                    run.uz[std::size_t(k)] = b.z + along * az;
                }
                warp.DrawRun(r, c0, n, run);
            }
        });
    }
    std::array<double, stripWidth> bx, by, bz;
    return WalkStripsAcross(
        placement, true, placement.rect, progressFrom, progressTo,
        [&](int k, int line, int, int) {
            const CVector3 b = lineBase(line);
            bx[std::size_t(k)] = b.x;
            by[std::size_t(k)] = b.y;
            bz[std::size_t(k)] = b.z;
        },
        [&](int line0, int n, int along, const std::array<int, stripWidth> &first,
            const std::array<int, stripWidth> &last) {
            for (int k = 0; k < n; ++k) {
                run.ux[std::size_t(k)] = bx[std::size_t(k)] + along * ax;
                run.uy[std::size_t(k)] = by[std::size_t(k)] + along * ay;
                const double uz = bz[std::size_t(k)] + along * az;
                run.uz[std::size_t(k)] = Covers(k, along, first, last) ? uz : 0.0;
            }
            warp.DrawRun(along, line0, n, run);
        });
}

// Walks the footprint's columns in strips with rays worked out one by one:
// begin(k, c, first, last) for each column of a strip, then ray(k, c, r) for
// every covered pixel, down each column in order, giving its ray in the
// panorama frame.
template <typename Begin, typename Ray>
bool WalkRays(
    const CImagePlacement &placement, WarpContext &warp, int progressFrom, int progressTo, Begin begin, Ray ray)
{
    WarpRun run;
    return WalkStripsAcross(placement, true, placement.rect, progressFrom, progressTo, begin,
        [&](int line0, int n, int along, const std::array<int, stripWidth> &first,
            const std::array<int, stripWidth> &last) {
            for (int k = 0; k < n; ++k) {
                if (Covers(k, along, first, last))
                    warp.SetRay(run, k, ray(k, line0 + k, along));
                else
                    run.ux[std::size_t(k)] = run.uy[std::size_t(k)] = run.uz[std::size_t(k)] = 0.0;
            }
            warp.DrawRun(along, line0, n, run);
        });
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
            return WalkRays(
                placement, warp, progressFrom, progressTo,
                [&](int k, int c, int first, int last) {
                    const PanoAngleSpan &angles = placement.ColAngle(c);
                    rays[std::size_t(k)].Start(
                        c / radius, radius, first, last, *ringAxis, angles.startAngle, angles.endAngle);
                },
                [&](int k, int, int) { return rays[std::size_t(k)].Next(); });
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
                return WalkRays(
                    placement, warp, progressFrom, progressTo, [](int, int, int, int) {},
                    [&](int, int c, int r) {
                        CVector3 ray;
                        projection.PanoToRay(CVector3 { double(c), double(r), radius }, ray);
                        return ray;
                    });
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
            return WalkRays(
                placement, warp, progressFrom, progressTo,
                [&](int k, int c, int, int) {
                    sinLon[std::size_t(k)] = std::sin(c / radius);
                    cosLon[std::size_t(k)] = std::cos(c / radius);
                },
                [&](int k, int, int r) {
                    const double cl = cosLat[std::size_t(r - rect.top)];
                    return CVector3 { radius * (cl * sinLon[std::size_t(k)]),
                        radius * sinLat[std::size_t(r - rect.top)], radius * (-cl * cosLon[std::size_t(k)]) };
                });
        });
}
