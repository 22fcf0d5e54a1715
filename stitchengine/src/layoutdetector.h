#pragma once

// The order of the photos for one arrangement kind (row, column, 360-degree
// row or grid): for every ordered pair of photos a brute-force shift search on
// the coarsest level measures how well the second continues the first to the
// right (and, for grids, below); each photo keeps its few best neighbours; a
// depth-first branch and bound finds the order (and grid shape) of least
// total cost. The entries end up in their cells.

#include "panoengine.h"
#include "shiftmetric.h"

#include <cstdint>
#include <vector>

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

    // The shift metric (shiftmetric.h) the candidates are measured with.
    static PanoShift BestShift(const PanoShiftImage &a, const PanoShiftImage &b, const PanoShiftRange &range)
    {
        return PanoBestShift(a, b, range);
    }
    static PanoShiftRange RightRange(int width, int height, bool narrow)
    {
        return PanoRightShifts(width, height, narrow);
    }
    static PanoShiftRange DownRange(int width, int height) { return PanoDownShifts(width, height); }
    static PanoShiftRange Centred(PanoShiftRange range, const PanoShiftImage &a, const PanoShiftImage &b, bool below)
    {
        return PanoCentredShifts(range, a, b, below);
    }

private:
    bool Report(double percent) const;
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
