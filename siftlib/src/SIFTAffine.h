#pragma once

// Whether two regions show the same scene: their keypoints are paired by
// nearest descriptor with a ratio test, large sets are thinned by Hough
// voting on the differences of position, scale and orientation, the rest is
// verified by a RANSAC-fitted affine map from region A to region B, and the
// final map must be a plausible similarity. The surviving matches come back as
// integer point pairs.

#include "SIFTObject.h"
#include "keypoint.h"
#include "ransac.h"

#include <cstdint>
#include <vector>

// A keypoint position in region A and its match in region B, each in its
// region's own pixel grid.
struct SiftPointPair
{
    std::int32_t xA = 0;
    std::int32_t yA = 0;
    std::int32_t xB = 0;
    std::int32_t yB = 0;
};

// The affine map xB = a xA + b yA + e, yB = c xA + d yA + f.
struct SiftAffineMap
{
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float e = 0.0f;
    float f = 0.0f;

    // Least squares over n matches (the identity for fewer than three);
    // false, leaving the map as it was, when the fit is singular, not finite
    // or has |a d - b c| <= 1e-10.
    bool Fit(int n, const KeypointMatch *matches);
};

class RansacAffine : public CRansac<KeypointMatch>
{
public:
    // The identity, and the thread's generator seeded with 2008, so the same
    // input always draws the same samples.
    RansacAffine();

    // Squared distance between B's keypoint and A's keypoint mapped.
    double Error(const KeypointMatch &match) override;
    bool Fit(int n, const KeypointMatch *sample) override;

    SiftAffineMap map;
};

// The point pairs of the matches between a and b: their number when above 4,
// else 0 with pairs empty; -2 when either object is null.
int SiftMatch(SIFTObject *a, SIFTObject *b, std::vector<SiftPointPair> &pairs);

// Stages of matching.

// For every keypoint of b in order, its nearest keypoint of a among those
// within 0.2 radians of its orientation, when close enough (squared distance
// at most 80000) and clearly nearer than the second nearest (ratio below 0.6).
std::vector<KeypointMatch> SiftNearestMatches(const SIFTObject &a, const SIFTObject &b);
// Above 41 matches, removes (in list order, keeping at least 41) those outside
// the neighbourhood of the strongest cell of a 8^4 Hough accumulator over the
// differences of position, scale and orientation.
void SiftHoughFilter(std::vector<KeypointMatch> &matches);
// Steps after the nearest neighbours: Hough filter, RANSAC (the list keeps its
// inliers), the final least-squares map and its plausibility. True with the
// map when at least 4 matches remain under a plausible similarity.
bool SiftVerifyMatches(std::vector<KeypointMatch> &matches, SiftAffineMap &map);
// A map that scales each axis by 0.1..10 and shears by at most 2.
bool SiftPlausibleSimilarity(const SiftAffineMap &map);
// The rounded positions of the matches that lie inside both regions (not on
// their outer pixels), each at least 2 pixels from every earlier pair in
// region A and in region B.
std::vector<SiftPointPair> SiftPointPairs(
    const std::vector<KeypointMatch> &matches, int widthA, int heightA, int widthB, int heightB);
