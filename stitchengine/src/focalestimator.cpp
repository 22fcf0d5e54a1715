/*
 * Estimates the focal length in level-0 pixels from control points stored in the pixels of a
 * level. Estimate tries RingFocal for a ring and falls back to GoldenSearch when that gives no
 * finite number or the layout is another. The search calls AngleInconsistency for each trial focal
 * length, which sums PairListCost over the neighbour pairs and, below that, PairAngleCost over
 * pairs of correspondences.
 */
#include "focalestimator.h"

#include "panoengine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The angle between two rays from the law of cosines; the argument is
// clamped because rounding can put it just outside [-1, 1] for rays that
// nearly coincide.
double rayAngle(double t, double u, double chordSquared)
{
    return std::acos(std::clamp((t * t + u * u - chordSquared) / (2.0 * t * u), -1.0, 1.0));
}

// Needs at least one pair; RingFocal checks this before calling.
double meanOf(const PanoPairList &list, bool pointA)
{
    double sum = 0.0;
    for (int i = 0; i < list.count; ++i)
        sum += pointA ? list.pairs[i].xA : list.pairs[i].xB;
    return sum / list.count;
}

} // namespace

double CFocalEstimator::PairAngleCost(CPoint2D a1, CPoint2D b1, CPoint2D a2, CPoint2D b2, double focal)
{
    const double ta = std::hypot(a1.x, a1.y, focal), ua = std::hypot(a2.x, a2.y, focal);
    const double tb = std::hypot(b1.x, b1.y, focal), ub = std::hypot(b2.x, b2.y, focal);
    // Both points lie on the image plane at depth focal, so the chord between them has no depth
    // component.
    const double chordA = (a1.x - a2.x) * (a1.x - a2.x) + (a1.y - a2.y) * (a1.y - a2.y);
    const double chordB = (b1.x - b2.x) * (b1.x - b2.x) + (b1.y - b2.y) * (b1.y - b2.y);
    return std::fabs(rayAngle(ta, ua, chordA) - rayAngle(tb, ub, chordB)) * (ta + tb + ua + ub);
}

double CFocalEstimator::PairListCost(
    PanoImageEntry &a, const PanoImageEntry &b, int scale, bool horizontal, double focal)
{
    const PanoPairList &list = a.PairFields(horizontal).pairs;
    const CPoint2D centreA { (a.width - 1) * 0.5 / scale, (a.height - 1) * 0.5 / scale };
    const CPoint2D centreB { (b.width - 1) * 0.5 / scale, (b.height - 1) * 0.5 / scale };
    const auto relative = [](int x, int y, CPoint2D c) { return CPoint2D { x - c.x, y - c.y }; };
    double cost = 0.0;
    for (int i = 0; i < list.count; ++i) {
        const PanoPointPair &p = list.pairs[i];
        // Every two correspondences are compared once, so 10 points give 45 terms and fewer than
        // two give a cost of 0.
        for (int j = i + 1; j < list.count; ++j) {
            const PanoPointPair &q = list.pairs[j];
            cost += PairAngleCost(relative(p.xA, p.yA, centreA), relative(p.xB, p.yB, centreB),
                relative(q.xA, q.yA, centreA), relative(q.xB, q.yB, centreB), focal);
        }
    }
    return cost;
}

double CFocalEstimator::AngleInconsistency(int level, double focal)
{
    PanoImageGrid &grid = m_engine->grid;
    double cost = 0.0;
    for (const PanoNeighbourPair &pair : grid.NeighbourPairs())
        if (grid.HasPair(pair))
            cost += PairListCost(*grid.Item(pair.a), *grid.Item(pair.b), PanoLevelScale(level), pair.horizontal, focal);
    return cost;
}

double CFocalEstimator::RingFocal(int level)
{
    PanoImageGrid &grid = m_engine->grid;
    const int n = grid.cols;
    double travel = 0.0;
    for (int t = 0; t < n; ++t) {
        // A photo that meets its left neighbour at mean x 100 and its right one at 900 adds 800.
        // Twelve such photos travel 9600, a focal length of about 1528 level pixels.
        const PanoImageEntry *entry = grid.Item(t, 0);
        const PanoImageEntry *previous = grid.Item((t + n - 1) % n, 0);
        if (!entry || !previous || entry->rightPairs.count < 1 || previous->rightPairs.count < 1)
            return std::numeric_limits<double>::quiet_NaN();
        // Where photo t meets its right neighbour, less where it meets its left one.
        travel += meanOf(entry->rightPairs, true) - meanOf(previous->rightPairs, false);
    }
    return PanoLevelScale(level) * travel / (2.0 * std::numbers::pi);
}

double CFocalEstimator::GoldenSearch(int level, int side)
{
    const double b = PanoLevelScale(level);
    // The bracket is in level pixels: side 4000 at scale 4 gives 500 to 5000, with first probes
    // near 2219 and 3281.
    double lo = 0.5 * side / b, hi = 5.0 * side / b;
    const double lower = lo;
    const double g = 0.6180339887498949 * (hi - lo);
    double x1 = hi - g, x2 = lo + g;
    double c1 = AngleInconsistency(level, x1), c2 = AngleInconsistency(level, x2);
    for (;;) {
        const double mid = (x1 + x2) / 2.0;
        const double candidate = mid - lower < 0.5 ? 5.0 * side : mid * b;
        if (x2 - x1 <= 0.1)
            return candidate;
        // The golden ratio puts the surviving probe where the smaller bracket needs one, so each
        // round costs one new evaluation, at the mirrored position. Equal costs take the other
        // branch, so a flat cost, as without any pairs, drives the search to the upper end.
        if (c2 > c1) {
            hi = x2;
            x2 = x1;
            c2 = c1;
            x1 = lo + hi - x2;
            c1 = AngleInconsistency(level, x1);
        } else {
            lo = x1;
            x1 = x2;
            c1 = c2;
            x2 = lo + hi - x1;
            c2 = AngleInconsistency(level, x2);
        }
    }
}

int CFocalEstimator::Estimate(int level, PanoFocalResult &result)
{
    const PanoProcessState &state = PanoState();
    const int side = std::max(state.largestWidth, state.largestHeight);
    double focal = std::numeric_limits<double>::quiet_NaN();
    if (m_engine->grid.layout == PanoLayoutRing)
        focal = RingFocal(level);
    // Catches both the untouched start value and a ring with missing points.
    if (!std::isfinite(focal))
        focal = GoldenSearch(level, side);
    result.modelMode = m_engine->modelMode;
    result.focal = std::clamp(focal, 0.5 * side, 5.0 * side);
    return PanoOk;
}
