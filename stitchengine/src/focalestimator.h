#pragma once

// CFocalEstimator: the focal length of a rotation panorama from the control
// points of its neighbour pairs.
//
// A ring closes on itself: the horizontal travel around it is one full turn,
// 2 pi f. Other layouts use the angles between control points: two scene
// points are seen under the same angle from both photos of a pair only when
// the focal length is right, so a golden-section search looks for the focal
// length at which those angles agree best.

#include <cstdint>

struct PanoEngine;
struct PanoImageEntry;
struct CPoint2D;

struct PanoFocalResult
{
    std::int32_t modelMode = 0;
    double focal = 0.0; // level-0 pixels
};

class CFocalEstimator
{
public:
    explicit CFocalEstimator(PanoEngine *engine)
        : m_engine(engine)
    {
    }

    // The estimate at this level, within half and five times the larger side
    // of the largest photo; the model mode is the engine's. Always 0.
    int Estimate(int level, PanoFocalResult &result);
    // 2^level x the travel around the ring / 2 pi; not a number when a photo
    // of the ring has no points towards a neighbour.
    double RingFocal(int level);
    // The golden-section search over [0.5, 5] x side / 2^level, to 0.1 pixel
    // of the level; a minimum pressed against the lower end gives 5 x side.
    double GoldenSearch(int level, int side);
    // The summed angle disagreement of every pair at a focal length of the level.
    double AngleInconsistency(int level, double focal);
    double PairListCost(PanoImageEntry &a, const PanoImageEntry &b, int scale, bool horizontal, double focal);
    // |angle in A - angle in B| between the rays of two correspondences
    // (points relative to their photo's centre), weighted by the rays' lengths.
    static double PairAngleCost(CPoint2D a1, CPoint2D b1, CPoint2D a2, CPoint2D b2, double focal);

private:
    PanoEngine *m_engine;
};
