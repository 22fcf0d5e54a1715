/*
 * Fits and scores the model that carries points of image B onto image A. Fit writes the model and
 * Error reads it, and both consult the same global planar switch, which must therefore not change
 * between them. In the rotation case the centres and focal length must be set beforehand.
 */
#include "matchransac.h"

#include "pairfitter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

std::int64_t squaredDistance(POINT p, std::int64_t x, std::int64_t y)
{
    const std::int64_t dx = p.x - x, dy = p.y - y;
    return dx * dx + dy * dy;
}

} // namespace

double CMatchRansac::Error(const PanoPointPair &pair)
{
    if (PanoState().planarSwitch) {
        const POINT mapped = model.MapPlanar(POINT { pair.xB, pair.yB });
        return double(squaredDistance(mapped, pair.xA, pair.yA));
    }
    const POINT forward = model.MapPoint(focal, 0, POINT { pair.xB, pair.yB }, centreA, centreB);
    CMatrix3 inverse;
    // The transpose of a rotation is its inverse, so it maps A back into B with the centres
    // exchanged.
    model.TransposeTo(inverse);
    const POINT backward = inverse.MapPoint(focal, 0, POINT { pair.xA, pair.yA }, centreB, centreA);
    return double(std::max(squaredDistance(forward, pair.xA, pair.yA), squaredDistance(backward, pair.xB, pair.yB)));
}

bool CMatchRansac::Fit(int n, const PanoPointPair *pairs)
{
    if (n <= 2)
        return false;
    const auto size = std::size_t(n);
    std::vector<POINT> pointsA(size), pointsB(size);
    for (int i = 0; i < n; ++i) {
        pointsA[std::size_t(i)] = POINT { pairs[i].xA, pairs[i].yA };
        pointsB[std::size_t(i)] = POINT { pairs[i].xB, pairs[i].yB };
    }
    // Too few points, or points on one line in either image, are refused before the model is
    // touched.
    if (AllCollinear(n, pointsA.data()) || AllCollinear(n, pointsB.data()))
        return false;

    if (PanoState().planarSwitch) {
        std::vector<CPoint2D> a(size), b(size);
        for (int i = 0; i < n; ++i) {
            a[std::size_t(i)] = CPoint2D { double(pairs[i].xA), double(pairs[i].yA) };
            b[std::size_t(i)] = CPoint2D { double(pairs[i].xB), double(pairs[i].yB) };
        }
        return CPairFitter::FitRigid(a.data(), b.data(), n, model);
    }
    std::vector<CVector3> a(size), b(size);
    for (int i = 0; i < n; ++i) {
        // Pixels become viewing rays, each taken about its own image's centre, because the
        // rotation is fitted between directions.
        a[std::size_t(i)] = PixelRay(pairs[i].xA, pairs[i].yA, centreA, focal);
        b[std::size_t(i)] = PixelRay(pairs[i].xB, pairs[i].yB, centreB, focal);
    }
    return CPairFitter::FitRotationRobust(a.data(), b.data(), n, model);
}
