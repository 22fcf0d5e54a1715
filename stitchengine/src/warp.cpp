// The three warps of the rotation models. Each walks the footprint's spans
// and maps every covered canvas pixel back into the photo's level picture:
// canvas pixel -> viewing ray in the panorama frame (from the output surface)
// -> u = Mᵀ ray in the photo's camera frame -> source position
// (-f u.x / u.z + (w - 1) / 2, -f u.y / u.z + (h - 1) / 2).

#include "panoengine.h"
#include "projection.h"
#include "stitchblend.h"
#include "warpsampler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The percentage of step k of n between from and to.
unsigned StepProgress(int from, int to, std::int64_t k, std::int64_t n)
{
    return unsigned(from + (k * (to - from)) / n);
}

// What every warp of one photo shares: its target, its camera, and the
// source it samples through its colour tables.
class WarpContext
{
public:
    WarpContext(const CImage &source, const PanoImageEntry &entry, const RECT &rect, double focal, int offset,
        CImage &warped, CMask &mask)
        : sampler(source)
        , m(entry.camera.m)
        , f(focal)
        , cx((source.Width() - 1) / 2.0)
        , cy((source.Height() - 1) / 2.0)
        , m_luts { entry.lutBlue, entry.lutGreen, entry.lutRed }
        , m_offset(offset)
        , m_rect(rect)
        , m_warped(warped)
        , m_mask(mask)
    {
    }

    // Draws canvas pixel (c, r) from the camera-frame ray u, unless u looks
    // away from the photo (u.z >= 0) or lands outside it.
    void Draw(int c, int r, double ux, double uy, double uz)
    {
        if (!(uz < 0.0))
            return;
        const double x = -f * ux / uz + cx;
        const double y = -f * uy / uz + cy;
        std::uint8_t *pixel = m_warped.Row(r - m_rect.top) + 3 * std::ptrdiff_t(c - m_rect.left);
        if (sampler.Sample(x, y, m_luts, m_offset, pixel))
            m_mask.SetBit(r - m_rect.top, c - m_rect.left, true);
    }

    // Draws (c, r) from a ray in the panorama frame.
    void DrawRay(int c, int r, const CVector3 &v)
    {
        Draw(c, r, m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z);
    }

    const CWarpSampler sampler;
    const double (&m)[3][3];
    const double f;
    const double cx;
    const double cy;

private:
    const std::uint8_t *const m_luts[3];
    const int m_offset;
    const RECT m_rect;
    CImage &m_warped;
    CMask &m_mask;
};

// The covered rows of a column span (or columns of a row span), kept inside
// the footprint: first > last when there are none.
void SpanInside(const PanoSpan &span, int low, int high, int &first, int &last)
{
    first = std::max(span.min, low);
    last = std::min(span.max, high - 1);
}

} // namespace

void PanoRingColumnRays(double theta, double radius, int first, int last, const CVector3 &axis, double startAngle,
    double endAngle, CVector3 *rays)
{
    // Row first + k sees v_k = v_0 + k e with e = (0, 1, 0), turned back by
    // Q(a_k)ᵀ with a_k = a_0 + k d. Rotations about one axis commute, so
    // Q(a_(k+1))ᵀ = Q(d)ᵀ Q(a_k)ᵀ, and with e_k = Q(a_k)ᵀ e:
    //   ray_(k+1) = Q(d)ᵀ (ray_k + e_k),  e_(k+1) = Q(d)ᵀ e_k.
    const int n = last - first + 1;
    if (n < 1)
        return;
    CMatrix3 turn, back;
    turn.SetRotation(axis, startAngle);
    turn.TransposeTo(back);
    CVector3 ray, step;
    back.Transform(CVector3 { radius * std::sin(theta), double(first), -radius * std::cos(theta) }, ray);
    back.Transform(CVector3 { 0.0, 1.0, 0.0 }, step);
    rays[0] = ray;
    if (n == 1 || std::fabs(endAngle - startAngle) < 0.01) {
        for (int k = 1; k < n; ++k)
            rays[k] = CVector3 { ray.x + k * step.x, ray.y + k * step.y, ray.z + k * step.z };
        return;
    }
    CMatrix3 stepBack;
    turn.SetRotation(axis, (endAngle - startAngle) / (last - first));
    turn.TransposeTo(stepBack);
    for (int k = 1; k < n; ++k) {
        stepBack.Transform(CVector3 { ray.x + step.x, ray.y + step.y, ray.z + step.z }, ray);
        stepBack.Transform(step, step);
        rays[k] = ray;
    }
}

int CStitchBlend::WarpImage(const CImage &source, const PanoImageEntry &entry, int cell,
    std::unique_ptr<CImage> &warped, CMask &mask, bool &locked, int progressFrom, int progressTo)
{
    if (PanoProgress(unsigned(progressFrom)))
        return PanoCancelled;
    const CImagePlacement &placement = placements[std::size_t(cell)];
    const RECT &rect = placement.rect;
    if (const int code = CreateCanvas(warped, mask, rect, locked); code != PanoOk)
        return code;

    const int layout = engine->grid.layout;
    const bool ring = layout == PanoLayoutRing && ringAxis;
    // The brightness offsets of a plain row are taken care of by its seams.
    const int offset = layout == PanoLayoutRing || layout == PanoLayoutGrid ? entry.brightnessOffset : 0;
    WarpContext warp(source, entry, rect, engine->focal / PanoLevelScale(level), offset, *warped, mask);
    const auto &m = warp.m;
    const std::int64_t width = std::int64_t(rect.right) - rect.left;
    std::vector<CVector3> rays;
    for (int c = rect.left; c < rect.right; ++c) {
        if (PanoProgress(StepProgress(progressFrom, progressTo, c - rect.left, width)))
            return PanoCancelled;
        int first, last;
        SpanInside(placement.ColSpan(c), rect.top, rect.bottom, first, last);
        if (first > last)
            continue;
        const double theta = c / radius;
        if (ring) {
            const PanoAngleSpan &angles = placement.ColAngle(c);
            rays.resize(std::size_t(last - first + 1));
            PanoRingColumnRays(theta, radius, first, last, *ringAxis, angles.startAngle, angles.endAngle, rays.data());
            for (int r = first; r <= last; ++r)
                warp.DrawRay(c, r, rays[std::size_t(r - first)]);
            continue;
        }
        // u = Mᵀ (R sin theta, r, -R cos theta): a constant part plus r times
        // Mᵀ's second column (the camera's second row).
        const double s = radius * std::sin(theta), k = -radius * std::cos(theta);
        const double bx = m[0][0] * s + m[2][0] * k, by = m[0][1] * s + m[2][1] * k, bz = m[0][2] * s + m[2][2] * k;
        for (int r = first; r <= last; ++r)
            warp.Draw(c, r, bx + r * m[1][0], by + r * m[1][1], bz + r * m[1][2]);
    }
    return PanoProgress(unsigned(progressTo)) ? PanoCancelled : PanoOk;
}

int CStitchBlend::WarpColumnImage(const CImage &source, const PanoImageEntry &entry, int cell,
    std::unique_ptr<CImage> &warped, CMask &mask, bool &locked, int progressFrom, int progressTo)
{
    if (PanoProgress(unsigned(progressFrom)))
        return PanoCancelled;
    const CImagePlacement &placement = placements[std::size_t(cell)];
    const RECT &rect = placement.rect;
    if (const int code = CreateCanvas(warped, mask, rect, locked); code != PanoOk)
        return code;

    WarpContext warp(source, entry, rect, engine->focal / PanoLevelScale(level), 0, *warped, mask);
    const auto &m = warp.m;
    const std::int64_t height = std::int64_t(rect.bottom) - rect.top;
    for (int r = rect.top; r < rect.bottom; ++r) {
        if (PanoProgress(StepProgress(progressFrom, progressTo, r - rect.top, height)))
            return PanoCancelled;
        int first, last;
        SpanInside(placement.RowSpan(r), rect.left, rect.right, first, last);
        // u = Mᵀ (c, R sin theta, -R cos theta): a constant part plus c times
        // the camera's first row.
        const double theta = r / radius;
        const double s = radius * std::sin(theta), k = -radius * std::cos(theta);
        const double bx = m[1][0] * s + m[2][0] * k, by = m[1][1] * s + m[2][1] * k, bz = m[1][2] * s + m[2][2] * k;
        for (int c = first; c <= last; ++c)
            warp.Draw(c, r, bx + c * m[0][0], by + c * m[0][1], bz + c * m[0][2]);
    }
    return PanoProgress(unsigned(progressTo)) ? PanoCancelled : PanoOk;
}

int CStitchBlend::WarpGridImage(const CImage &source, const PanoImageEntry &entry, int cell,
    std::unique_ptr<CImage> &warped, CMask &mask, bool &locked, int progressFrom, int progressTo)
{
    if (PanoProgress(unsigned(progressFrom)))
        return PanoCancelled;
    const CImagePlacement &placement = placements[std::size_t(cell)];
    const RECT &rect = placement.rect;
    if (const int code = CreateCanvas(warped, mask, rect, locked); code != PanoOk)
        return code;

    const CProjection projection(engine->grid.layout, engine->renderMode);
    const double f = engine->focal / PanoLevelScale(level);
    WarpContext warp(source, entry, rect, f, 0, *warped, mask);
    const bool sphere = projection.surface == CProjection::Sphere;
    // On the sphere the ray of (c, r) is R (cos lat sin lon, sin lat,
    // -cos lat cos lon) with lon = c / R and lat = r / R, as
    // CProjection::SphereToRay has it: the latitudes' sines and cosines are
    // taken once per row of the footprint.
    std::vector<double> cosLat, sinLat;
    if (sphere) {
        for (int r = rect.top; r < rect.bottom; ++r) {
            cosLat.push_back(std::cos(r / radius));
            sinLat.push_back(std::sin(r / radius));
        }
    }
    const std::int64_t width = std::int64_t(rect.right) - rect.left;
    for (int c = rect.left; c < rect.right; ++c) {
        if (PanoProgress(StepProgress(progressFrom, progressTo, c - rect.left, width)))
            return PanoCancelled;
        int first, last;
        SpanInside(placement.ColSpan(c), rect.top, rect.bottom, first, last);
        if (sphere) {
            const double longitude = c / radius;
            const double sinLon = std::sin(longitude), cosLon = std::cos(longitude);
            for (int r = first; r <= last; ++r) {
                const double cl = cosLat[std::size_t(r - rect.top)];
                warp.DrawRay(c, r,
                    CVector3 {
                        radius * (cl * sinLon), radius * sinLat[std::size_t(r - rect.top)], radius * (-cl * cosLon) });
            }
            continue;
        }
        for (int r = first; r <= last; ++r) {
            CVector3 ray;
            projection.PanoToRay(CVector3 { double(c), double(r), radius }, ray);
            warp.DrawRay(c, r, ray);
        }
    }
    return PanoProgress(unsigned(progressTo)) ? PanoCancelled : PanoOk;
}
