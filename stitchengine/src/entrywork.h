#pragma once

#include "wincompat.h"

#include <array>
#include <cstdint>
#include <vector>

// What a render leaves in an entry: the placement, the work files of the
// warped photo, its seams and, for a grid or a ring, the extra pieces, with
// the seam outlines. A render puts these aside as a whole and puts them back
// when it fails, so a new work file is added here and nowhere else.
struct PanoEntryWork
{
    RECT placement {};
    std::int32_t imageFile = -1;
    std::int32_t maskFile = -1;
    std::int32_t seamFile = -1;
    // Seam outline with the next photo: [0] values used including these two,
    // [1] the last row along the seam, then one across-coordinate per row from
    // that row downwards, 0xFFFF where the seam has no point. Empty = none.
    std::vector<std::uint16_t> seam;
    RECT downSeamRect {};
    std::int32_t downImageFileA = -1;
    std::int32_t downMaskFileA = -1;
    std::int32_t downImageFileB = -1;
    std::int32_t downMaskFileB = -1;
    std::int32_t downSeamFile = -1;
    std::vector<std::uint16_t> downSeam;
    RECT wrapRect {};
    std::int32_t wrapImageFile = -1;
    std::int32_t wrapMaskFile = -1;

    // The ten work-file numbers.
    std::array<std::int32_t *, 10> WorkFiles();
};
