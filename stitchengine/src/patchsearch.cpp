#include "patchsearch.h"

#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int minimumVariance = 64;
// Under the rotation model neighbouring photos agree closely once predicted
// from the coarse turn: a block differing by more than 24 per value is no match.
constexpr std::int64_t rotationLimit = 4608;
constexpr std::int64_t noBest = 268435455;

// Per-channel means (sum + 32) >> 6 of an 8 x 8 block of 24-bit pixels whose
// top-left pixel is at row[0..] of rows `stride` apart, and the sum of squares.
void blockStatistics(const std::uint8_t *origin, std::ptrdiff_t stride, int mean[3], std::int64_t &squares)
{
    int sum[3] = {};
    squares = 0;
    for (int r = 0; r < PanoPatchSide; ++r) {
        const std::uint8_t *p = origin + r * stride;
        for (int c = 0; c < PanoPatchSide * 3; c += 3)
            for (int k = 0; k < 3; ++k) {
                sum[k] += p[c + k];
                squares += p[c + k] * p[c + k];
            }
    }
    for (int k = 0; k < 3; ++k)
        mean[k] = (sum[k] + 32) >> 6;
}

// The sum of |p - mean - t| over an 8 x 8 block of 24-bit pixels whose
// top-left pixel is at origin, rows `stride` apart: t is the mean-free
// template, mean the block's per-channel means. Each row is one run of 24
// values, the means laid out along it, so the loop works on whole rows at
// once; the largest sum, 192 * 765, fits an int.
std::int64_t blockDistance(
    const std::uint8_t *origin, std::ptrdiff_t stride, const int mean[3], const int templ[PanoPatchBytes])
{
    constexpr int rowValues = PanoPatchSide * 3;
    int means[rowValues];
    for (int i = 0; i < rowValues; ++i)
        means[i] = mean[i % 3];
    int s = 0;
    for (int r = 0; r < PanoPatchSide; ++r) {
        const std::uint8_t *p = origin + r * stride;
        const int *t = templ + r * rowValues;
        for (int i = 0; i < rowValues; ++i)
            s += std::abs(p[i] - means[i] - t[i]);
    }
    return s;
}

} // namespace

bool CutPatch(const CImage &image, POINT centre, std::uint8_t patch[PanoPatchBytes])
{
    if (image.Width() < PanoPatchSide || image.Height() < PanoPatchSide || !image.bits)
        return false;
    const int x = std::clamp(centre.x, 4, image.Width() - 4);
    const int y = std::clamp(centre.y, 4, image.Height() - 4);
    for (int r = 0; r < PanoPatchSide; ++r)
        std::copy_n(image.Row(y - 4 + r) + 3 * (x - 4), PanoPatchSide * 3, patch + r * PanoPatchSide * 3);
    return true;
}

double PatchSearch(
    const CImage &A, const std::uint8_t patch[PanoPatchBytes], RECT window, POINT &point, bool rotationModel)
{
    window.left = std::max(window.left, 0);
    window.top = std::max(window.top, 0);
    window.right = std::min(window.right, A.Width() - 1);
    window.bottom = std::min(window.bottom, A.Height() - 1);
    if (window.right - window.left <= 7 || window.bottom - window.top <= 7)
        return 0.0;

    int patchMean[3];
    std::int64_t unused;
    blockStatistics(patch, PanoPatchSide * 3, patchMean, unused);
    int templ[PanoPatchBytes];
    std::int64_t templSquares = 0;
    for (int i = 0; i < PanoPatchBytes; ++i) {
        templ[i] = patch[i] - patchMean[i % 3];
        templSquares += templ[i] * templ[i];
    }
    const double patchVariance = double(templSquares) / PanoPatchBytes;
    if (patchVariance < minimumVariance)
        return -1.0;

    const int columns = window.right - window.left - 7;
    const int rows = window.bottom - window.top - 7;

    // Block sums from running sums over the window: per channel, and of the
    // squares of all three, each entry the sum above and left of it.
    const int spanX = window.right - window.left, spanY = window.bottom - window.top;
    const std::size_t pitch = std::size_t(spanX) + 1;
    std::vector<std::int64_t> sums(pitch * (std::size_t(spanY) + 1) * 4, 0);
    const auto at = [&](int x, int y) { return sums.data() + (std::size_t(y) * pitch + std::size_t(x)) * 4; };
    for (int y = 0; y < spanY; ++y) {
        const std::uint8_t *p = A.Row(window.top + y) + 3 * window.left;
        std::int64_t row[4] = {};
        for (int x = 0; x < spanX; ++x, p += 3) {
            for (int k = 0; k < 3; ++k) {
                row[k] += p[k];
                row[3] += p[k] * p[k];
            }
            const std::int64_t *up = at(x + 1, y);
            std::int64_t *here = at(x + 1, y + 1);
            for (int k = 0; k < 4; ++k)
                here[k] = up[k] + row[k];
        }
    }
    const auto blockSum = [&](int bx, int by, int k) {
        return at(bx + 8, by + 8)[k] - at(bx, by + 8)[k] - at(bx + 8, by)[k] + at(bx, by)[k];
    };

    std::vector<std::int64_t> score(std::size_t(columns) * std::size_t(rows));
    std::vector<std::int64_t> variance(score.size());
    std::int64_t best = noBest;
    for (int by = 0; by < rows; ++by) {
        for (int bx = 0; bx < columns; ++bx) {
            const std::uint8_t *origin = A.Row(window.top + by) + 3 * (window.left + bx);
            int mean[3];
            for (int k = 0; k < 3; ++k)
                mean[k] = int((blockSum(bx, by, k) + 32) >> 6);
            const std::int64_t squares = blockSum(bx, by, 3);
            const std::int64_t s = blockDistance(origin, A.stride, mean, templ);
            const std::size_t index = std::size_t(by) * std::size_t(columns) + std::size_t(bx);
            score[index] = s;
            variance[index] = (squares / 64 - (mean[0] * mean[0] + mean[1] * mean[1] + mean[2] * mean[2])) / 3;
            if (s != 0 && s < best)
                best = s;
        }
    }

    const std::int64_t threshold = std::int64_t(1.5 * double(best));
    const auto S = [&](int bx, int by) { return score[std::size_t(by) * std::size_t(columns) + std::size_t(bx)]; };
    // The city-block distance of the winner must stay below the block count.
    std::int64_t nearest = std::int64_t(columns) * rows;
    int winnerX = -1, winnerY = -1;
    for (int by = 0; by < rows; ++by) {
        for (int bx = 0; bx < columns; ++bx) {
            const std::int64_t s = S(bx, by);
            if (s >= threshold || variance[std::size_t(by) * std::size_t(columns) + std::size_t(bx)] < minimumVariance)
                continue;
            if ((bx > 0 && s >= S(bx - 1, by)) || (bx + 1 < columns && s >= S(bx + 1, by))
                || (by > 0 && s >= S(bx, by - 1)) || (by + 1 < rows && s >= S(bx, by + 1)))
                continue;
            const int cx = window.left + bx + 4, cy = window.top + by + 4;
            const std::int64_t d = std::abs(cx - point.x) + std::abs(cy - point.y);
            if (d < nearest) {
                nearest = d;
                winnerX = bx;
                winnerY = by;
            }
        }
    }
    if (winnerX < 0)
        return -1.0;
    if (rotationModel && S(winnerX, winnerY) > rotationLimit)
        return -1.0;
    point = POINT { window.left + winnerX + 4, window.top + winnerY + 4 };
    return std::sqrt(patchVariance);
}
