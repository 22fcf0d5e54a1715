#pragma once

// CPairMatcher: control points of every neighbour pair, level by level.
//
// At the first level processed a pair starts from its coarse shift and turn;
// at every finer level from the pair model fitted at the level before. Either
// way corners are found in B's part of the overlap, their places in A are
// predicted, and an 8 x 8 patch around each is searched for near the
// prediction. The matches are filtered (and at finer levels thinned to the
// RANSAC consensus); when too few survive, three synthetic pairs made from the
// shift or the model keep the pair connected, and the pair's fallback flag
// tells the fitting they were guessed.
//
// In a strip (row, column, ring), a photo that nearly repeats its neighbour
// is taken out after the pair is refined, and its two former neighbours are
// matched with each other directly.

#include "levellock.h"
#include "panoengine.h"

#include <memory>

class CImage;

class CPairMatcher
{
public:
    explicit CPairMatcher(PanoEngine *engine)
        : m_engine(engine)
    {
    }

    // Matches every pair of the layout at this level: from the coarse shifts
    // when first, else refined from the pair models, reporting progress from
    // `from` towards `to` before each pair. 0, -1 (cancelled) or -3 (a level
    // image is unavailable).
    int MatchAllPairs(int level, bool first, int from, int to);

    // Refines the user's point A (level 0) of the pair of `cell` with its right
    // (horizontal) or lower neighbour: the patch around pointB is searched for
    // within radius + 4 of pointA. 0 or -3.
    int MatchPoint(PanoCell cell, bool horizontal, int radius, POINT pointB, POINT &pointA);

    // After a refined strip pair: takes a near-duplicate photo out of the
    // strip. True when one was removed and its former neighbours were matched.
    bool DropDuplicate(int colA, int rowA, int colB, int rowB, int level, bool horizontal);
    // The shift from P to B through A (level-0 overlaps), stored as P's
    // overlaps with B; returned in pixels of the level.
    POINT ChainOverlap(PanoCell p, PanoCell a, PanoCell b, int level, bool horizontal);
    // Matches P with B from a shift at this level. 0 or -3.
    int MatchPairShift(POINT shift, PanoCell p, PanoCell b, int level, bool horizontal);

    // The stages of one pair.
    int MatchPair(const PanoNeighbourPair &pair, int level);
    int RefinePair(const PanoNeighbourPair &pair, int level);
    // The overlap of A and B (level-0 pixels, right and bottom inclusive) for
    // the shift of the pair list's first point pair at this level, written to
    // A's overlaps; false when they do not overlap.
    static bool PairOverlap(PanoImageEntry &a, const PanoImageEntry &b, int level, bool horizontal);
    // The mean shift of the pair's points sets the overlaps and flags a photo
    // that lies within a tenth of a side of its neighbour.
    void OverlapFromPairs(const PanoNeighbourPair &pair, int level);
    // Keeps the pairs whose B point lies towards A's side of the seam and
    // whose offset along the seam is under a quarter of A's side.
    static void FilterPairs(PanoPairList &list, int widthA, int heightA, bool horizontal);
    // Three pairs at fixed places of B's region (L, T, R, B) mapped to A by a
    // shift, by a shift and a turn about (cx, cy), or by a pair model.
    static void FallbackPairs(PanoPairList &list, RECT region, POINT shift, bool horizontal);
    static void FallbackRotated(
        PanoPairList &list, RECT region, POINT shift, double angle, POINT centre, bool horizontal);
    void PredictPairs(PanoPairList &list, RECT region, const CMatrix3 &model, CPoint2D centreA, CPoint2D centreB,
        int level, bool horizontal) const;
    // Thins the list to the consensus of the model under threshold 16;
    // false, the list unchanged, when there is none of three pairs or more.
    static bool RansacPairs(PanoPairList &list, CPoint2D centreA, CPoint2D centreB, double focal);

private:
    struct MatchPlan; // how the corners of one pass are predicted and accepted
    // Corners of B's region, their matches in A, filtered; the number kept.
    int MatchCorners(CImage &imageA, CImage &imageB, RECT region, const MatchPlan &plan, PanoPairList &list) const;
    bool RotationModel() const { return m_engine->modelMode != PanoModelPlanar; }
    // The level image of a pair's photo: the one kept from the pair before
    // when it is the same photo, so consecutive pairs of a strip decode each
    // full-size photo once; anything else kept is let go first, so at most
    // two photos are held.
    std::unique_ptr<PanoLevelLock> TakeLevel(PanoImageEntry &entry, int level);
    // Keeps B's level image for the next pair.
    void KeepLevel(std::unique_ptr<PanoLevelLock> lock) { m_kept = std::move(lock); }
    // Both photos of a pair at a level; false when either is not there.
    bool TakePair(const PanoNeighbourPair &pair, int level, std::unique_ptr<PanoLevelLock> &lockA,
        std::unique_ptr<PanoLevelLock> &lockB);

    PanoEngine *m_engine;
    std::unique_ptr<PanoLevelLock> m_kept;
};
