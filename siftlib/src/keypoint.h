#pragma once

// A keypoint of a SIFT region and a tentative match between keypoints of two
// regions.

#include <cstdint>
#include <vector>

struct Keypoint
{
    // Extremum in the pixel grid of octave o: column, row and level.
    std::int32_t o = 0;
    std::int32_t ix = 0;
    std::int32_t iy = 0;
    std::int32_t is = 0;
    // Refined position in pixels of the source region, refined level, scale
    // and orientation (radians, 0 to 2 pi).
    float x = 0.0f;
    float y = 0.0f;
    float s = 0.0f;
    float sigma = 0.0f;
    float orientation = 0.0f;
    // The 4 x 4 x 8 descriptor; empty on candidates.
    std::vector<std::uint8_t> itsOriFV;

    // Sum of squared differences of the two descriptors, which must have the
    // same length.
    std::int32_t DistanceSquared(const Keypoint *k) const;
};

// Keypoint a of region A is the nearest neighbour of keypoint b of region B.
struct KeypointMatch
{
    const Keypoint *a = nullptr;
    const Keypoint *b = nullptr;
    std::int32_t best = 0;
    std::int32_t second = 0;
};
