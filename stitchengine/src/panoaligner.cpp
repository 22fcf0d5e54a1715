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

// The correlation of the two photos' grey values over their overlap at a
// level, B's pixels taken to A through the pair's model: near 1 where the
// photos show one scene (whatever their exposure), near 0 for photos that
// share nothing. NaN when the overlap is too small or too flat to tell.
double overlapCorrelation(const PanoEngine &engine, PanoImageEntry &a, PanoImageEntry &b, bool horizontal, int level)
{
    const PanoPairFields fields = a.PairFields(horizontal);
    PanoLevelLock lockA(a, level), lockB(b, level);
    if (!lockA.IsLocked() || !lockB.IsLocked() || !fields.model.IsFinite())
        return std::nan("");
    const CImage &imageA = lockA.Image(), &imageB = lockB.Image();
    const int s = PanoLevelScale(level);
    const RECT &rb = fields.overlapNext; // B's part, level-0 pixels, right and bottom inclusive
    const int x0 = std::max(rb.left / s, 0), x1 = std::min(rb.right / s, imageB.Width() - 1);
    const int y0 = std::max(rb.top / s, 0), y1 = std::min(rb.bottom / s, imageB.Height() - 1);
    const CMatrix3 &m = fields.model;
    const CPoint2D centreA = PanoLevelCentre(a, level), centreB = PanoLevelCentre(b, level);
    // A planar model's translation is in pixels of the working level.
    const double translation = std::ldexp(1.0, engine.workLevel - level);
    double sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
    std::int64_t n = 0;
    for (int y = y0; y <= y1; ++y) {
        const std::uint8_t *pb = imageB.Row(y) + 3 * x0;
        for (int x = x0; x <= x1; ++x, pb += 3) {
            const POINT p = engine.modelMode == PanoModelPlanar
                ? m.MapPlanar(POINT { x, y }, translation)
                : m.MapPoint(engine.focal, level, POINT { x, y }, centreA, centreB);
            if (p.x < 0 || p.y < 0 || p.x >= imageA.Width() || p.y >= imageA.Height())
                continue;
            const std::uint8_t *pa = imageA.Row(p.y) + 3 * p.x;
            const double ga = pa[0] + pa[1] + pa[2], gb = pb[0] + pb[1] + pb[2];
            sumA += ga;
            sumB += gb;
            sumAA += ga * ga;
            sumBB += gb * gb;
            sumAB += ga * gb;
            ++n;
        }
    }
    if (n < 16)
        return std::nan("");
    const double count = double(n);
    const double varA = sumAA / count - (sumA / count) * (sumA / count);
    const double varB = sumBB / count - (sumB / count) * (sumB / count);
    // Below a grey spread of about two levels a channel there is no pattern to compare.
    if (varA < 36.0 || varB < 36.0)
        return std::nan("");
    return (sumAB / count - (sumA / count) * (sumB / count)) / std::sqrt(varA * varB);
}

// The point matcher searches with 8 x 8 patches whose values spread at
// least this much about their channel means; flatter ones never match.
constexpr double patchVariance = 64.0;
// An overlap with fewer of its blocks that textured than this share gives
// the matcher too little to find real matches in: a plain sky, water, snow
// or wall.
constexpr double texturedOverlap = 0.05;

// The share of the 8 x 8 blocks of a level image's rectangle (inclusive
// bounds) that the point matcher could search with; 0 for a rectangle that
// holds no block.
double texturedShare(const CImage &image, int x0, int y0, int x1, int y1)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, image.Width() - 1);
    y1 = std::min(y1, image.Height() - 1);
    int blocks = 0, textured = 0;
    for (int by = y0; by + 7 <= y1; by += 8) {
        for (int bx = x0; bx + 7 <= x1; bx += 8) {
            std::int64_t sum[3] = {}, squares = 0;
            for (int y = by; y < by + 8; ++y) {
                const std::uint8_t *p = image.Row(y) + 3 * bx;
                for (int i = 0; i < 24; ++i) {
                    sum[i % 3] += p[i];
                    squares += p[i] * p[i];
                }
            }
            const double spread
                = (double(squares) - double(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]) / 64.0) / 192.0;
            ++blocks;
            if (spread >= patchVariance)
                ++textured;
        }
    }
    return blocks > 0 ? double(textured) / blocks : 0.0;
}

// The pair's overlap is too plain to match in on one side at least, while
// both photos show texture elsewhere: missing real matches there say nothing
// against the registration. Photos without any texture have nothing to be
// placed by and get no such pass.
bool flatOverlapBetweenTexturedPhotos(PanoImageEntry &a, PanoImageEntry &b, bool horizontal, int level)
{
    const PanoPairFields fields = a.PairFields(horizontal);
    PanoLevelLock lockA(a, level), lockB(b, level);
    if (!lockA.IsLocked() || !lockB.IsLocked())
        return false;
    const CImage &imageA = lockA.Image(), &imageB = lockB.Image();
    const int s = PanoLevelScale(level);
    const auto overlapShare = [s](const CImage &image, const RECT &r) {
        return texturedShare(image, r.left / s, r.top / s, r.right / s, r.bottom / s);
    };
    const auto wholeShare
        = [](const CImage &image) { return texturedShare(image, 0, 0, image.Width() - 1, image.Height() - 1); };
    const bool flat = overlapShare(imageA, fields.overlap) < texturedOverlap
        || overlapShare(imageB, fields.overlapNext) < texturedOverlap;
    return flat && wholeShare(imageA) > 0.0 && wholeShare(imageB) > 0.0;
}

// Judges every neighbour pair and marks the ones that fail: a pair fails
// when, where its overlap can be compared, the photos disagree there, or
// when it found no real matches at any level although its overlap has
// texture to match. True when the pairs that pass still hold the layout
// together: in a grid every photo reached from every other through them, in
// a row, column or ring (where a failed pair would split the chain) no pair
// failed.
bool judgePairs(PanoEngine &engine, const std::set<PairKey> &matched)
{
    PanoImageGrid &grid = engine.grid;
    // Two levels above the working one the overlap has pixels enough to
    // tell, and the models are already fine. Photos of one scene agree
    // above 0.8; unrelated ones do not reach 0.4.
    const int level = std::max(engine.workLevel, engine.coarseLevel - 2);
    bool anyFailed = false;
    for (const PanoNeighbourPair &pair : grid.NeighbourPairs()) {
        if (!grid.HasPair(pair))
            continue;
        PanoImageEntry &a = *grid.Item(pair.a), &b = *grid.Item(pair.b);
        const bool failed = overlapCorrelation(engine, a, b, pair.horizontal, level) < 0.5
            || (!matched.count(keyOf(grid, pair)) && !flatOverlapBetweenTexturedPhotos(a, b, pair.horizontal, level));
        a.PairFields(pair.horizontal).rejected = failed ? 1 : 0;
        anyFailed = anyFailed || failed;
        // Outside a grid the first failure decides: no need to look further.
        if (failed && grid.layout != PanoLayoutGrid)
            return false;
    }
    return !anyFailed || grid.LinksConnect();
}

} // namespace

int CPanoAligner::CoarsePair(
    const CImage &imageA, const CImage &imageB, bool horizontal, PanoImageEntry &entryA, bool *small)
{
    const int w = imageA.Width(), h = imageA.Height();
    int dx = 0, dy = 0;
    double angle = 0.0, score = 0.0;
    RECT window = SearchWindow(w, h, horizontal);
    // Along the seam the window is centred where the two photos' middles
    // line up: a portrait frame beside a landscape one starts well above or
    // below it.
    if (horizontal)
        OffsetRect(&window, 0, (h - imageB.Height()) / 2);
    else
        OffsetRect(&window, (w - imageB.Width()) / 2, 0);
    CCoarseSearch(imageA, imageB).Search(&dx, &dy, &angle, window, &score);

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
    engine.grid.ForEachPhoto([](int, int, PanoImageEntry &entry) { entry.rightRejected = entry.bottomRejected = 0; });
    CPairMatcher matcher(&engine);
    for (int level = start; level >= engine.workLevel; --level) {
        const int to = targets[std::size_t(start - level)];
        if (const int code = matcher.MatchAllPairs(level, level == start, from, to))
            return code;
        // The first level's matches follow the coarse shift without a model
        // to agree with: photos that share nothing still find a few there.
        // A pair is matched once its points agree on a model at a finer
        // level, or at the first level when no finer one follows.
        if (level != start || level == engine.workLevel)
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
    return judgePairs(engine, matched) ? PanoOk : PanoNoArrangement;
}
