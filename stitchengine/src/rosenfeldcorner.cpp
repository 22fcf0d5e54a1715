#include "rosenfeldcorner.h"

#include "image.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Candidates kept before the greedy choice: enough for 40 well-spread corners.
constexpr int candidateBudget = 80;

} // namespace

CRosenfeldCorner::CRosenfeldCorner(const CImage &image, CornerRegion region, int spacing, int factor)
    : image(image)
    , region(region)
    , spacing(spacing)
    , factor(factor)
{
}

bool CRosenfeldCorner::CornerMeasure()
{
    corners.clear();
    const int w = region.x1 - region.x0;
    const int n = region.y1 - region.y0;
    if (n < 2 || w < 2)
        return false;
    const int columns = w + 1;
    std::vector<std::uint8_t> grey(std::size_t(columns) * std::size_t(n + 1));
    if (image.GetGreyPatch(grey.data(), region.x0, region.x1, region.y0, region.y1) != PanoOk)
        return false;
    const auto g = [&](int c, int r) { return int(grey[std::size_t(r) * std::size_t(columns) + std::size_t(c)]); };

    std::vector<std::int16_t> response(grey.size(), 0);
    const auto K = [&](int c, int r) -> std::int16_t & {
        return response[std::size_t(r) * std::size_t(columns) + std::size_t(c)];
    };
    int strongest = 0;
    for (int r = 1; r <= n - 1; ++r) {
        for (int c = 1; c <= w - 1; ++c) {
            const int ix = g(c + 1, r) - g(c - 1, r);
            const int iy = g(c, r + 1) - g(c, r - 1);
            const int ixx = g(c - 1, r) + g(c + 1, r) - 2 * g(c, r);
            const int iyy = g(c, r - 1) + g(c, r + 1) - 2 * g(c, r);
            const int ixy = g(c + 1, r + 1) + g(c - 1, r - 1) - g(c - 1, r + 1) - g(c + 1, r - 1);
            // At most max(|Ixx|, |Iyy|) <= 510 and at least -|Ixy| >= -510.
            const int k
                = (iy * iy * std::abs(ixx) + ix * ix * std::abs(iyy) - 2 * std::abs(ix) * std::abs(iy) * std::abs(ixy))
                / (ix * ix + iy * iy + 1);
            K(c, r) = std::int16_t(k);
            strongest = std::max(strongest, k);
        }
    }
    const int threshold = std::max(strongest * factor / 10 + 1, 1);

    std::vector<int> histogram(std::size_t(strongest) + 1, 0);
    for (int r = 2; r <= n - 2; ++r) {
        for (int c = 2; c <= w - 2; ++c) {
            const int k = K(c, r);
            if (k >= threshold && k > K(c - 1, r) && k > K(c + 1, r) && k > K(c, r - 1) && k > K(c, r + 1)) {
                corners.push_back(CornerCandidate { c, r, k });
                ++histogram[std::size_t(k)];
            }
        }
    }
    if (corners.empty())
        return false;

    // Keep the responses down to the one at which the count passes the
    // budget, then order them strongest first, scan order within a strength
    // (a counting sort over the response histogram).
    int floor = 0;
    for (int k = strongest, counted = 0; k >= 0; --k) {
        counted += histogram[std::size_t(k)];
        if (counted > candidateBudget) {
            floor = k;
            break;
        }
    }
    std::vector<int> start(std::size_t(strongest) + 1, 0);
    int kept = 0;
    for (int k = strongest; k >= floor; --k) {
        start[std::size_t(k)] = kept;
        kept += histogram[std::size_t(k)];
    }
    std::vector<CornerCandidate> ordered(static_cast<std::size_t>(kept));
    for (const CornerCandidate &candidate : corners)
        if (candidate.strength >= floor)
            ordered[std::size_t(start[std::size_t(candidate.strength)]++)] = candidate;
    corners.swap(ordered);
    return true;
}

int CRosenfeldCorner::ChooseCorners(int maxCount, POINT *points)
{
    int taken = 0;
    for (const CornerCandidate &candidate : corners) {
        if (taken >= maxCount)
            break;
        const POINT p { candidate.x + region.x0, candidate.y + region.y0 };
        const bool crowded = std::any_of(points, points + taken,
            [&](const POINT &q) { return std::abs(q.x - p.x) <= spacing && std::abs(q.y - p.y) <= spacing; });
        if (!crowded)
            points[taken++] = p;
    }
    return taken;
}

int CRosenfeldCorner::DetectCorners(int maxCount, POINT *points)
{
    const int side = std::min(region.x1 - region.x0, region.y1 - region.y0) + 1;
    spacing = side < 100 ? 4 : side < 640 ? side / 20 : 32;
    if (!CornerMeasure())
        return 0;
    return ChooseCorners(maxCount, points);
}
