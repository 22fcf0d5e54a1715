/*
 * Finds the shift at which one 24-bit photo best continues another. Each picture first gets a
 * table of running byte sums, from which the mean brightness of an overlap is read without
 * visiting its pixels. The range functions choose the shifts to try, and the search scores them on
 * the pixels themselves, dropping a shift as soon as it cannot beat the best so far.
 */
#include "shiftmetric.h"

#include "image.h"

#include <algorithm>
#include <cstdlib>

PanoShiftImage::PanoShiftImage(const CImage &image)
    : bits(image.bits)
    , stride(image.stride)
    , width(image.Width())
    , height(image.Height())
{
    const std::size_t w1 = std::size_t(width) + 1;
    // Row 0 and column 0 stay zero, so rectangles touching the top or left edge need no special
    // case in Sum.
    m_sums.assign(w1 * (std::size_t(height) + 1), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t *p = bits + std::ptrdiff_t(y) * stride;
        std::int64_t rowSum = 0;
        const std::int64_t *above = m_sums.data() + std::size_t(y) * w1;
        std::int64_t *out = m_sums.data() + (std::size_t(y) + 1) * w1;
        for (int x = 0; x < width; ++x, p += 3) {
            rowSum += p[0] + p[1] + p[2];
            out[x + 1] = above[x + 1] + rowSum;
        }
    }
}

std::int64_t PanoShiftImage::Sum(int x0, int y0, int x1, int y1) const
{
    const std::size_t w1 = std::size_t(width) + 1;
    const std::int64_t *top = m_sums.data() + std::size_t(y0) * w1;
    const std::int64_t *bottom = m_sums.data() + std::size_t(y1) * w1;
    // The corner above and left of the rectangle is subtracted twice, so it is added back once.
    return bottom[x1] - bottom[x0] - top[x1] + top[x0];
}

PanoShift PanoBestShift(const PanoShiftImage &a, const PanoShiftImage &b, const PanoShiftRange &range)
{
    PanoShift best;
    for (int dy = range.dyFrom; dy < range.dyTo; ++dy) {
        for (int dx = range.dxFrom; dx < range.dxTo; ++dx) {
            // B's pixel (0, 0) at A's (dx, dy): the overlap in A's pixels.
            const int x0 = std::max(0, dx), x1 = std::min(a.width, dx + b.width);
            const int y0 = std::max(0, dy), y1 = std::min(a.height, dy + b.height);
            // An overlap needs at least 3 pixels each way. When no shift qualifies, the default
            // result with the largest double as cost is returned.
            if (x1 - x0 <= 2 || y1 - y0 <= 2)
                continue;
            const std::int64_t pixels = std::int64_t(x1 - x0) * (y1 - y0);
            const std::int64_t meanA = a.Sum(x0, y0, x1, y1) / (3 * pixels);
            const std::int64_t meanB = b.Sum(x0 - dx, y0 - dy, x1 - dx, y1 - dy) / (3 * pixels);
            // With whole means of 100 in A and 110 in B the offset is 10, so a byte of 100 in A
            // matches 110 in B.
            const int offset = int(meanB - meanA);
            const int bytes = 3 * (x1 - x0);
            std::int64_t sum = 0;
            double cost = 0.0;
            bool abandoned = false;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t *pa = a.bits + std::ptrdiff_t(y) * a.stride + 3 * x0;
                const std::uint8_t *pb = b.bits + std::ptrdiff_t(y - dy) * b.stride + 3 * (x0 - dx);
                int row = 0;
                for (int i = 0; i < bytes; ++i)
                    row += std::abs(int(pa[i]) + offset - int(pb[i]));
                sum += row;
                cost = 16.0 * double(sum) / double(pixels);
                // The divisor is the full overlap, so the partial cost can only grow and stopping
                // early is exact. Equal costs stop too, which keeps the earlier shift.
                if (cost >= best.cost) {
                    abandoned = true;
                    break;
                }
            }
            if (!abandoned)
                best = PanoShift { dx, dy, cost };
        }
    }
    return best;
}

PanoShiftRange PanoRightShifts(int width, int height, bool narrow)
{
    PanoShiftRange range;
    range.dyFrom = -(height / 10);
    range.dyTo = height / 10;
    if (narrow) {
        range.dxTo = std::max(3 * width / 4, width - 12);
        // Heights of 40 to 49 already give 4; smaller ones would shrink the range, to nothing
        // below 10.
        if (height <= 49) {
            range.dyFrom = -4;
            range.dyTo = 4;
        }
    } else {
        range.dxTo = std::max(7 * width / 8, width - 8);
        if (height <= 69) {
            range.dyFrom = -6;
            range.dyTo = 6;
        }
    }
    return range;
}

PanoShiftRange PanoCentredShifts(PanoShiftRange range, const PanoShiftImage &a, const PanoShiftImage &b, bool below)
{
    // Along the seam the shifts are centred where the middles of photos of
    // different sizes (a portrait frame beside a landscape one) line up.
    if (below) {
        const int d = (a.width - b.width) / 2;
        range.dxFrom += d;
        range.dxTo += d;
    } else {
        // Heights of 100 and 60 give 20, which puts B's row 30 on A's row 50.
        const int d = (a.height - b.height) / 2;
        range.dyFrom += d;
        range.dyTo += d;
    }
    return range;
}

PanoShiftRange PanoDownShifts(int width, int height)
{
    const int reach = width >= 70 ? width / 10 : 6;
    return PanoShiftRange { -reach, reach, 0, std::max(5 * height / 6, height - 8) };
}
