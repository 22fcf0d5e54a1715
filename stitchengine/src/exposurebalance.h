#pragma once

// CExposureBalance: one integer brightness offset per photo, added by the
// warps to every channel, so that neighbouring photos show the same mean grey
// where they overlap and the offsets average to zero. The differences are
// measured once, at the coarsest level; grey is B + G + R (0..765) and every
// mean and step is an integer division that cuts toward zero.

#include <cstdint>
#include <vector>

class PanoCellList;
struct PanoEngine;

class CExposureBalance
{
public:
    explicit CExposureBalance(PanoEngine *engine)
        : m_engine(engine)
    {
    }

    // Stores in A's rightBrightnessDiff (same row) or bottomBrightnessDiff the
    // mean grey of B minus that of A over their overlap at the coarsest level,
    // where both greys lie in 46..719; 0 when the shifted photos do not meet
    // or fewer than a tenth of the overlap's pixels qualify. 0, or -3 (and a
    // stored 0) when a coarse level image is not there.
    int PairDifference(int colA, int rowA, int colB, int rowB);
    // The 360-degree row: undoes the measured steps around the ring and
    // spreads the ring's error evenly. Only clears the offsets unless the
    // engine balances brightness.
    void BalanceRing();
    // Rows, columns and grids: the listed cells relaxed against their
    // neighbours. Only clears the offsets unless the engine balances brightness.
    void BalanceGrid();
    // 50 sweeps, each moving every cell's offset halfway to the mean of the
    // offsets its listed neighbours ask for, then removing the mean offset. A
    // cell without a listed neighbour keeps its offset.
    void RelaxOffsets(const PanoCellList &cells);

    // The ring's offsets from the measured differences D(j) between photo j
    // and photo j + 1 (mod n): offset_l = -(D(n-1) + D(0) + ... + D(l-1))
    // + l S / n with S the sum of all D, then the mean removed.
    static std::vector<std::int32_t> RingOffsets(const std::vector<std::int32_t> &differences);

private:
    PanoEngine *m_engine;
};
