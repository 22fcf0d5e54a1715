#pragma once

// CRosenfeldCorner: corners as points where the iso-grey lines of a smoothed
// grey copy of the region bend sharply (the Kitchen-Rosenfeld measure).
//
// With the gradient (Ix, Iy) and the second derivatives Ixx, Iyy, Ixy, the
// curvature of the iso-grey line times the gradient magnitude is
//
//     (Iy² Ixx + Ix² Iyy - 2 Ix Iy Ixy) / (Ix² + Iy²),
//
// evaluated here on absolute values in integers, with 1 added below so flat
// areas score 0. Candidates are strict maxima among their four neighbours
// above a tenth of the strongest response; the strongest are then taken
// greedily, each at least `spacing` away from the ones already taken.

#include "cornerdetector.h"

#include <cstdint>
#include <vector>

class CImage;

// Inclusive column and row ranges of a picture, in stored rows.
struct CornerRegion
{
    std::int32_t x0 = 0;
    std::int32_t x1 = 0;
    std::int32_t y0 = 0;
    std::int32_t y1 = 0;
};

struct CornerCandidate
{
    std::int32_t x = 0; // relative to the region's x0
    std::int32_t y = 0; // relative to the region's y0
    std::int32_t strength = 0;
};

class CRosenfeldCorner final : public CCornerDetector
{
public:
    // The image must be a locked 24-bit image containing the region.
    // Callers pass spacing 4 and factor 1.
    CRosenfeldCorner(const CImage &image, CornerRegion region, int spacing, int factor);
    ~CRosenfeldCorner() = default;

    int DetectCorners(int maxCount, POINT *points) override;
    bool CornerMeasure() override;
    // The greedy choice of DetectCorners over the candidates already measured.
    int ChooseCorners(int maxCount, POINT *points);

    const CImage &image;
    CornerRegion region;
    // Minimum distance, along both axes, between two chosen corners.
    std::int32_t spacing;
    // Candidates need a response above factor tenths of the strongest.
    std::int32_t factor;
    // Strongest first; equal strengths in scan order.
    std::vector<CornerCandidate> corners;
};
