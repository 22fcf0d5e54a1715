#pragma once

// The order of the photos for one arrangement kind (row, column, 360-degree
// row or grid): for every ordered pair of photos a brute-force shift search on
// the coarsest level measures how well the second continues the first to the
// right (and, for grids, below); each photo keeps its few best neighbours; a
// depth-first branch and bound finds the order (and grid shape) of least
// total cost. The entries end up in their cells.

#include "panoengine.h"

#include <cstdint>
#include <limits>
#include <vector>

class CImage;

// One place of an arrangement: the photo placed there and its links to the
// next photo (to the right, or the next of a chain; on the last photo of a
// row the wrap link to the first) and to the photo below.
struct PanoArrangementSlot
{
    std::int32_t col = 0;
    std::int32_t row = 0;
    std::int32_t rightDx = 0;
    std::int32_t rightDy = 0;
    std::int32_t downDx = 0;
    std::int32_t downDy = 0;
    // Grids: the index of the place; chains: the position of the next photo
    // in this photo's candidate list.
    std::int32_t place = 0;
    double rightCost = 0.0;
    double downCost = 0.0;
};

// Where photo B's pixel (0, 0) lies in photo A, and the mean absolute
// difference of the overlap (x 16) after removing the brightness offset.
struct PanoShift
{
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    double cost = std::numeric_limits<double>::max();
};

// The shifts tried, ends exclusive.
struct PanoShiftRange
{
    int dxFrom = 0;
    int dxTo = 0;
    int dyFrom = 0;
    int dyTo = 0;
};

// A locked 24-bit picture and the sums of its bytes over every rectangle at
// the top-left corner, so the mean of any overlap costs four look-ups.
class PanoShiftImage
{
public:
    // image must stay locked while this is used.
    explicit PanoShiftImage(const CImage &image);

    // Sum of all channel bytes of columns x0..x1 - 1, rows y0..y1 - 1.
    std::int64_t Sum(int x0, int y0, int x1, int y1) const;

    const std::uint8_t *bits = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;

private:
    std::vector<std::int64_t> m_sums; // (width + 1) x (height + 1)
};

class CLayoutDetector
{
public:
    // The cost of a trial that found no arrangement.
    static constexpr double NoArrangement = 2050.0;
    // Links dearer than these are not kept as candidates.
    static constexpr double ChainThreshold = 1650.0;
    static constexpr double GridThreshold = 2050.0;
    // The branch and bound gives up after this many placements, keeping the
    // best arrangement found so far: equal costs (flat photos, repeated
    // texture) would otherwise visit every permutation.
    static constexpr std::int64_t MaxExpansions = 10'000'000;

    // trialCols: the grid columns to try (0: the engine grid's).
    CLayoutDetector(PanoEngine *engine, int trialCols);
    CLayoutDetector(const CLayoutDetector &) = delete;
    CLayoutDetector &operator=(const CLayoutDetector &) = delete;

    // Finds the arrangement for the engine grid's layout and, outside a
    // caller's sub-range, moves the entries into it. 0 also when no
    // arrangement was found (Cost() is then 2050 and the photos keep a
    // default order), -1 cancelled, -3 a level image was not available, -5
    // no grid shape within the limits holds every photo.
    int Detect(int maxCols, int maxRows, bool subRange);
    // Exchanges entries until each stands in its layout cell.
    int ApplyOrder();

    // The best arrangement's average link cost; 2050 means none.
    double Cost() const { return m_cost; }
    // The best arrangement, one slot per place; empty when none was found.
    // Grid slots hold the input position of their photo (index mod columns,
    // index / columns), chain slots its cell in the trial's grid.
    const std::vector<PanoArrangementSlot> &Best() const { return m_best; }
    int BestCols() const { return m_bestCols; }
    int BestRows() const { return m_bestRows; }

    // Frees every entry's candidate arrays.
    static void FreeCandidates(PanoImageGrid &grid);

    // The shift of b against a of least cost over the range; the first
    // minimum in scan order (rows of shifts, then columns) wins.
    static PanoShift BestShift(const PanoShiftImage &a, const PanoShiftImage &b, const PanoShiftRange &range);
    // The shifts searched for a neighbour to the right of a width x height
    // photo; narrow for a 360-degree row or a grid of more than 10 cells.
    static PanoShiftRange RightRange(int width, int height, bool narrow);
    // The shifts searched for a neighbour below.
    static PanoShiftRange DownRange(int width, int height);
    // The range moved along the seam (across it for a neighbour below) by
    // half the difference of the two photos' sides, so that it is centred
    // where their middles line up.
    static PanoShiftRange Centred(PanoShiftRange range, const PanoShiftImage &a, const PanoShiftImage &b, bool below);

private:
    struct Search;
    friend struct Search;

    bool Report(double percent) const;
    int PhotoOf(const PanoNeighbourCandidate &candidate) const { return candidate.row * m_cols + candidate.col; }
    int ComputeCandidates(double from, double to);
    void TakeGridCandidates(bool asColumn);
    void Prune();
    int SearchChain(double from, double to);
    int SearchGrid(double from, double to);
    // The column counts the grid search tries.
    std::vector<int> GridShapes() const;

    PanoEngine *m_engine = nullptr;
    std::int32_t m_places = 0;
    // The grid's columns when the detection started: candidates name cells of that shape.
    std::int32_t m_cols = 0;
    std::vector<std::vector<PanoArrangementSlot>> m_predecessors;
    std::vector<PanoArrangementSlot> m_best;
    std::int32_t m_startCol = -1;
    std::int32_t m_startRow = -1;
    std::int32_t m_endCol = -1;
    std::int32_t m_endRow = -1;
    std::int32_t m_trialCols = 0;
    std::int32_t m_trialRows = 0;
    std::int32_t m_bestCols = 0;
    std::int32_t m_bestRows = 0;
    std::int32_t m_maxCols = 0;
    std::int32_t m_maxRows = 0;
    bool m_subRange = false;
    bool m_reuse = false;
    double m_cost = NoArrangement;
    std::int32_t m_progressFrom = 0;
    std::int32_t m_progressTo = 100;
    std::int64_t m_expansions = 0;
};

// True for n >= 4 that is not prime: n photos may form a grid.
bool PanoMayFormGrid(int n);
