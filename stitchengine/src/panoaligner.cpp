#include "panoaligner.h"

#include "coarsesearch.h"
#include "colorcorrection.h"
#include "focalestimator.h"
#include "levellock.h"
#include "pairfitter.h"
#include "pairmatcher.h"
#include "panoengine.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace {

// Across the seam, an overlap this narrow at the coarsest level is too thin
// to match in: alignment starts a level finer.
constexpr int smallOverlap = 13;

POINT coarseShift(const PanoImageEntry &entry, bool horizontal)
{
    const PanoPointPair &p = (horizontal ? entry.rightPairs : entry.bottomPairs).pairs[0];
    return POINT { p.xA, p.yA };
}

void setCoarseShift(PanoImageEntry &entry, bool horizontal, POINT shift)
{
    PanoPointPair &p = (horizontal ? entry.rightPairs : entry.bottomPairs).pairs[0];
    p.xA = shift.x;
    p.yA = shift.y;
}

// A pair that found real matches at some level, by its two photos.
using PairKey = std::tuple<QString, QString, bool>;

PairKey keyOf(const PanoImageGrid &grid, const PanoNeighbourPair &pair)
{
    return { grid.Item(pair.a)->sourcePath, grid.Item(pair.b)->sourcePath, pair.horizontal };
}

void noteRealMatches(PanoImageGrid &grid, std::set<PairKey> &matched)
{
    for (const PanoNeighbourPair &pair : grid.NeighbourPairs())
        if (grid.HasPair(pair) && !grid.Item(pair.a)->PairFields(pair.horizontal).fallback)
            matched.insert(keyOf(grid, pair));
}

bool everyPairMatched(const PanoImageGrid &grid, const std::set<PairKey> &matched)
{
    for (const PanoNeighbourPair &pair : grid.NeighbourPairs())
        if (grid.HasPair(pair) && !matched.count(keyOf(grid, pair)))
            return false;
    return true;
}

} // namespace

int CPanoAligner::CoarsePair(
    const CImage &imageA, const CImage &imageB, bool horizontal, PanoImageEntry &entryA, bool *small)
{
    const int w = imageA.Width(), h = imageA.Height();
    int dx = 0, dy = 0;
    double angle = 0.0, score = 0.0;
    CCoarseSearch(imageA, imageB).Search(&dx, &dy, &angle, SearchWindow(w, h, horizontal), &score);

    const PanoPairFields fields = entryA.PairFields(horizontal);
    fields.pairs.count = 1;
    fields.pairs.pairs[0] = PanoPointPair { dx, dy, 0, 0 };
    fields.angle = angle;
    fields.score = score;
    if ((horizontal ? w - dx : h - dy) <= smallOverlap)
        *small = true;
    return PanoOk;
}

RECT CPanoAligner::SearchWindow(int w, int h, bool horizontal)
{
    // Across the seam B may start anywhere from A's left (top) edge to 8
    // pixels before its far edge; along it, a tenth of the side either way.
    if (horizontal) {
        const int m = h >= 110 ? h / 10 : 10;
        return RECT { 0, -m, std::max(9 * w / 10, w - 8), m };
    }
    const int m = w >= 110 ? w / 10 : 10;
    return RECT { -m, 0, m, std::max(9 * h / 10, h - 8) };
}

std::vector<int> CPanoAligner::LevelTargets(int levels)
{
    int total = 0;
    for (int k = 0, weight = 1; k < levels; ++k, weight *= 3)
        total += weight;
    // Accumulated in single precision, as the shares were always computed.
    std::vector<int> targets;
    float x = 20.0f;
    const float step = 60.0f / float(std::max(total, 1));
    float weight = 1.0f;
    for (int k = 0; k < levels; ++k, weight *= 3.0f) {
        x += weight * step;
        targets.push_back(int(x));
    }
    return targets;
}

int CPanoAligner::CoarseAlign(int level, bool *small)
{
    PanoImageGrid &grid = m_engine->grid;
    const std::vector<PanoNeighbourPair> pairs = grid.NeighbourPairs();
    const int n = int(pairs.size());
    *small = false;
    for (int k = 0; k < n; ++k) {
        if (PanoProgress(unsigned(k * 20 / n)))
            return PanoCancelled;
        const PanoNeighbourPair &pair = pairs[std::size_t(k)];
        if (!grid.HasPair(pair))
            continue;
        PanoImageEntry &a = *grid.Item(pair.a);
        PanoLevelLock lockA(a, level), lockB(*grid.Item(pair.b), level);
        if (!lockA.IsLocked() || !lockB.IsLocked())
            return PanoBadInput;
        CoarsePair(lockA.Image(), lockB.Image(), pair.horizontal, a, small);
    }
    if (grid.layout == PanoLayoutGrid)
        BalanceGridLoops();
    if (*small && m_engine->coarseLevel == m_engine->workLevel) {
        *small = false; // no finer level to start from
        return PanoOk;
    }
    if (*small) {
        for (const PanoNeighbourPair &pair : pairs) {
            if (!grid.HasPair(pair))
                continue;
            PanoImageEntry &a = *grid.Item(pair.a);
            const POINT shift = coarseShift(a, pair.horizontal);
            setCoarseShift(a, pair.horizontal, POINT { 2 * shift.x, 2 * shift.y });
        }
    }
    return PanoProgress(20) ? PanoCancelled : PanoOk;
}

void CPanoAligner::BalanceGridLoops()
{
    PanoImageGrid &grid = m_engine->grid;
    for (int r = 1; r < grid.rows; ++r) {
        for (int c = 1; c < grid.cols; ++c) {
            PanoImageEntry *s = grid.Item(c - 1, r - 1), *p = grid.Item(c, r - 1), *q = grid.Item(c - 1, r);
            // Without the fourth photo two of the loop's shifts were never searched.
            if (!s || !p || !q || !grid.Item(c, r))
                continue;
            const POINT rs = coarseShift(*s, true), ds = coarseShift(*s, false);
            const POINT dp = coarseShift(*p, false), rq = coarseShift(*q, true);
            // The two paths from s to (c, r): right then down, down then right.
            const POINT e { rs.x + dp.x, rs.y + dp.y }, f { ds.x + rq.x, ds.y + rq.y };
            if (std::abs(e.x - f.x) <= 4 && std::abs(e.y - f.y) <= 4)
                continue;
            const double l = s->rightScore, m = s->bottomScore, o = p->bottomScore, t = q->rightScore;
            if (l + o > m + t) {
                // The path through p is the more reliable: the weaker shift of the other one gives way.
                if (m < t)
                    setCoarseShift(*s, false, POINT { e.x - rq.x, e.y - rq.y });
                else
                    setCoarseShift(*q, true, POINT { e.x - ds.x, e.y - ds.y });
            } else {
                if (l < o)
                    setCoarseShift(*s, true, POINT { f.x - dp.x, f.y - dp.y });
                else
                    setCoarseShift(*p, false, POINT { f.x - rs.x, f.y - rs.y });
            }
        }
    }
}

int PanoAlign(CPanoAligner &aligner)
{
    PanoEngine &engine = *aligner.Engine();
    PanoProgress(0);
    // Levels are chosen when an image set is accepted; without them there
    // is no pyramid to align on.
    if (engine.workLevel < 0 || engine.coarseLevel < engine.workLevel)
        return PanoBadInput;
    int start = engine.coarseLevel;
    bool small = false;
    if (const int code = aligner.CoarseAlign(start, &small))
        return code;
    if (small)
        start = std::max(start - 1, engine.workLevel);

    const std::vector<int> targets = CPanoAligner::LevelTargets(start - engine.workLevel + 1);
    int from = 20;
    std::set<PairKey> matched;
    CPairMatcher matcher(&engine);
    for (int level = start; level >= engine.workLevel; --level) {
        const int to = targets[std::size_t(start - level)];
        if (const int code = matcher.MatchAllPairs(level, level == start, from, to))
            return code;
        noteRealMatches(engine.grid, matched);
        if (engine.modelMode == PanoModelRotation) {
            PanoFocalResult focal;
            CFocalEstimator(&engine).Estimate(level, focal);
            engine.modelMode = focal.modelMode;
            engine.focal = focal.focal;
        }
        CPairFitter(&engine).FitAll(level);
        from = to;
    }

    if (const int code = CColorCorrection(&engine).Run(std::min(engine.workLevel + 1, engine.coarseLevel), false))
        return code;
    if (PanoProgress(100))
        return PanoCancelled;
    return everyPairMatched(engine.grid, matched) ? PanoOk : PanoNoArrangement;
}
