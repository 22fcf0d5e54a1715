#pragma once

// CMatchRansac: consensus among the control points of one neighbour pair.
//
// The model maps image B (right or lower) onto image A (left or upper) at one
// pyramid level: with the planar switch on, a 2-D rigid transform of pixel
// coordinates; otherwise a rotation between the two cameras' viewing rays. An
// item's error is the squared pixel distance between where the model puts it
// and where it was matched, in whole pixels; under a rotation the larger of
// the forward (B into A) and the backward (A into B) distance.

#include "matrix3.h"
#include "panoengine.h"
#include "ransac.h"

class CMatchRansac : public CRansac<PanoPointPair>
{
public:
    double Error(const PanoPointPair &pair) override;
    bool Fit(int n, const PanoPointPair *pairs) override;

    CMatrix3 model;
    // Image centres at the level: ((width - 1) / 2 / 2^level, (height - 1) / 2 / 2^level).
    CPoint2D centreA;
    CPoint2D centreB;
    // The engine's focal length over 2^level.
    double focal = 0.0;
};
