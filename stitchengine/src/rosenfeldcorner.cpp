#include "rosenfeldcorner.h"

#include "image.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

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
    // Both maps are written before they are read (the responses on every
    // pixel the candidates and their neighbours use), so neither is cleared
    // first: at full size they run to tens of megabytes.
    const std::size_t size = std::size_t(columns) * std::size_t(n + 1);
    const auto grey = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (image.GetGreyPatch(grey.get(), region.x0, region.x1, region.y0, region.y1) != PanoOk)
        return false;
    const auto response = std::make_unique_for_overwrite<std::int16_t[]>(size);
    const auto K = [&](int c, int r) -> std::int16_t & {
        return response[std::size_t(r) * std::size_t(columns) + std::size_t(c)];
    };
    // Row by row: the numerators and denominators first, in plain integer
    // loops, then the quotients. The quotient in double precision truncates
    // exactly as the integer one: numerator and denominator are integers far
    // below 2^52, so no rounding carries a quotient across a whole number.
    int strongest = 0;
    std::vector<std::int32_t> numerators(static_cast<std::size_t>(columns));
    std::vector<std::int32_t> denominators(static_cast<std::size_t>(columns));
    for (int r = 1; r <= n - 1; ++r) {
        const std::uint8_t *above = grey.get() + std::size_t(r - 1) * std::size_t(columns);
        const std::uint8_t *row = above + columns;
        const std::uint8_t *below = row + columns;
        std::int32_t *num = numerators.data();
        std::int32_t *den = denominators.data();
        for (int c = 1; c <= w - 1; ++c) {
            const int ix = row[c + 1] - row[c - 1];
            const int iy = below[c] - above[c];
            const int ixx = row[c - 1] + row[c + 1] - 2 * row[c];
            const int iyy = above[c] + below[c] - 2 * row[c];
            const int ixy = below[c + 1] + above[c - 1] - below[c - 1] - above[c + 1];
            const int ax = ix < 0 ? -ix : ix, ay = iy < 0 ? -iy : iy;
            num[c] = iy * iy * (ixx < 0 ? -ixx : ixx) + ix * ix * (iyy < 0 ? -iyy : iyy)
                - 2 * ax * ay * (ixy < 0 ? -ixy : ixy);
            den[c] = ix * ix + iy * iy + 1;
        }
        // At most max(|Ixx|, |Iyy|) <= 510 and at least -|Ixy| >= -510.
        std::int16_t *out = response.get() + std::size_t(r) * std::size_t(columns);
        int rowStrongest = 0;
        for (int c = 1; c <= w - 1; ++c) {
            const int k = int(double(num[c]) / double(den[c]));
            out[c] = std::int16_t(k);
            rowStrongest = k > rowStrongest ? k : rowStrongest;
        }
        strongest = std::max(strongest, rowStrongest);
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
