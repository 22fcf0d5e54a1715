/*
 * Decides how a set of photos lies together: as a grid, a row, a column or a closed ring.
 * DetectArrangement runs one layout trial after another on the engine's single shared grid and
 * copies each outcome into a Trial before the next one overwrites it. PanoChooseTrial then
 * compares the costs and, when the runner-up is close, asks back through a callback whether SIFT
 * finds matches along doubtful links. That callback and the ring test both go through
 * PanoConfirmLink, which matches keypoints of the two overlap regions. The chosen trial's shape
 * and cells are written back to the grid before its detector applies the order.
 */
#include "detectarrangement.h"

#include "SIFTAffine.h"
#include "SIFTObject.h"
#include "image.h"
#include "layoutdetector.h"
#include "levellock.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The keypoints of one overlap region: the level image is locked just long
// enough to copy the region's grey values, then released, then detected
// with the engine's progress callback.
int regionKeypoints(PanoImageEntry &entry, const RECT &region, int level, SiftObjectPtr &out)
{
    // Stays null when the level can't be locked or the region leaves the image, which is then
    // reported as PanoBadInput.
    SiftObjectPtr object;
    {
        PanoLevelLock lock(entry, level);
        const CImage &image = lock.Image();
        if (lock.IsLocked() && region.left >= 0 && region.top >= 0 && region.right <= image.Width()
            && region.bottom <= image.Height()) {
            SiftImage source;
            source.kind = 0;
            source.width = region.right - region.left;
            source.height = region.bottom - region.top;
            source.stride = image.stride;
            // Three bytes per pixel; with the whole image's stride, each step down lands on the
            // same column of the next row.
            source.pixels = image.Row(region.top) + 3 * region.left;
            object.reset(SiftCreate(&source));
        }
    }
    if (!object)
        return PanoBadInput;
    const PanoProcessState &state = PanoState();
    const int code = SiftDetect(object.get(), 0, 0, state.user, state.callbacks.progress);
    if (code != 0)
        return code;
    out = std::move(object);
    return PanoOk;
}

// One trial of DetectArrangement: its detector, cost, grid shape and the
// layout cells it gave the photos.
struct Trial
{
    std::unique_ptr<CLayoutDetector> detector;
    // A trial that is never run keeps this value and so counts as having found nothing.
    double cost = CLayoutDetector::NoArrangement;
    int layout = PanoLayoutRow;
    int cols = 0;
    int rows = 0;
    // Indexed by entry, not by place in the arrangement.
    std::vector<PanoCell> cells;

    // The entry index of the photo at place i of the best arrangement.
    int PhotoAt(int i) const
    {
        const PanoArrangementSlot &slot = detector->Best()[std::size_t(i)];
        return slot.row * cols + slot.col;
    }
};

// Finding no arrangement is not an error here: the trial gets the cost NoArrangement and the
// others can still win. Any other failure code is returned at once and leaves the trial's cost
// untouched. The detector is kept, because its best slots are read later for link checks and for
// the final order.
int runTrial(PanoEngine *engine, Trial &trial, int layout, int cols, int rows, int maxCols, int maxRows)
{
    PanoImageGrid &grid = engine->grid;
    grid.layout = layout;
    grid.cols = cols;
    grid.rows = rows;
    trial.layout = layout;
    trial.detector = std::make_unique<CLayoutDetector>(engine, 0);
    const int code = trial.detector->Detect(maxCols, maxRows, true);
    if (code != PanoOk && code != PanoNoArrangement)
        return code;
    trial.cost = code == PanoOk ? trial.detector->Cost() : CLayoutDetector::NoArrangement;
    trial.cols = grid.cols;
    trial.rows = grid.rows;
    trial.cells.clear();
    for (int k = 0; k < grid.count; ++k)
        trial.cells.push_back(
            PanoCell { grid.entries[std::size_t(k)].layoutCol, grid.entries[std::size_t(k)].layoutRow });
    return PanoOk;
}

} // namespace

// Halves the smallest photo until both half sides are below 256, so its longer side at the
// resulting level is under 512. A 4000 x 3000 photo starts from 2000 x 1500 and takes three
// halvings to 250 x 187, giving level 3, where it measures 500 x 375. The result is then held
// between workLevel and coarseLevel.
int PanoSiftLevel(const PanoEngine &engine)
{
    const PanoImageGrid &grid = engine.grid;
    const PanoImageEntry *smallest = nullptr;
    for (int k = 0; k < grid.count && std::size_t(k) < grid.entries.size(); ++k) {
        const PanoImageEntry &entry = grid.entries[std::size_t(k)];
        // The areas are compared in 64 bits, as the product of two int sides could overflow; equal
        // areas keep the earlier photo.
        if (!smallest || std::int64_t(entry.width) * entry.height < std::int64_t(smallest->width) * smallest->height)
            smallest = &entry;
    }
    int halvings = 0;
    if (smallest) {
        int halfWidth = smallest->width / 2;
        int halfHeight = smallest->height / 2;
        while (halfWidth >= 256 || halfHeight >= 256) {
            halfWidth /= 2;
            halfHeight /= 2;
            ++halvings;
        }
    }
    return std::max(engine.workLevel, std::min(engine.coarseLevel, halvings));
}

// B's origin lies at (dx, dy) in A, both in pixels of this level, and each rectangle comes back in
// its own photo's coordinates. Two photos 4000 wide at level 3 have right edges at 3999 >> 3 =
// 499; with dx 400 the overlap is columns 400 to 499 in A and 0 to 99 in B. Photos that don't meet
// give empty rectangles.
PanoOverlapRegions PanoOverlapAt(const PanoImageEntry &a, const PanoImageEntry &b, int dx, int dy, int level)
{
    RECT rectA, rectB;
    SetRect(&rectA, 0, 0, (a.width - 1) >> level, (a.height - 1) >> level);
    SetRect(&rectB, 0, 0, (b.width - 1) >> level, (b.height - 1) >> level);
    RECT movedB = rectB, movedA = rectA;
    OffsetRect(&movedB, dx, dy);
    OffsetRect(&movedA, -dx, -dy);
    PanoOverlapRegions regions;
    IntersectRect(&regions.a, &rectA, &movedB);
    IntersectRect(&regions.b, &rectB, &movedA);
    return regions;
}

// Returns 1 when at least one keypoint pair matches, 0 when none does, or the error code of a
// failed detection. The offsets come in coarsest-level pixels and are scaled up to the level being
// tested.
int PanoConfirmLink(PanoEngine *engine, PanoImageEntry &a, PanoImageEntry &b, int dx, int dy, int level)
{
    const int scale = PanoLevelScale(std::max(engine->coarseLevel - level, 0));
    const PanoOverlapRegions regions = PanoOverlapAt(a, b, dx * scale, dy * scale, level);
    // No overlap at this level: nothing to confirm the link with.
    if (IsRectEmpty(&regions.a) || IsRectEmpty(&regions.b))
        return 0;
    SiftObjectPtr objectA, objectB;
    int code = regionKeypoints(a, regions.a, level, objectA);
    if (code == PanoOk)
        code = regionKeypoints(b, regions.b, level, objectB);
    if (code != PanoOk)
        return code;
    std::vector<SiftPointPair> pairs;
    return SiftMatch(objectA.get(), objectB.get(), pairs) > 0 ? 1 : 0;
}

// N, O and v are the costs of the row, the column and the grid. With N 10, O 20 and v 11 the row
// leads, but the grid is only 10% dearer, so the grid's down links are checked and a confirmed one
// hands the choice to the grid. A negative answer is returned as the error.
int PanoChooseTrial(
    double N, double O, double v, const std::function<int(PanoTrialLinks)> &confirmed, PanoTrial *chosen)
{
    constexpr double none = CLayoutDetector::NoArrangement;
    // Y within 21% of X.
    auto within = [](double y, double x) { return (y - x) / x < 0.21; };
    // The winner, unless the rival is close and the links answer `switchWhen`.
    auto settle = [&](PanoTrial winner, bool close, PanoTrialLinks links, bool switchWhen, PanoTrial rival) {
        *chosen = winner;
        // A clear lead skips the callback, and with it all the SIFT work.
        if (!close)
            return int(PanoOk);
        const int answer = confirmed(links);
        if (answer < 0)
            return answer;
        // With switchWhen true the rival needs a confirmed link to win; with false it wins when no
        // link is confirmed.
        if ((answer > 0) == switchWhen)
            *chosen = rival;
        return int(PanoOk);
    };
    // The test against none keeps a rival without an arrangement from counting as close.
    if (N < O && v <= N)
        return settle(PanoTrial::Grid, N < none && within(N, v), PanoTrialLinks::GridDownLinks, false, PanoTrial::Row);
    if (N < O && v > O)
        return settle(PanoTrial::Row, O < none && within(O, N), PanoTrialLinks::RowLinks, true, PanoTrial::Column);
    if (N < O)
        return settle(PanoTrial::Row, v < none && within(v, N), PanoTrialLinks::GridDownLinks, true, PanoTrial::Grid);
    if (N > O && v > O && v > N)
        return settle(PanoTrial::Column, N < none && within(N, O), PanoTrialLinks::RowLinks, false, PanoTrial::Row);
    if (N > O && v > O)
        return settle(
            PanoTrial::Column, v < none && within(v, O), PanoTrialLinks::GridRightLinks, true, PanoTrial::Grid);
    return settle(PanoTrial::Grid, O < none && within(O, v), PanoTrialLinks::GridRightLinks, false, PanoTrial::Column);
}

int DetectArrangement(PanoEngine *engine, int maxCols, int maxRows)
{
    if (!engine)
        return PanoMissingArgument;
    PanoImageGrid &grid = engine->grid;
    const int n = grid.count;
    // Once the trials have begun, failures leave through here so that the candidates are freed and
    // progress ends at 100.
    auto fail = [&](int code) {
        CLayoutDetector::FreeCandidates(grid);
        PanoProgress(100);
        return code;
    };

    Trial gridTrial, rowTrial, columnTrial;
    int code = PanoOk;
    // When skipped, gridTrial has no detector, which the link checks below must allow for.
    if (PanoMayFormGrid(n))
        code = runTrial(engine, gridTrial, PanoLayoutGrid, n, 1, maxCols, maxRows);
    if (code == PanoOk)
        code = runTrial(engine, rowTrial, PanoLayoutRow, n, 1, maxCols, maxRows);
    if (code == PanoOk)
        code = runTrial(engine, columnTrial, PanoLayoutColumn, 1, n, maxCols, maxRows);
    if (code != PanoOk)
        return fail(code);

    // Must be set before the links are checked, since confirmed and the ring test read it.
    engine->siftLevel = PanoSiftLevel(*engine);
    const double N = rowTrial.cost, O = columnTrial.cost, v = gridTrial.cost;
    constexpr double none = CLayoutDetector::NoArrangement;
    if (N == none && O == none && v == none)
        return fail(PanoNoArrangement);

    // Links are measured at the coarsest level: W x H is the largest photo there.
    const int coarse = engine->coarseLevel;
    const int W = PanoState().largestWidth >> coarse;
    const int H = PanoState().largestHeight >> coarse;
    // Picks links that lead clearly downwards. With W 200 and H 150, an offset of (10, 30) is
    // passed over, while (25, 30) qualifies by dx >= 20 and (10, 40) by dy >= 37.
    auto acrossTested = [&](int dx, int dy) { return (dy >= dx && std::abs(dx) >= W / 10) || dy >= H / 4; };
    // The same test with the axes swapped, for links that lead clearly to the right.
    auto alongTested = [&](int dx, int dy) { return (dx >= dy && std::abs(dy) >= H / 10) || dx >= W / 4; };
    // The entries still stand in input order: entry k is photo k.
    auto confirm = [&](int photoA, int photoB, int dx, int dy, int level) {
        return PanoConfirmLink(
            engine, grid.entries[std::size_t(photoA)], grid.entries[std::size_t(photoB)], dx, dy, level);
    };
    // Stops at the first link that gives a match or an error; 0 means that no tested link was
    // confirmed, or that none qualified for testing.
    auto confirmed = [&](PanoTrialLinks links) {
        if (links == PanoTrialLinks::RowLinks) {
            for (int k = 0; k + 1 < n && !rowTrial.detector->Best().empty(); ++k) {
                const PanoArrangementSlot &slot = rowTrial.detector->Best()[std::size_t(k)];
                if (!acrossTested(slot.rightDx, slot.rightDy))
                    continue;
                const int answer = confirm(
                    rowTrial.PhotoAt(k), rowTrial.PhotoAt(k + 1), slot.rightDx, slot.rightDy, engine->siftLevel);
                if (answer != 0)
                    return answer;
            }
            return 0;
        }
        if (gridTrial.detector == nullptr || gridTrial.detector->Best().empty())
            return 0;
        const int cols = gridTrial.detector->BestCols();
        const int rows = gridTrial.detector->BestRows();
        const std::vector<PanoArrangementSlot> &best = gridTrial.detector->Best();
        if (links == PanoTrialLinks::GridDownLinks) {
            for (int c = 0; c < cols; ++c)
                for (int r = 0; r + 1 < rows; ++r) {
                    // Slots are stored row by row, and a slot's down offset leads to the one cols
                    // places later, so the last row is left out.
                    const PanoArrangementSlot &slot = best[std::size_t(r * cols + c)];
                    if (!acrossTested(slot.downDx, slot.downDy))
                        continue;
                    const int answer = confirm(gridTrial.PhotoAt(r * cols + c), gridTrial.PhotoAt((r + 1) * cols + c),
                        slot.downDx, slot.downDy, engine->siftLevel);
                    if (answer != 0)
                        return answer;
                }
            return 0;
        }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c + 1 < cols; ++c) {
                const PanoArrangementSlot &slot = best[std::size_t(r * cols + c)];
                if (!alongTested(slot.rightDx, slot.rightDy))
                    continue;
                const int answer = confirm(gridTrial.PhotoAt(r * cols + c), gridTrial.PhotoAt(r * cols + c + 1),
                    slot.rightDx, slot.rightDy, engine->siftLevel);
                if (answer != 0)
                    return answer;
            }
        return 0;
    };

    PanoTrial choice = PanoTrial::Row;
    code = PanoChooseTrial(N, O, v, confirmed, &choice);
    if (code != PanoOk)
        return fail(code);

    // The chosen trial's shape and cells come back.
    Trial &chosen = choice == PanoTrial::Grid ? gridTrial : choice == PanoTrial::Row ? rowTrial : columnTrial;
    // The grid still holds what the column trial left, as that one ran last.
    grid.layout = chosen.layout;
    grid.cols = chosen.cols;
    grid.rows = chosen.rows;
    for (int k = 0; k < n; ++k) {
        grid.entries[std::size_t(k)].layoutCol = chosen.cells[std::size_t(k)].col;
        grid.entries[std::size_t(k)].layoutRow = chosen.cells[std::size_t(k)].row;
    }

    // A long row may close into a ring: SIFT looks for the first photo to
    // the right of the last.
    if (choice == PanoTrial::Row && n > 8) {
        // The last slot's right offset serves as the link from the last photo back to the first.
        const PanoArrangementSlot &wrap = rowTrial.detector->Best().back();
        const int dx = wrap.rightDx, dy = wrap.rightDy;
        // In a set of more than 20 photos, a step under 0.4 of the width means a large overlap,
        // and siftLevel is used as it is. Otherwise the test runs one level finer, though never
        // finer than workLevel.
        const bool narrow = n > 20 && W > 0 && double(dx) / W < 0.4;
        const int level = std::max(narrow ? engine->siftLevel : engine->siftLevel - 1, engine->workLevel);
        // A closing link that leads more down than right, by less than a quarter of the width, is
        // not tried and the row stays open.
        if (!(dx < dy && dx < W / 4)) {
            const int answer = confirm(rowTrial.PhotoAt(n - 1), rowTrial.PhotoAt(0), dx, dy, level);
            if (answer < 0)
                return fail(answer);
            if (answer > 0)
                grid.layout = PanoLayoutRing;
        }
    }

    // Comes after the last link check, because those look up entries by input order. A ring is
    // still a Row choice here, so it gets PanoRenderRows.
    code = chosen.detector->ApplyOrder();
    engine->renderMode = choice == PanoTrial::Grid ? PanoRenderGrid : PanoRenderRows;
    CLayoutDetector::FreeCandidates(grid);
    return code;
}
