#pragma once

// CPanoAligner and PanoAlign: registration of a whole photo set, coarse to
// fine over the level pyramids.
//
// At the coarsest level every neighbour pair gets a shift and a small turn
// from an exhaustive search; a grid's 2 x 2 loops are then made consistent.
// Level by level down to the working level, the pairs get control points,
// the focal length is estimated when the camera model asks for it, and the
// pair models are fitted; the colour tables come last. Progress runs from 0
// to 20 over the coarse step and from 20 to 80 over the levels, each level
// weighing three times the one above it (it has four times the pixels).

#include "wincompat.h"

#include <vector>

class CImage;
struct PanoEngine;
struct PanoImageEntry;

class CPanoAligner
{
public:
    explicit CPanoAligner(PanoEngine *engine)
        : m_engine(engine)
    {
    }

    PanoEngine *Engine() const { return m_engine; }

    // Coarse shifts of every pair at this level; small is set when some
    // overlap is 13 pixels or less across, and the shifts are then doubled
    // for the level below. 0, -1 (cancelled) or -3 (a level image is missing).
    int CoarseAlign(int level, bool *small);
    // Searches B against A and stores the result as A's coarse pair. Always 0.
    int CoarsePair(const CImage &imageA, const CImage &imageB, bool horizontal, PanoImageEntry &entryA, bool *small);
    // Grids: where the two paths around a 2 x 2 block disagree by more than 4
    // pixels, the less reliable of its shifts is made to agree with the others.
    void BalanceGridLoops();

    // The shifts searched for a pair whose A is w x h at the level.
    static RECT SearchWindow(int w, int h, bool horizontal);
    // The progress each of `levels` matched levels ends at, the first (the
    // coarsest) first: 20 plus 60 shared out in the weights 1, 3, 9, ...
    static std::vector<int> LevelTargets(int levels);

private:
    PanoEngine *m_engine;
};

// 0, -1 (cancelled), -3 (a level image is missing), the first error of a
// later stage, or, after progress 100, -5 when the photos do not hold
// together: a neighbour pair whose overlaps disagree, or that found no real
// match at any level although its overlap has texture to match, splits a
// row, column or ring, or leaves a grid's photos unconnected. A grid pair
// that fails is marked rejected and places no photo.
int PanoAlign(CPanoAligner &aligner);
