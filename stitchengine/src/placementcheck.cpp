/*
 * Tests a finished layout and turns the outcome into a result code. Run chains the three tests and
 * stops at the first that fails; they only read the engine's grid, the placements and the canvas.
 * Placements are looked up by cell, row * cols + col, so the vector must follow that order.
 */
#include "placementcheck.h"

#include "panoengine.h"
#include "stitchblend.h"

#include <cmath>
#include <numeric>

// The placements are kept by reference, so the vector must outlive this object; the canvas is
// copied.
CPlacementCheck::CPlacementCheck(
    PanoEngine *engine, const std::vector<CImagePlacement> &placements, const RECT &canvas, int level)
    : m_engine(engine)
    , m_placements(placements)
    , m_canvas(canvas)
    , m_level(level)
{
}

int CPlacementCheck::Run() const
{
    return CamerasAreNumbers() && NeighboursTogether() && CanvasWithinBound() ? PanoOk : PanoNoArrangement;
}

bool CPlacementCheck::CamerasAreNumbers() const
{
    bool numbers = true;
    m_engine->grid.ForEachPhoto(
        [&numbers](int, int, PanoImageEntry &entry) { numbers = numbers && entry.camera.IsFinite(); });
    return numbers;
}

bool CPlacementCheck::WithinReach(const RECT &a, const RECT &b)
{
    // Right and bottom are exclusive: rectangles spanning 0..10 and 10..20 only touch, their
    // intersection is empty and the result is false.
    RECT common;
    return IntersectRect(&common, &a, &b);
}

bool CPlacementCheck::NeighboursTogether() const
{
    // Groups joined over the linked pairs whose footprints meet; one group
    // must hold every photo.
    PanoImageGrid &grid = m_engine->grid;
    const std::size_t cells = std::size_t(grid.cols) * std::size_t(grid.rows);
    if (m_placements.size() < cells)
        return false;
    std::vector<std::size_t> group(cells);
    std::iota(group.begin(), group.end(), std::size_t(0));
    const auto root = [&group](std::size_t i) {
        // Each step points a cell at its grandparent and moves there, which shortens the chain for
        // later lookups.
        while (group[i] != i)
            i = group[i] = group[group[i]];
        return i;
    };
    const auto index = [&grid](PanoCell cell) { return std::size_t(cell.row) * grid.cols + cell.col; };
    for (const PanoNeighbourPair &pair : grid.NeighbourPairs()) {
        if (!grid.HasPair(pair) || grid.Item(pair.a)->PairFields(pair.horizontal).rejected)
            continue;
        const std::size_t a = index(pair.a), b = index(pair.b);
        if (WithinReach(m_placements[a].rect, m_placements[b].rect))
            group[root(a)] = root(b);
    }
    std::size_t photos = 0, first = 0;
    bool together = true;
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &) {
        const std::size_t own = root(index(PanoCell { col, row }));
        if (photos++ == 0)
            first = own;
        together = together && own == first;
    });
    return together;
}

std::int64_t CPlacementCheck::LongestSide() const
{
    const double scale = PanoLevelScale(m_level);
    double diagonals = 0.0;
    m_engine->grid.ForEachPhoto([&](int, int, PanoImageEntry &entry) {
        diagonals += std::hypot(std::trunc(entry.width / scale), std::trunc(entry.height / scale));
    });
    // Two photos of 400 x 300 at scale 1 have diagonals of 500 each, so the limit is 2000.
    return std::int64_t(std::ceil(2.0 * diagonals));
}

bool CPlacementCheck::CanvasWithinBound() const
{
    const std::int64_t longest = LongestSide();
    // Widened before subtracting, since the difference of two extreme 32-bit edges would overflow.
    return std::int64_t(m_canvas.right) - m_canvas.left <= longest
        && std::int64_t(m_canvas.bottom) - m_canvas.top <= longest;
}
