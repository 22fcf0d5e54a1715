#include "pairmatcher.h"

#include "levellock.h"
#include "matchransac.h"
#include "pairfitter.h"
#include "patchsearch.h"
#include "rand15.h"
#include "rosenfeldcorner.h"

#include <cmath>
#include <cstdlib>
#include <functional>

struct CPairMatcher::MatchPlan
{
    // Where a corner of B should lie in A.
    std::function<POINT(POINT)> predict;
    // The search window runs from the prediction - before to + after.
    int before = 11;
    int after = 11;
    // A match needs a patch deviation above 8, or any result but -1.
    bool needsTexture = true;
    // ... and its point inside A's inner part (two pixels in).
    bool needsInner = false;
    // Corners all on one line do not fix a pair.
    bool rejectDegenerate = true;
    bool horizontal = true;
};

namespace {

// The most corners matched per pair and level.
constexpr int maxCorners = PanoMaxPairs;
// Overlaps this narrow across the seam get synthetic points at once.
constexpr int narrowOverlap = 12;

RECT divided(const RECT &r, int level)
{
    const int s = PanoLevelScale(level);
    return RECT { r.left / s, r.top / s, r.right / s, r.bottom / s };
}

int across(const RECT &r, bool horizontal)
{
    return horizontal ? r.right - r.left : r.bottom - r.top;
}

RECT shrunk(const RECT &r, int near, int far)
{
    return RECT { r.left + near, r.top + near, r.right - far, r.bottom - far };
}

// The A and B overlaps of two level-0 sizes for a shift d of B in A. The
// rectangles hold the last row and column (inclusive), as the overlaps do.
bool overlapsFor(POINT d, int wA, int hA, int wB, int hB, RECT &overlapA, RECT &overlapB)
{
    const RECT a { 0, 0, wA - 1, hA - 1 };
    const RECT b { 0, 0, wB - 1, hB - 1 };
    RECT moved = b;
    OffsetRect(&moved, d.x, d.y);
    const bool any = IntersectRect(&overlapA, &a, &moved);
    moved = a;
    OffsetRect(&moved, -d.x, -d.y);
    IntersectRect(&overlapB, &b, &moved);
    return any;
}

// The three fixed points of a region: a triangle spread across it, with W and
// H its extents and divisions truncating towards zero.
void syntheticPoints(RECT region, bool horizontal, POINT out[3])
{
    const int L = region.left, T = region.top, R = region.right, B = region.bottom;
    const int W = R - L, H = B - T;
    if (horizontal) {
        out[0] = POINT { L + W / 3, T + H / 3 };
        out[1] = POINT { R - W / 3, T + H / 2 };
        out[2] = POINT { L + W / 3, B - H / 3 };
    } else {
        out[0] = POINT { L + W / 3, T + H / 3 };
        out[1] = POINT { L + W / 2, B - H / 3 };
        out[2] = POINT { R - W / 3, T + H / 3 };
    }
}

template <typename MapToA> void writeSynthetic(PanoPairList &list, RECT region, bool horizontal, MapToA map)
{
    POINT b[3];
    syntheticPoints(region, horizontal, b);
    list.count = 3;
    for (int i = 0; i < 3; ++i) {
        const POINT a = map(b[i]);
        list.pairs[i] = PanoPointPair { a.x, a.y, b[i].x, b[i].y };
    }
}

// A corner turned about A's centre by the coarse angle, then shifted.
POINT turned(POINT b, POINT shift, double angle, POINT centre)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double x = b.x - centre.x, y = b.y - centre.y;
    return POINT { PanoTruncToInt(x * c + y * s + shift.x + centre.x),
        PanoTruncToInt(y * c - x * s + shift.y + centre.y) };
}

// The shift of the list's first pair.
POINT firstShift(const PanoPairList &list)
{
    if (list.count < 1)
        return POINT { 0, 0 };
    return POINT { list.pairs[0].xA - list.pairs[0].xB, list.pairs[0].yA - list.pairs[0].yB };
}

// Moves the photo at `from` of a strip to its end, the photos behind it one
// place forward; cells are columns of row 0 or rows of column 0.
void moveToEnd(PanoImageGrid &grid, int from, int length, bool horizontal)
{
    const auto index = [&](int i) { return horizontal ? std::size_t(i) : std::size_t(i) * std::size_t(grid.cols); };
    PanoImageEntry removed;
    removed.CopyFrom(grid.entries[index(from)]);
    for (int i = from; i + 1 < length; ++i)
        grid.entries[index(i)].CopyFrom(grid.entries[index(i + 1)]);
    grid.entries[index(length - 1)].CopyFrom(removed);
}

} // namespace

std::unique_ptr<PanoLevelLock> CPairMatcher::TakeLevel(PanoImageEntry &entry, int level)
{
    if (m_kept && &m_kept->Entry() == &entry && m_kept->Level() == level)
        return std::move(m_kept);
    m_kept.reset();
    return std::make_unique<PanoLevelLock>(entry, level);
}

bool CPairMatcher::TakePair(const PanoNeighbourPair &pair, int level, std::unique_ptr<PanoLevelLock> &lockA,
    std::unique_ptr<PanoLevelLock> &lockB)
{
    lockA = TakeLevel(*m_engine->grid.Item(pair.a), level);
    lockB = TakeLevel(*m_engine->grid.Item(pair.b), level);
    return lockA->IsLocked() && lockB->IsLocked();
}

bool CPairMatcher::PairOverlap(PanoImageEntry &a, const PanoImageEntry &b, int level, bool horizontal)
{
    const PanoPairFields fields = a.PairFields(horizontal);
    const POINT shift = firstShift(fields.pairs);
    const int s = PanoLevelScale(level);
    return overlapsFor(
        POINT { shift.x * s, shift.y * s }, a.width, a.height, b.width, b.height, fields.overlap, fields.overlapNext);
}

void CPairMatcher::FilterPairs(PanoPairList &list, int widthA, int heightA, bool horizontal)
{
    int kept = 0;
    for (int i = 0; i < list.count; ++i) {
        const PanoPointPair &p = list.pairs[i];
        const bool keep = horizontal ? p.xA >= p.xB && std::abs(p.yA - p.yB) < heightA / 4
                                     : p.yA >= p.yB && std::abs(p.xA - p.xB) < widthA / 4;
        if (keep)
            list.pairs[kept++] = p;
    }
    list.count = kept;
}

void CPairMatcher::FallbackPairs(PanoPairList &list, RECT region, POINT shift, bool horizontal)
{
    writeSynthetic(list, region, horizontal, [&](POINT b) { return POINT { b.x + shift.x, b.y + shift.y }; });
}

void CPairMatcher::FallbackRotated(
    PanoPairList &list, RECT region, POINT shift, double angle, POINT centre, bool horizontal)
{
    writeSynthetic(list, region, horizontal, [&](POINT b) { return turned(b, shift, angle, centre); });
}

void CPairMatcher::PredictPairs(PanoPairList &list, RECT region, const CMatrix3 &model, CPoint2D centreA,
    CPoint2D centreB, int level, bool horizontal) const
{
    if (RotationModel()) {
        writeSynthetic(list, region, horizontal,
            [&](POINT b) { return model.MapPoint(m_engine->focal, level, b, centreA, centreB); });
        return;
    }
    // The model was fitted a level up: its translation doubles here.
    writeSynthetic(list, region, horizontal, [&](POINT b) { return model.MapPlanar(b, 2.0); });
}

bool CPairMatcher::RansacPairs(PanoPairList &list, CPoint2D centreA, CPoint2D centreB, double focal)
{
    CMatchRansac ransac;
    ransac.centreA = centreA;
    ransac.centreB = centreB;
    ransac.focal = focal;
    ransac.count = list.count;
    ransac.sampleSize = 3;
    ransac.items = list.pairs;
    if (!ransac.Run(16.0, 0.99, 500))
        return false;
    int kept = 0;
    for (int i = 0; i < list.count; ++i)
        if (ransac.inliers[std::size_t(i)])
            list.pairs[kept++] = list.pairs[i];
    list.count = kept;
    return kept > 2;
}

int CPairMatcher::MatchCorners(
    CImage &imageA, CImage &imageB, RECT region, const MatchPlan &plan, PanoPairList &list) const
{
    // Corners must lie on B's pixels; the patch and window code keeps inside
    // the images by itself.
    const CornerRegion corners { std::max(region.left, 0), std::min(region.right, imageB.Width() - 1),
        std::max(region.top, 0), std::min(region.bottom, imageB.Height() - 1) };
    POINT found[maxCorners];
    CRosenfeldCorner detector(imageB, corners, 4, 1);
    const int n = detector.DetectCorners(maxCorners, found);
    if (n <= 2 || (plan.rejectDegenerate && PointsDegenerate(n, found)))
        return -1;

    const RECT bounds { 0, 0, imageA.Width() - 1, imageA.Height() - 1 };
    const RECT inner { 2, 2, imageA.Width() - 2, imageA.Height() - 2 };
    list.Clear();
    for (int i = 0; i < n; ++i) {
        std::uint8_t patch[PanoPatchBytes];
        if (!CutPatch(imageB, found[i], patch))
            continue;
        POINT point = plan.predict(found[i]);
        RECT window { point.x - plan.before, point.y - plan.before, point.x + plan.after, point.y + plan.after };
        IntersectRect(&window, &window, &bounds);
        const double result = PatchSearch(imageA, patch, window, point, RotationModel());
        const bool accepted = plan.needsTexture ? result > 8.0 : result >= 0.0;
        if (accepted && (!plan.needsInner || PtInRect(&inner, point)))
            list.pairs[list.count++] = PanoPointPair { point.x, point.y, found[i].x, found[i].y };
    }
    FilterPairs(list, imageA.Width(), imageA.Height(), plan.horizontal);
    return list.count;
}

int CPairMatcher::MatchPair(const PanoNeighbourPair &pair, int level)
{
    PanoImageEntry &a = *m_engine->grid.Item(pair.a);
    std::unique_ptr<PanoLevelLock> lockA, lockB;
    if (!TakePair(pair, level, lockA, lockB))
        return PanoBadInput;
    CImage &imageA = lockA->Image();
    CImage &imageB = lockB->Image();
    const PanoPairFields fields = a.PairFields(pair.horizontal);
    const POINT shift = firstShift(fields.pairs);
    fields.fallback = 0;
    PairOverlap(a, *m_engine->grid.Item(pair.b), level, pair.horizontal);
    RECT region = divided(fields.overlapNext, level);
    if (across(region, pair.horizontal) <= narrowOverlap) {
        FallbackPairs(fields.pairs, region, shift, pair.horizontal);
        fields.fallback = 1;
        KeepLevel(std::move(lockB));
        return PanoOk;
    }

    region = shrunk(region, 2, 2);
    const POINT centre { imageA.Width() / 2, imageA.Height() / 2 };
    const double angle = fields.angle;
    MatchPlan plan;
    plan.horizontal = pair.horizontal;
    if (RotationModel()) {
        plan.predict = [&](POINT corner) { return turned(corner, shift, angle, centre); };
        plan.before = plan.after = 5;
        plan.needsTexture = false;
    } else {
        plan.predict = [&](POINT corner) { return POINT { corner.x + shift.x, corner.y + shift.y }; };
    }
    if (MatchCorners(imageA, imageB, region, plan, fields.pairs) <= 2) {
        FallbackRotated(fields.pairs, region, shift, angle, centre, pair.horizontal);
        fields.fallback = 1;
    }
    KeepLevel(std::move(lockB));
    return PanoOk;
}

int CPairMatcher::RefinePair(const PanoNeighbourPair &pair, int level)
{
    PanoImageEntry &a = *m_engine->grid.Item(pair.a);
    const PanoImageEntry &b = *m_engine->grid.Item(pair.b);
    {
        std::unique_ptr<PanoLevelLock> lockA, lockB;
        if (!TakePair(pair, level, lockA, lockB))
            return PanoBadInput;
        CImage &imageA = lockA->Image();
        const PanoPairFields fields = a.PairFields(pair.horizontal);

        // The far tenth of the overlap is where the model, fitted a level up,
        // predicts least well.
        RECT region = fields.overlapNext;
        if (pair.horizontal)
            region.right -= (region.right - region.left) / 10;
        else
            region.bottom -= (region.bottom - region.top) / 10;
        region = divided(region, level);
        fields.fallback = 0;

        // Every refined pair draws the same random samples whatever came before.
        zt::srand15(2003);
        const CPoint2D centreA = PanoLevelCentre(a, level), centreB = PanoLevelCentre(b, level);
        const double focal = std::ldexp(m_engine->focal, -level);
        const CMatrix3 model = fields.model;

        bool cornersFound = false;
        if (across(region, pair.horizontal) > narrowOverlap) {
            region = shrunk(region, 4, 3);
            MatchPlan plan;
            plan.horizontal = pair.horizontal;
            plan.needsInner = true;
            plan.rejectDegenerate = false;
            if (RotationModel()) {
                plan.predict
                    = [&](POINT corner) { return model.MapPoint(m_engine->focal, level, corner, centreA, centreB); };
                plan.before = 19;
                plan.after = 20;
            } else {
                plan.predict = [&](POINT corner) { return model.MapPlanar(corner, 2.0); };
                plan.before = 11;
                plan.after = 12;
            }
            const int matched = MatchCorners(imageA, lockB->Image(), region, plan, fields.pairs);
            cornersFound = matched >= 0;
            const bool consensus = matched > 2 && RansacPairs(fields.pairs, centreA, centreB, focal);
            if (cornersFound && !consensus) {
                PredictPairs(fields.pairs, region, model, centreA, centreB, level, pair.horizontal);
                // A point predicted onto A's last pixels has no patch around it.
                for (int i = 0; i < fields.pairs.count; ++i) {
                    PanoPointPair &p = fields.pairs.pairs[i];
                    if (pair.horizontal && p.xA >= imageA.Width() - 3)
                        p.xA = imageA.Width() - 4;
                    if (!pair.horizontal && p.yA >= imageA.Height() - 3)
                        p.yA = imageA.Height() - 4;
                }
                fields.fallback = 1;
            }
        }
        if (!cornersFound) {
            PredictPairs(fields.pairs, region, model, centreA, centreB, level, pair.horizontal);
            fields.fallback = 1;
        }
        KeepLevel(std::move(lockB));
    }
    OverlapFromPairs(pair, level);
    return PanoOk;
}

void CPairMatcher::OverlapFromPairs(const PanoNeighbourPair &pair, int level)
{
    PanoImageGrid &grid = m_engine->grid;
    PanoImageEntry &a = *grid.Item(pair.a);
    PanoImageEntry &b = *grid.Item(pair.b);
    const PanoPairFields fields = a.PairFields(pair.horizontal);
    const PanoPairList &list = fields.pairs;
    std::int64_t sumX = 0, sumY = 0;
    for (int i = 0; i < list.count; ++i) {
        sumX += list.pairs[i].xA - list.pairs[i].xB;
        sumY += list.pairs[i].yA - list.pairs[i].yB;
    }
    const int scale = PanoLevelScale(level);
    const POINT mean { list.count > 0 ? int(sumX / list.count) * scale : 0,
        list.count > 0 ? int(sumY / list.count) * scale : 0 };

    // A photo that lies within a tenth of a side of its neighbour adds
    // nothing to a strip; a ring's wrap pair flags its last photo instead of
    // the first, which anchors the ring.
    const double along = pair.horizontal ? double(mean.x) / a.width : double(mean.y) / a.height;
    if (along < 0.1 && grid.layout != PanoLayoutGrid && grid.count > 2) {
        const bool wrap = grid.layout == PanoLayoutRing && pair.b.col == 0 && pair.b.row == 0;
        (wrap ? a : b).distinct = 0;
    }
    overlapsFor(mean, a.width, a.height, b.width, b.height, fields.overlap, fields.overlapNext);
}

int CPairMatcher::MatchAllPairs(int level, bool first, int from, int to)
{
    PanoImageGrid &grid = m_engine->grid;
    const bool strip = grid.layout != PanoLayoutGrid;
    std::vector<PanoNeighbourPair> pairs = grid.NeighbourPairs();
    for (std::size_t k = 0; k < pairs.size();) {
        const int n = int(pairs.size());
        if (PanoProgress(unsigned(from + int(k) * (to - from) / n))) {
            m_kept.reset();
            return PanoCancelled;
        }
        const PanoNeighbourPair pair = pairs[k];
        if (!grid.HasPair(pair)) {
            ++k;
            continue;
        }
        const int code = first ? MatchPair(pair, level) : RefinePair(pair, level);
        if (code != PanoOk) {
            m_kept.reset();
            return code;
        }
        // Taking a photo out moves entries about: nothing may stay locked.
        if (!first && strip && !(grid.Item(pair.a)->distinct && grid.Item(pair.b)->distinct))
            m_kept.reset();
        // A photo taken out of the strip: the pair at this position is new.
        const bool wrap = grid.layout == PanoLayoutRing && pair.b.col == 0;
        if (!first && strip && DropDuplicate(pair.a.col, pair.a.row, pair.b.col, pair.b.row, level, pair.horizontal)
            && !wrap) {
            pairs = grid.NeighbourPairs();
            continue;
        }
        if (!first && strip)
            pairs = grid.NeighbourPairs();
        ++k;
    }
    m_kept.reset();
    return PanoOk;
}

int CPairMatcher::MatchPoint(PanoCell cell, bool horizontal, int radius, POINT pointB, POINT &pointA)
{
    PanoImageGrid &grid = m_engine->grid;
    PanoImageEntry *a = grid.Item(cell);
    PanoImageEntry *b
        = horizontal ? grid.Item((cell.col + 1) % std::max(grid.cols, 1), cell.row) : grid.Item(cell.col, cell.row + 1);
    if (!a || !b)
        return PanoBadInput;
    PanoLevelLock lockA(*a, 0), lockB(*b, 0);
    if (!lockA.IsLocked() || !lockB.IsLocked())
        return PanoBadInput;
    std::uint8_t patch[PanoPatchBytes];
    if (!CutPatch(lockB.Image(), pointB, patch))
        return PanoOk;
    const CImage &imageA = lockA.Image();
    const RECT bounds { 0, 0, imageA.Width() - 1, imageA.Height() - 1 };
    RECT window { pointA.x - radius - 4, pointA.y - radius - 4, pointA.x + radius + 5, pointA.y + radius + 5 };
    IntersectRect(&window, &window, &bounds);
    POINT found = pointA;
    if (PatchSearch(imageA, patch, window, found, RotationModel()) > 8.0)
        pointA = found;
    return PanoOk;
}

// Near-duplicate removal in strips: a photo that nearly repeats its
// neighbour is moved behind the strip's last photo (the entry points trim or
// restore it after the stitch) and its two former neighbours are matched
// with each other directly.

bool CPairMatcher::DropDuplicate(int colA, int rowA, int colB, int rowB, int level, bool horizontal)
{
    PanoImageGrid &grid = m_engine->grid;
    if (m_engine->modelMode == PanoModelPlanar || grid.layout == PanoLayoutGrid || grid.count == 2)
        return false;
    PanoImageEntry *a = grid.Item(colA, rowA);
    PanoImageEntry *b = grid.Item(colB, rowB);
    if (!a || !b || (a->distinct && b->distinct))
        return false;
    const bool ring = grid.layout == PanoLayoutRing;
    const int length = horizontal ? grid.cols : grid.rows;
    const int indexA = horizontal ? colA : rowA;
    const int indexB = horizontal ? colB : rowB;

    if (a->distinct) {
        // B repeats A. The next pair takes B out as its A, unless B ends a
        // row or a column: then the strip just ends before it. A ring's first
        // photo anchors the ring and stays.
        if (!ring && indexB == length - 1) {
            (horizontal ? grid.cols : grid.rows) -= 1;
            grid.count -= 1;
        }
        return false;
    }

    // A repeats its predecessor P (or B): A goes.
    if (indexA < 1)
        return false;
    b->distinct = 1;
    const PanoCell p = horizontal ? PanoCell { colA - 1, rowA } : PanoCell { colA, rowA - 1 };
    const POINT shift = ChainOverlap(p, PanoCell { colA, rowA }, PanoCell { colB, rowB }, level, horizontal);
    const bool wrap = ring && indexB == 0;
    if (!wrap)
        moveToEnd(grid, indexA, length, horizontal);
    (horizontal ? grid.cols : grid.rows) -= 1;
    grid.count -= 1;
    const int newLength = horizontal ? grid.cols : grid.rows;
    const int next = ring ? indexA % newLength : indexA;
    const PanoCell b2 = horizontal ? PanoCell { next, rowA } : PanoCell { colA, next };
    return MatchPairShift(shift, p, b2, level, horizontal) == PanoOk;
}

POINT CPairMatcher::ChainOverlap(PanoCell p, PanoCell a, PanoCell b, int level, bool horizontal)
{
    PanoImageGrid &grid = m_engine->grid;
    PanoImageEntry &entryP = *grid.Item(p);
    PanoImageEntry &entryA = *grid.Item(a);
    const PanoImageEntry &entryB = *grid.Item(b);
    const PanoPairFields pa = entryP.PairFields(horizontal);
    const PanoPairFields ab = entryA.PairFields(horizontal);
    // A neighbour's shift is where B's overlap starts in A, less where it starts in B.
    const POINT shift { pa.overlap.left - pa.overlapNext.left + ab.overlap.left - ab.overlapNext.left,
        pa.overlap.top - pa.overlapNext.top + ab.overlap.top - ab.overlapNext.top };
    overlapsFor(shift, entryP.width, entryP.height, entryB.width, entryB.height, pa.overlap, pa.overlapNext);
    const int s = PanoLevelScale(level);
    return POINT { shift.x / s, shift.y / s };
}

int CPairMatcher::MatchPairShift(POINT shift, PanoCell p, PanoCell b, int level, bool horizontal)
{
    PanoImageGrid &grid = m_engine->grid;
    PanoImageEntry *entryP = grid.Item(p);
    PanoImageEntry *entryB = grid.Item(b);
    if (!entryP || !entryB)
        return PanoBadInput;
    {
        PanoLevelLock lockP(*entryP, level), lockB(*entryB, level);
        if (!lockP.IsLocked() || !lockB.IsLocked())
            return PanoBadInput;
        const PanoPairFields fields = entryP->PairFields(horizontal);
        fields.fallback = 0;
        RECT region = divided(fields.overlapNext, level);
        bool matched = false;
        if (across(region, horizontal) >= 13) {
            region = shrunk(region, 4, 3);
            MatchPlan plan;
            plan.horizontal = horizontal;
            plan.predict = [&](POINT corner) { return POINT { corner.x + shift.x, corner.y + shift.y }; };
            plan.needsTexture = false;
            matched = MatchCorners(lockP.Image(), lockB.Image(), region, plan, fields.pairs) > 2;
        }
        if (!matched) {
            FallbackPairs(fields.pairs, region, shift, horizontal);
            fields.fallback = 1;
        }
    }
    OverlapFromPairs(PanoNeighbourPair { p, b, horizontal }, level);
    return PanoOk;
}
