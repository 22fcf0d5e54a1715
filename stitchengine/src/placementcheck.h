#pragma once

// CPlacementCheck: the last look at a blend's layout before any pixel is
// drawn. A geometry gone wrong (a camera that is no number, a photo put a
// full turn away from the photos it was matched with) would otherwise be
// rendered and handed over as a panorama with photos missing from their
// places on a canvas mostly empty. Such a layout is answered "no arrangement
// of the photos was found" (-5): the photos were not arranged.
//
// The layout passes when
// - every photo's camera is a number;
// - the photos form one group, two photos joining it where the pair between
//   them is linked (a neighbour pair the alignment did not reject) and their
//   footprints are within reach of each other: their rectangles share a
//   pixel, as the two sides of a matched pair always do;
// - neither side of the canvas is longer than twice the sum of the photos'
//   diagonals at the level. Joined footprints can reach no farther than the
//   sum of their sizes; the surfaces stretch a footprint beyond its photo's
//   diagonal only towards their poles and ends, which the factor of two
//   allows for.

#include "wincompat.h"

#include <cstdint>
#include <vector>

class CImagePlacement;
struct PanoEngine;

class CPlacementCheck
{
public:
    CPlacementCheck(PanoEngine *engine, const std::vector<CImagePlacement> &placements, const RECT &canvas, int level);

    // 0 when the layout passes, else -5.
    int Run() const;

    bool CamerasAreNumbers() const;
    bool NeighboursTogether() const;
    bool CanvasWithinBound() const;
    // The longest canvas side the photos can need at the level.
    std::int64_t LongestSide() const;
    // Two footprint rectangles share a pixel.
    static bool WithinReach(const RECT &a, const RECT &b);

private:
    PanoEngine *m_engine;
    const std::vector<CImagePlacement> &m_placements;
    RECT m_canvas;
    int m_level;
};
