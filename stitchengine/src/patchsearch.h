#pragma once

// Where an 8 x 8 patch of one photo lies in a window of its neighbour.
//
// Every 8 x 8 block of the window is compared with the patch by the sum of
// absolute differences of their mean-removed values (so a change of
// brightness does not matter). The block chosen is not simply the best one:
// among the blocks that score within half again of the best non-zero score,
// carry texture of their own, and are strict local minima of the score, it is
// the one nearest the predicted point, so a repeated texture does not pull a
// match away from where the pair's geometry puts it.

#include "wincompat.h"

#include <cstdint>

class CImage;

constexpr int PanoPatchSide = 8;
constexpr int PanoPatchBytes = PanoPatchSide * PanoPatchSide * 3;

// Copies the 8 x 8 patch of a locked 24-bit image around (x, y): columns
// x - 4 .. x + 3 and rows y - 4 .. y + 3, blue, green, red, row y - 4 first.
// The centre is first moved in to 4 .. width - 4 and 4 .. height - 4 so the
// patch stays inside; false for an image smaller than the patch.
bool CutPatch(const CImage &image, POINT centre, std::uint8_t patch[PanoPatchBytes]);

// Searches the blocks whose top-left corner (x, y) has left <= x <= right - 8
// and top <= y <= bottom - 8 of the locked 24-bit image A; window must lie
// inside A. Returns the patch's standard deviation (at least 8) and moves
// point to the centre (x + 4, y + 4) of the block found; -1 for a patch
// without texture (variance below 64) or when no block qualifies (with the
// rotation model also when the best block's difference exceeds 4608); 0,
// point untouched, when the window is too small to hold a block.
double PatchSearch(
    const CImage &A, const std::uint8_t patch[PanoPatchBytes], RECT window, POINT &point, bool rotationModel);
