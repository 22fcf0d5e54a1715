/*
 * Measures how much brighter each photo is than its right or lower neighbour and turns those
 * differences into one offset per photo. BalanceRing and BalanceGrid both clear the old offsets,
 * stop there when balancing is off, and otherwise have PairDifference store its result in the left
 * or upper photo of a pair. RingOffsets then solves a ring directly, while RelaxOffsets approaches
 * a grid's solution in sweeps; it reads the stored differences, so it must run after the
 * measuring. Both finish with removeMean, because differences alone leave a common shift open.
 */
#include "exposurebalance.h"

#include "levellock.h"
#include "panoengine.h"

#include <algorithm>

namespace {

// Nearly black and nearly white pixels say nothing about exposure.
constexpr int darkestGrey = 46;
// Both limits apply to the sum of three channels, so 719 is just under 240 a channel.
constexpr int brightestGrey = 719;
constexpr int relaxSweeps = 50;

// The difference belongs to the left or upper photo of a pair; the reference lets the caller write
// it in place.
std::int32_t &differenceField(PanoImageEntry &a, bool sameRow)
{
    return sameRow ? a.rightBrightnessDiff : a.bottomBrightnessDiff;
}

int grey(const std::uint8_t *pixel)
{
    return pixel[0] + pixel[1] + pixel[2];
}

// Works through pointers so that it can change offsets inside the photo entries as well as in a
// plain vector. The cut division can leave a small remainder: 5 and -2 have mean 1 and become 4
// and -3.
void removeMean(std::vector<std::int32_t *> &offsets)
{
    if (offsets.empty())
        return;
    std::int64_t sum = 0;
    for (const std::int32_t *offset : offsets)
        sum += *offset;
    // The size is made signed first: with a 64-bit size_t a negative sum would otherwise be
    // converted to a huge unsigned value before the division.
    const auto mean = std::int32_t(sum / std::int64_t(offsets.size()));
    for (std::int32_t *offset : offsets)
        *offset -= mean;
}

} // namespace

int CExposureBalance::PairDifference(int colA, int rowA, int colB, int rowB)
{
    PanoImageGrid &grid = m_engine->grid;
    PanoImageEntry *a = grid.Item(colA, rowA);
    PanoImageEntry *b = grid.Item(colB, rowB);
    if (!a || !b)
        return PanoBadInput;
    const bool sameRow = rowA == rowB;
    std::int32_t &stored = differenceField(*a, sameRow);
    // Cleared before anything can fail, so a level image that cannot be locked leaves a difference
    // of 0 and not an older measurement.
    stored = 0;

    // The points are in working-level pixels; B's mean shift against A,
    // taken to the coarsest level.
    const int coarse = std::max(m_engine->coarseLevel, 0);
    const std::int64_t sc = PanoLevelScale(coarse);
    const std::int64_t sw = PanoLevelScale(std::max(m_engine->workLevel, 0));
    const PanoPairList &list = sameRow ? a->rightPairs : a->bottomPairs;
    const int n = std::clamp(list.count, 0, PanoMaxPairs);
    std::int64_t dx = 0, dy = 0;
    if (n > 0) {
        std::int64_t sumX = 0, sumY = 0;
        for (int i = 0; i < n; ++i) {
            sumX += std::int64_t(list.pairs[i].xA) - list.pairs[i].xB;
            sumY += std::int64_t(list.pairs[i].yA) - list.pairs[i].yB;
        }
        // Multiplying before dividing keeps the fraction that a coarser level would lose early.
        // With scales 2 and 8 and three pairs whose shifts sum to 120, dx is 2 * 120 / 8 / 3 = 10.
        // Without pairs the shift stays 0 and the photos are compared as if they lay on top of
        // each other.
        dx = sw * sumX / sc / n;
        dy = sw * sumY / sc / n;
    }

    PanoLevelLock lockA(*a, coarse), lockB(*b, coarse);
    if (!lockA.IsLocked() || !lockB.IsLocked())
        return PanoBadInput;
    const CImage &imageA = lockA.Image();
    const CImage &imageB = lockB.Image();
    // The overlap of A's rectangle and B's moved one, kept inside both level
    // images as they are.
    const std::int64_t left = std::max<std::int64_t>(0, dx);
    const std::int64_t top = std::max<std::int64_t>(0, dy);
    // The bounds are in A's pixels, right and bottom exclusive. For two images 100 wide and dx =
    // 70, columns 70 to 99 of A meet columns 0 to 29 of B.
    const std::int64_t right = std::min<std::int64_t>(std::min<std::int64_t>(a->width / sc, imageA.Width()),
        dx + std::min<std::int64_t>(b->width / sc, imageB.Width()));
    const std::int64_t bottom = std::min<std::int64_t>(std::min<std::int64_t>(a->height / sc, imageA.Height()),
        dy + std::min<std::int64_t>(b->height / sc, imageB.Height()));
    if (right <= left || bottom <= top)
        return PanoOk;

    std::int64_t sumA = 0, sumB = 0, k = 0;
    for (std::int64_t y = top; y < bottom; ++y) {
        const std::uint8_t *pa = imageA.Row(int(y)) + 3 * left;
        // Subtracting the shift gives B's own coordinates; left and top are at least dx and dy, so
        // these never go below zero.
        const std::uint8_t *pb = imageB.Row(int(y - dy)) + 3 * (left - dx);
        for (std::int64_t x = left; x < right; ++x, pa += 3, pb += 3) {
            const int ga = grey(pa), gb = grey(pb);
            // A pixel counts only when both photos qualify, so that both means cover the same
            // scene points.
            if (ga < darkestGrey || ga > brightestGrey || gb < darkestGrey || gb > brightestGrey)
                continue;
            sumA += ga;
            sumB += gb;
            ++k;
        }
    }
    // An overlap of fewer than ten pixels asks for no pixel at all; without
    // one there is no mean to take.
    if (k > 0 && k >= (right - left) * (bottom - top) / 10)
        stored = std::int32_t(sumB / (3 * k) - sumA / (3 * k));
    return PanoOk;
}

std::vector<std::int32_t> CExposureBalance::RingOffsets(const std::vector<std::int32_t> &differences)
{
    const auto n = std::int64_t(differences.size());
    std::vector<std::int32_t> offsets(differences.size(), 0);
    if (n == 0)
        return offsets;
    // On a closed ring the steps should cancel; what remains is measuring error, and each link
    // takes an n-th of it.
    std::int64_t ringError = 0;
    for (std::int32_t d : differences)
        ringError += d;
    // steps = D(n-1) + D(0) + ... + D(l-1): the measured climb from the last
    // photo round to photo l.
    std::int64_t steps = differences.back();
    for (std::int64_t l = 0; l < n; ++l) {
        if (l > 0)
            steps += differences[std::size_t(l - 1)];
        // For differences 3, 0, 0 the error is 3 and the offsets come out as 0, -2, -1, then 1,
        // -1, 0 once the mean is removed. Every link, the closing one included, is then off by 1
        // instead of one link by 3.
        offsets[std::size_t(l)] = std::int32_t(-steps + l * ringError / n);
    }
    std::vector<std::int32_t *> pointers;
    for (std::int32_t &offset : offsets)
        pointers.push_back(&offset);
    removeMean(pointers);
    return offsets;
}

void CExposureBalance::BalanceRing()
{
    PanoImageGrid &grid = m_engine->grid;
    const int n = grid.cols;
    for (int j = 0; j < n; ++j)
        if (PanoImageEntry *entry = grid.Item(j, 0))
            entry->brightnessOffset = 0;
    if (!m_engine->balanceBrightness || n < 1)
        return;
    std::vector<std::int32_t> differences(std::size_t(n), 0);
    for (int j = 0; j < n; ++j) {
        // The modulo pairs the last photo with the first, which closes the ring. The return code
        // is not needed: a level image that cannot be locked counts as a difference of 0.
        PairDifference(j, 0, (j + 1) % n, 0);
        if (const PanoImageEntry *entry = grid.Item(j, 0))
            differences[std::size_t(j)] = entry->rightBrightnessDiff;
    }
    const std::vector<std::int32_t> offsets = RingOffsets(differences);
    for (int j = 0; j < n; ++j)
        if (PanoImageEntry *entry = grid.Item(j, 0))
            entry->brightnessOffset = offsets[std::size_t(j)];
}

void CExposureBalance::BalanceGrid()
{
    PanoImageGrid &grid = m_engine->grid;
    PanoCellList cells;
    cells.Init(grid.count);
    grid.ListCells(cells);
    for (int i = 0; i < cells.Count(); ++i)
        grid.Item(cells.At(i))->brightnessOffset = 0;
    if (!m_engine->balanceBrightness)
        return;
    // Each adjacent pair is measured once, from its left or upper cell, which is where
    // RelaxOffsets looks for the difference.
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            if (!cells.Contains(c, r))
                continue;
            if (cells.Contains(c + 1, r))
                PairDifference(c, r, c + 1, r);
            if (cells.Contains(c, r + 1))
                PairDifference(c, r, c, r + 1);
        }
    }
    RelaxOffsets(cells);
}

void CExposureBalance::RelaxOffsets(const PanoCellList &cells)
{
    PanoImageGrid &grid = m_engine->grid;
    const int count = cells.Count();
    // The listed entry of each cell (null when the cell is not listed) and
    // the offsets in list order.
    const auto listed = [&](int c, int r) { return cells.Contains(c, r) ? grid.Item(c, r) : nullptr; };
    // These point into the entries themselves, so removing the mean after a sweep changes the
    // values the next sweep reads.
    std::vector<std::int32_t *> offsets;
    for (int i = 0; i < count; ++i)
        offsets.push_back(&grid.Item(cells.At(i))->brightnessOffset);

    struct Neighbours
    {
        PanoImageEntry *self, *left, *right, *upper, *lower;
    };
    // The neighbours stay the same through all sweeps, so they are looked up once.
    std::vector<Neighbours> around;
    for (int i = 0; i < count; ++i) {
        const PanoCell cell = cells.At(i);
        around.push_back(Neighbours { grid.Item(cell), listed(cell.col - 1, cell.row), listed(cell.col + 1, cell.row),
            listed(cell.col, cell.row - 1), listed(cell.col, cell.row + 1) });
    }

    for (int sweep = 0; sweep < relaxSweeps; ++sweep) {
        // Offsets are updated in place: a cell already sees the new values of the cells before it
        // in the list.
        for (const Neighbours &n : around) {
            const std::int64_t own = n.self->brightnessOffset;
            std::int64_t sum = 0;
            int e = 0;
            // The offset that would match each neighbour, and how far this
            // cell's offset lies from it.
            const auto toward = [&](std::int64_t target) {
                sum += own - target;
                ++e;
            };
            // The stored difference is right minus left, or lower minus upper. Seen from the right
            // or lower cell it is therefore subtracted from the neighbour's offset, and seen from
            // the left or upper cell it is added.
            if (n.left)
                toward(std::int64_t(n.left->brightnessOffset) - n.left->rightBrightnessDiff);
            if (n.right)
                toward(std::int64_t(n.right->brightnessOffset) + n.self->rightBrightnessDiff);
            if (n.upper)
                toward(std::int64_t(n.upper->brightnessOffset) - n.upper->bottomBrightnessDiff);
            if (n.lower)
                toward(std::int64_t(n.lower->brightnessOffset) + n.self->bottomBrightnessDiff);
            // sum / e is the mean distance from the wanted offsets, and the extra 2 takes half of
            // it, which damps swings between neighbours. Two cells at 0 with a difference of 10
            // move to 5 and then, from the updated neighbour, to -2.
            if (e > 0)
                n.self->brightnessOffset = std::int32_t(own - sum / (2 * e));
        }
        removeMean(offsets);
    }
}
