// The fine-tune entry points: control points for the user to start from,
// matching a point the user placed, re-fitting one pair from the user's
// points and the seam-edit preview of a pair.

#include "panoapi.h"

#include "focalestimator.h"
#include "image.h"
#include "mask.h"
#include "pairfitter.h"
#include "pairmatcher.h"
#include "panoengine.h"
#include "seamfinder.h"
#include "stitchblend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Photo A at the cell and its neighbour B: to the right, (col + 1) modulo
// `wrap`, or below. False when either is missing.
bool pairPhotos(PanoEngine &engine, PanoCell cell, bool right, int wrap, PanoImageEntry *&a, PanoImageEntry *&b)
{
    PanoImageGrid &grid = engine.grid;
    a = grid.Item(cell);
    b = right ? (wrap > 0 ? grid.Item((cell.col + 1) % wrap, cell.row) : nullptr) : grid.Item(cell.col, cell.row + 1);
    return a && b;
}

POINT pointA(const PanoPointPair &pair)
{
    return POINT { pair.xA, pair.yA };
}

POINT pointB(const PanoPointPair &pair)
{
    return POINT { pair.xB, pair.yB };
}

bool contains(const std::array<int, 3> &chosen, int index)
{
    return chosen[0] == index || chosen[1] == index || chosen[2] == index;
}

// Three list indexes spread over the pair's usable points: for a pair side
// by side the highest and lowest points and the one farthest right, for a
// pair one above the other the points farthest right and left and the
// highest. Points too close to the seam's ends (32 rows from the bottom of
// either photo, or 32 columns from the right edge) are not offered. Repaired
// so that the three are different pairs whose points in A form a triangle,
// when the list allows it.
std::array<int, 3> chooseThree(const PanoPairList &list, bool right, int widthA, int widthB)
{
    int maxX = 0, minX = 0, maxY = 0, minY = 0;
    bool any = false;
    for (int i = 0; i < list.count; ++i) {
        const PanoPointPair &p = list.pairs[i];
        const bool usable = right ? p.yA >= 32 && p.yB >= 32 : p.xA < widthA - 31 && p.xB < widthB - 31;
        if (!usable)
            continue;
        if (!any) {
            maxX = minX = maxY = minY = i;
            any = true;
            continue;
        }
        if (p.xA > list.pairs[maxX].xA)
            maxX = i;
        if (p.xA < list.pairs[minX].xA)
            minX = i;
        if (p.yA > list.pairs[maxY].yA)
            maxY = i;
        if (p.yA < list.pairs[minY].yA)
            minY = i;
    }
    std::array<int, 3> chosen
        = right ? std::array<int, 3> { maxY, maxX, minY } : std::array<int, 3> { maxX, maxY, minX };

    if (chosen[0] == chosen[1] && chosen[1] == chosen[2]) {
        int others = 0;
        for (int i = 0; i < list.count && others < 2; ++i) {
            if (i == chosen[1])
                continue;
            chosen[others == 0 ? 0 : 2] = i;
            ++others;
        }
    }
    const auto a = [&list](int index) { return pointA(list.pairs[index]); };
    const bool distinct = chosen[0] != chosen[1] && chosen[1] != chosen[2] && chosen[0] != chosen[2];
    if (distinct && !PanoPointsCollinear(a(chosen[0]), a(chosen[1]), a(chosen[2])))
        return chosen;

    // The middle pair is replaced, or the last when the first and the last
    // are one pair; the replacement must make a triangle with the two that
    // stay.
    const int slot = chosen[0] == chosen[2] ? 2 : 1;
    const int keepFirst = chosen[0];
    const int keepSecond = slot == 1 ? chosen[2] : chosen[1];
    int examined = -1;
    for (int i = 0; i < list.count; ++i) {
        if (contains(chosen, i))
            continue;
        examined = i;
        if (!PanoPointsCollinear(a(keepFirst), a(i), a(keepSecond)))
            break;
    }
    if (examined >= 0)
        chosen[std::size_t(slot)] = examined;
    return chosen;
}

// Of the smallest and the largest of three values, the one farther from
// their mean (the largest on ties): where the three leave a corner open.
int openEnd(int v0, int v1, int v2)
{
    const int low = std::min({ v0, v1, v2 });
    const int high = std::max({ v0, v1, v2 });
    const double mean = (double(v0) + v1 + v2) / 3.0;
    return mean - low > high - mean ? low : high;
}

POINT openCorner(const std::array<POINT, 3> &points)
{
    return POINT { openEnd(points[0].x, points[1].x, points[2].x), openEnd(points[0].y, points[1].y, points[2].y) };
}

std::int64_t cityBlock(POINT p, POINT q)
{
    return std::llabs(std::int64_t(p.x) - q.x) + std::llabs(std::int64_t(p.y) - q.y);
}

// Point A of a made-up pair from its point B through the pair's model, kept
// inside A's part of the overlap (level-0 overlap, working-level points).
POINT madeUpPointA(const PanoEngine &engine, const PanoImageEntry &a, const PanoImageEntry &b, bool right, POINT b0)
{
    const int level = engine.workLevel;
    const CMatrix3 &model = right ? a.rightModel : a.bottomModel;
    // The planar model was fitted to the working level's points: its
    // translation is in those pixels already.
    const POINT mapped = engine.modelMode == PanoModelPlanar
        ? model.MapPlanar(b0)
        : model.MapPoint(engine.focal, level, b0, PanoLevelCentre(a, level), PanoLevelCentre(b, level));
    const RECT &overlap = right ? a.rightOverlap : a.bottomOverlap;
    const int left = overlap.left >> level, top = overlap.top >> level;
    const int rightEdge = std::max(left, overlap.right >> level), bottom = std::max(top, overlap.bottom >> level);
    return POINT { std::clamp(mapped.x, left, rightEdge), std::clamp(mapped.y, top, bottom) };
}

void scaleToLevel0(PanoPointPair *pairs, int count, int level)
{
    const std::int32_t s = PanoLevelScale(level);
    for (int i = 0; i < count; ++i) {
        pairs[i].xA *= s;
        pairs[i].yA *= s;
        pairs[i].xB *= s;
        pairs[i].yB *= s;
    }
}

// The three pairs PanoGetControlPoints hands out, at the working level.
void threePairs(const PanoEngine &engine, const PanoImageEntry &a, const PanoImageEntry &b, const PanoPairList &list,
    bool right, PanoPointPair out[3])
{
    if (list.count == 3) {
        std::copy(list.pairs, list.pairs + 3, out);
        return;
    }
    if (list.count <= 0) {
        std::fill(out, out + 3, PanoPointPair {});
        return;
    }
    const int level = engine.workLevel;
    const std::array<int, 3> chosen = chooseThree(list, right, a.width >> level, b.width >> level);
    for (int k = 0; k < 3; ++k)
        out[k] = list.pairs[chosen[std::size_t(k)]];
}

} // namespace

int PanoGetControlPoints(PanoEngine *engine, PanoCell cell, bool right, PanoPointPair out[3])
{
    if (!engine || !out)
        return PanoMissingArgument;
    PanoImageEntry *a = nullptr, *b = nullptr;
    if (!pairPhotos(*engine, cell, right, engine->grid.count, a, b) || engine->workLevel < 0)
        return PanoBadInput;
    threePairs(*engine, *a, *b, right ? a->rightPairs : a->bottomPairs, right, out);
    scaleToLevel0(out, 3, engine->workLevel);
    return PanoOk;
}

int PanoGetControlPoints5(PanoEngine *engine, PanoCell cell, bool right, PanoPointPair out[5], int *count)
{
    if (!engine || !out || !count)
        return PanoMissingArgument;
    PanoImageEntry *a = nullptr, *b = nullptr;
    if (!pairPhotos(*engine, cell, right, engine->grid.count, a, b) || engine->workLevel < 0)
        return PanoBadInput;
    PanoPairList &list = right ? a->rightPairs : a->bottomPairs;
    const int n = std::clamp(list.count, 0, PanoMaxPairs);

    if (n == 5) {
        std::copy(list.pairs, list.pairs + 5, out);
    } else if (n > 5) {
        const int level = engine->workLevel;
        const std::array<int, 3> chosen = chooseThree(list, right, a->width >> level, b->width >> level);
        for (int k = 0; k < 3; ++k)
            out[k] = list.pairs[chosen[std::size_t(k)]];
        const POINT corner = openCorner({ pointA(out[0]), pointA(out[1]), pointA(out[2]) });
        int fourth = -1;
        for (int i = 0; i < n; ++i)
            if (!contains(chosen, i)
                && (fourth < 0
                    || cityBlock(pointA(list.pairs[i]), corner) < cityBlock(pointA(list.pairs[fourth]), corner)))
                fourth = i;
        out[3] = list.pairs[fourth];

        // Near the middle of the four; of the last two pairs that became the
        // nearest, the one farther from the fourth point spreads them better.
        const POINT middle { int((std::int64_t(out[0].xA) + out[1].xA + out[2].xA + out[3].xA) / 4),
            int((std::int64_t(out[0].yA) + out[1].yA + out[2].yA + out[3].yA) / 4) };
        int nearest = -1, before = -1;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (int i = 0; i < n; ++i) {
            if (contains(chosen, i) || i == fourth)
                continue;
            const std::int64_t d = cityBlock(pointA(list.pairs[i]), middle);
            if (d < best) {
                best = d;
                before = nearest;
                nearest = i;
            }
        }
        int fifth = nearest;
        if (before >= 0
            && cityBlock(pointA(list.pairs[before]), pointA(out[3]))
                > cityBlock(pointA(list.pairs[nearest]), pointA(out[3])))
            fifth = before;
        out[4] = list.pairs[fifth];
    } else {
        // Too few points: the missing ones are made up from B's side of the
        // pair and the pair's model.
        int first = 0;
        if (n == 4) {
            std::copy(list.pairs, list.pairs + 4, out);
            first = 4;
        } else {
            threePairs(*engine, *a, *b, list, right, out);
            const POINT corner = openCorner({ pointB(out[0]), pointB(out[1]), pointB(out[2]) });
            out[3] = PanoPointPair { 0, 0, corner.x, corner.y };
            first = 3;
        }
        std::int64_t sumX = 0, sumY = 0;
        for (int k = 0; k < 4; ++k) {
            sumX += out[k].xB;
            sumY += out[k].yB;
        }
        out[4] = PanoPointPair { 0, 0, int(sumX >> 2), int(sumY >> 2) };
        for (int k = first; k < 5; ++k) {
            const POINT mapped = madeUpPointA(*engine, *a, *b, right, pointB(out[k]));
            out[k].xA = mapped.x;
            out[k].yA = mapped.y;
            const int slot = n + (k - first);
            if (slot < PanoMaxPairs)
                list.pairs[slot] = out[k];
        }
    }
    scaleToLevel0(out, 5, engine->workLevel);
    *count = 5;
    return PanoOk;
}

int PanoMatchPair(PanoEngine *engine, PanoCell cell, bool right, double scale, const int pointB[2], int pointA[2])
{
    if (!engine || !(scale > 0.0) || !std::isfinite(scale))
        return PanoBadInput;
    if (!pointB || !pointA)
        return PanoMissingArgument;
    // The search reaches about 32 screen pixels around the estimate at the
    // caller's display scale, never more than 100 photo pixels.
    const double reach = 32.0 / scale;
    const int radius = reach >= 100.0 ? 100 : int(reach);
    POINT found { pointA[0], pointA[1] };
    const int code = CPairMatcher(engine).MatchPoint(cell, right, radius, POINT { pointB[0], pointB[1] }, found);
    if (code != PanoOk)
        return code;
    pointA[0] = found.x;
    pointA[1] = found.y;
    return PanoOk;
}

int PanoFinetune(PanoEngine *engine, PanoPointPair *points, int count, PanoCell cell, bool right, PanoDibHandle *out,
    RECT **pairRects, int *pairRectCount, std::uint16_t ***outlines, int *outlineCount, RECT *crop)
{
    if (!engine || !points || !out)
        return PanoMissingArgument;
    engine->finetuning = 1;
    const auto fail = [](int code) {
        PanoProgress(100);
        return code;
    };
    // The pair list holds at most 40 points, and a triangle needs three.
    if (count < 3 || count > PanoMaxPairs)
        return fail(PanoFailure);
    PanoImageEntry *a = nullptr, *b = nullptr;
    if (!pairPhotos(*engine, cell, right, engine->grid.cols, a, b) || engine->workLevel < 0)
        return fail(PanoBadInput);
    const int level = engine->workLevel;
    for (int i = 0; i < count; ++i) {
        points[i].xA >>= level;
        points[i].yA >>= level;
        points[i].xB >>= level;
        points[i].yB >>= level;
    }
    if (PanoEngine::CheckUserPoints(points))
        return fail(PanoFailure);

    PanoPairBackup backup;
    engine->BackupPair(cell, right, backup);
    PanoPairList &list = right ? a->rightPairs : a->bottomPairs;
    list.count = count;
    std::copy(points, points + count, list.pairs);
    // The user's points stand for the pair: a grid places its photos by it
    // again even where the alignment rejected it.
    std::uint8_t &rejected = right ? a->rightRejected : a->bottomRejected;
    const std::uint8_t wasRejected = rejected;
    rejected = 0;

    if (engine->modelMode == PanoModelRotation) {
        PanoFocalResult focal;
        if (const int code = CFocalEstimator(engine).Estimate(level, focal)) {
            engine->RestorePair(cell, right, true, backup);
            rejected = wasRejected;
            return fail(code);
        }
        engine->modelMode = focal.modelMode;
        engine->focal = focal.focal;
    }
    int code = CPairFitter(engine).FitAll(level);
    if (code == PanoOk) {
        CStitchBlend blend(engine, level);
        code = blend.Blend(true);
    }
    if (code != PanoOk) {
        engine->RestorePair(cell, right, false, backup);
        rejected = wasRejected;
        return fail(code);
    }
    PanoHandOut(*engine, out, crop, pairRects, pairRectCount, outlines, outlineCount);
    return PanoOk;
}

int PanoFinetune3(PanoEngine *engine, PanoPointPair points[3], PanoCell cell, bool right, PanoDibHandle *out,
    RECT **pairRects, int *pairRectCount, std::uint16_t ***outlines, int *outlineCount, RECT *crop)
{
    return PanoFinetune(engine, points, 3, cell, right, out, pairRects, pairRectCount, outlines, outlineCount, crop);
}

namespace {

// One warped piece of a pair from the work files: its picture (locked), its
// mask and where it lies on the canvas.
struct StoredPiece
{
    CImage image;
    CMask mask;
    RECT rect {};
    bool locked = false;

    ~StoredPiece()
    {
        if (locked)
            image.Unlock();
    }

    bool Load(PanoEngine &engine, int imageFile, int maskFile, const RECT &place)
    {
        rect = place;
        if (!engine.cache.LoadImage(imageFile, image) || !engine.cache.LoadMask(maskFile, mask)
            || image.BitCount() != 24 || image.Lock() != PanoOk)
            return false;
        locked = true;
        return mask.Width() == image.Width() && mask.Height() == image.Height();
    }
};

// The output canvas to draw a pair preview into: the engine's output, or a
// new one of the canvas's size when there is none yet and the caller takes
// it. 0, -3 when the caller refuses it, -2 when it cannot be made or attached.
int OutputCanvas(PanoEngine &engine, CImage &canvas)
{
    if (!engine.output && PanoHasNotifyOutput()) {
        CImage made;
        const int width = engine.canvasRect.right - engine.canvasRect.left;
        const int height = engine.canvasRect.bottom - engine.canvasRect.top;
        if (made.Create(width, height, 24) != PanoOk)
            return PanoMissingArgument;
        const PanoDibHandle handle = made.Detach();
        if (PanoNotifyOutput(handle) != 0) {
            PanoFree(handle);
            return PanoBadInput;
        }
        engine.output = handle;
    }
    if (!engine.output || canvas.Attach(engine.output) != PanoOk || canvas.BitCount() != 24 || canvas.Lock() != PanoOk)
        return PanoMissingArgument;
    return PanoOk;
}

} // namespace

int PanoRenderPair(PanoEngine *engine, PanoCell cell, bool right, const PanoPointTriple *edit, bool checkOnly,
    bool *changed, std::uint16_t **outline, PanoDibHandle *out)
{
    if (!changed || !outline || !engine)
        return PanoMissingArgument;
    if (!*outline || !edit) {
        *changed = false;
        return PanoOk;
    }
    PanoImageGrid &grid = engine->grid;
    PanoImageEntry *a = nullptr, *b = nullptr;
    if (!pairPhotos(
            *engine, cell, right, grid.layout == PanoLayoutRing ? grid.cols : std::numeric_limits<int>::max(), a, b))
        return PanoBadInput;

    // The two warped pieces as the render stored them: the grid's seam with
    // the row below has pieces of its own; the ring's last photo meets the
    // first in the wrap piece.
    StoredPiece pieceA, pieceB;
    bool loaded = false;
    if (grid.layout == PanoLayoutGrid && !right)
        loaded = pieceA.Load(*engine, a->downImageFileA, a->downMaskFileA, a->downSeamRect)
            && pieceB.Load(*engine, a->downImageFileB, a->downMaskFileB, b->downSeamRect);
    else if (grid.layout == PanoLayoutRing && right && cell.col + 1 == grid.cols)
        loaded = pieceA.Load(*engine, a->wrapImageFile, a->wrapMaskFile, a->wrapRect)
            && pieceB.Load(*engine, b->imageFile, b->maskFile, b->placement);
    else
        loaded = pieceA.Load(*engine, a->imageFile, a->maskFile, a->placement)
            && pieceB.Load(*engine, b->imageFile, b->maskFile, b->placement);
    if (!loaded)
        return PanoMissingArgument;

    RECT overlap;
    IntersectRect(&overlap, &pieceA.rect, &pieceB.rect);
    RECT overlapA = overlap, overlapB = overlap;
    OffsetRect(&overlapA, -pieceA.rect.left, -pieceA.rect.top);
    OffsetRect(&overlapB, -pieceB.rect.left, -pieceB.rect.top);
    // The point to route through must lie inside the overlap, off its border.
    const POINT p = edit->point;
    const int width = overlap.right - overlap.left, height = overlap.bottom - overlap.top;
    if (p.x <= 0 || p.x >= width - 1 || p.y <= 0 || p.y >= height - 1) {
        *changed = false;
        return PanoOk;
    }

    CSeamFinder finder;
    finder.Init(engine, &pieceA.image, &pieceA.mask, &pieceB.image, &pieceB.mask);
    SeamOutline seam;
    const int code = finder.FindPairSeam(cell, right, overlapA, overlapB, *edit, checkOnly, *changed, seam);
    if (code != PanoOk || !*changed || checkOnly)
        return code;
    std::copy(seam.begin(), seam.end(), *outline);

    // B, blended across the new seam, over the overlap of the output.
    CImage canvas;
    if (const int result = OutputCanvas(*engine, canvas))
        return result;
    PasteMasked(overlap, pieceB.rect, engine->canvasRect, pieceB.image, pieceB.mask, canvas, nullptr);
    canvas.Unlock();
    canvas.Detach();
    if (out)
        *out = engine->output;
    return PanoOk;
}
