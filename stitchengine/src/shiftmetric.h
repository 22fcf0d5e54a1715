#pragma once

// How well one photo continues another: for every shift of the second photo
// against the first, the mean absolute difference of their overlap once the
// brightness offset of the two is removed. Plain functions over locked 24-bit
// pictures; the arrangement detection compares every ordered pair with them.

#include <cstdint>
#include <limits>
#include <vector>

class CImage;

// Where photo B's pixel (0, 0) lies in photo A, and the mean absolute
// difference of the overlap (x 16) after removing the brightness offset.
struct PanoShift
{
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    double cost = std::numeric_limits<double>::max();
};

// The shifts tried, ends exclusive.
struct PanoShiftRange
{
    int dxFrom = 0;
    int dxTo = 0;
    int dyFrom = 0;
    int dyTo = 0;
};

// A locked 24-bit picture and the sums of its bytes over every rectangle at
// the top-left corner, so the mean of any overlap costs four look-ups.
class PanoShiftImage
{
public:
    // image must stay locked while this is used.
    explicit PanoShiftImage(const CImage &image);

    // Sum of all channel bytes of columns x0..x1 - 1, rows y0..y1 - 1.
    std::int64_t Sum(int x0, int y0, int x1, int y1) const;

    const std::uint8_t *bits = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;

private:
    std::vector<std::int64_t> m_sums; // (width + 1) x (height + 1)
};

// The shift of b against a of least cost over the range; the first minimum
// in scan order (rows of shifts, then columns) wins.
PanoShift PanoBestShift(const PanoShiftImage &a, const PanoShiftImage &b, const PanoShiftRange &range);
// The shifts searched for a neighbour to the right of a width x height
// photo; narrow for a 360-degree row or a grid of more than 10 cells.
PanoShiftRange PanoRightShifts(int width, int height, bool narrow);
// The shifts searched for a neighbour below.
PanoShiftRange PanoDownShifts(int width, int height);
// The range moved along the seam (across it for a neighbour below) by half
// the difference of the two photos' sides, so that it is centred where their
// middles line up.
PanoShiftRange PanoCentredShifts(PanoShiftRange range, const PanoShiftImage &a, const PanoShiftImage &b, bool below);
