#include "filmpyramid.h"

#include "filmparallel.h"

#include <algorithm>
#include <cstring>

namespace {

// Horizontal taps around centre column c: (c - 1, c, c + 1) with weights
// 1-2-1 inside, 1-1 where one neighbour is missing, the centre alone in a
// one-pixel-wide plane. Returns the sum and adds log2 of the weight to shift.
inline int tapSum(const uchar *row, int c, int width, int &shift)
{
    const bool left = c > 0, right = c + 1 < width;
    if (left && right) {
        shift += 2;
        return row[c - 1] + 2 * row[c] + row[c + 1];
    }
    if (right) {
        shift += 1;
        return row[c] + row[c + 1];
    }
    if (left) {
        shift += 1;
        return row[c - 1] + row[c];
    }
    return row[c];
}

// The in-place 3 x 3 smoothing, in row bands. A band reads the original of
// the row above its first row and of the row below its last, which its
// neighbours may already have overwritten, so those rows are saved first.
template<typename T>
void smoothPlane(T *plane, int pitch, int width, int height)
{
    if (!plane || width < 3 || height < 3)
        return;
    const int rows = height - 2; // the interior rows 1 .. height - 2
    const int bands = filmBandCount(rows, width);
    std::vector<T> saved;
    try {
        saved.resize(std::size_t(bands) * 2 * width);
    } catch (const std::bad_alloc &) {
        return;
    }
    for (int band = 0; band < bands; ++band) {
        const int first = filmBandFirstRow(rows, bands, band) + 1;
        const int end = filmBandFirstRow(rows, bands, band + 1) + 1;
        std::memcpy(&saved[std::size_t(2 * band) * width], plane + std::ptrdiff_t(first - 1) * pitch,
                    sizeof(T) * width);
        std::memcpy(&saved[std::size_t(2 * band + 1) * width], plane + std::ptrdiff_t(end) * pitch,
                    sizeof(T) * width);
    }
    filmRunBands(rows, bands, [&](int bandFirst, int bandEnd) {
        int band = 0;
        while (filmBandFirstRow(rows, bands, band) != bandFirst)
            ++band;
        const int first = bandFirst + 1, end = bandEnd + 1;
        const T *above = &saved[std::size_t(2 * band) * width];
        const T *below = &saved[std::size_t(2 * band + 1) * width];
        auto original = [&](int y) -> const T * {
            if (y == first - 1)
                return above;
            if (y == end)
                return below;
            return plane + std::ptrdiff_t(y) * pitch;
        };
        std::vector<int> buffer(std::size_t(width) * 3);
        int *prev = buffer.data(), *cur = prev + width, *next = cur + width;
        auto horizontal = [&](const T *row, int *out) {
            for (int x = 1; x < width - 1; ++x)
                out[x] = (row[x - 1] + 2 * row[x] + row[x + 1]) >> 2;
        };
        horizontal(original(first - 1), prev);
        horizontal(original(first), cur);
        for (int y = first; y < end; ++y) {
            horizontal(original(y + 1), next);
            T *out = plane + std::ptrdiff_t(y) * pitch;
            for (int x = 1; x < width - 1; ++x)
                out[x] = T((prev[x] + 2 * cur[x] + next[x]) >> 2);
            std::swap(prev, cur);
            std::swap(cur, next);
        }
    });
}

} // namespace

void FilmHalveImage(const uchar *src, int srcPitch, int width, int height, uchar *dst, int dstPitch)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    const int outWidth = (width + 1) >> 1, outHeight = (height + 1) >> 1;
    filmForRowBands(outHeight, std::int64_t(outWidth) * 4, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            const int c = 2 * y;
            const bool up = c > 0, down = c + 1 < height;
            const uchar *mid = src + std::ptrdiff_t(c) * srcPitch;
            const uchar *top = up ? mid - srcPitch : nullptr;
            const uchar *bottom = down ? mid + srcPitch : nullptr;
            uchar *out = dst + std::ptrdiff_t(y) * dstPitch;
            // Inside (both neighbours in both directions) the full kernel
            // without the border tests; the border pixels go the general way.
            int x = 0;
            if (up && down) {
                for (x = 1; 2 * x + 1 < width; ++x) {
                    const int c = 2 * x;
                    const int sum = top[c - 1] + 2 * top[c] + top[c + 1]
                        + 2 * (mid[c - 1] + 2 * mid[c] + mid[c + 1]) + bottom[c - 1] + 2 * bottom[c] + bottom[c + 1];
                    out[x] = uchar(sum >> 4);
                }
                for (int edge : {0, x}) {
                    if (edge >= outWidth)
                        continue;
                    int shift = 2, ignored = 0;
                    const int sum = tapSum(top, 2 * edge, width, ignored) + 2 * tapSum(mid, 2 * edge, width, shift)
                        + tapSum(bottom, 2 * edge, width, ignored);
                    out[edge] = uchar(sum >> shift);
                }
                continue;
            }
            for (x = 0; x < outWidth; ++x) {
                int shift = 0, ignored = 0;
                const int middle = tapSum(mid, 2 * x, width, shift);
                int sum = middle;
                if (up && down) {
                    sum = tapSum(top, 2 * x, width, ignored) + 2 * middle + tapSum(bottom, 2 * x, width, ignored);
                    shift += 2;
                } else if (up || down) {
                    sum = middle + tapSum(up ? top : bottom, 2 * x, width, ignored);
                    shift += 1;
                }
                out[x] = uchar(sum >> shift);
            }
        }
    });
}

void FilmExpandImage(uchar *dst, int dstPitch, int width, int height, const uchar *src, int srcPitch)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    const int srcWidth = (width + 1) >> 1, srcHeight = (height + 1) >> 1;
    filmForRowBands(srcHeight, std::int64_t(srcWidth) * 4, [=](int first, int end) {
        for (int sy = first; sy < end; ++sy) {
            const uchar *row = src + std::ptrdiff_t(sy) * srcPitch;
            const uchar *nextRow = sy + 1 < srcHeight ? row + srcPitch : row;
            const bool belowExists = sy + 1 < srcHeight;
            uchar *even = dst + std::ptrdiff_t(2 * sy) * dstPitch;
            uchar *odd = 2 * sy + 1 < height ? even + dstPitch : nullptr;
            for (int sx = 0; sx < srcWidth; ++sx) {
                // A neighbour beyond the last column or row is the pixel itself.
                const int s00 = row[sx];
                const bool rightExists = sx + 1 < srcWidth;
                const int s10 = rightExists ? row[sx + 1] : s00;
                const int s01 = belowExists ? nextRow[sx] : s00;
                const int s11 = rightExists && belowExists ? nextRow[sx + 1] : s00;
                const int x = 2 * sx;
                even[x] = uchar(s00);
                if (x + 1 < width)
                    even[x + 1] = uchar((s00 + s10) >> 1);
                if (odd) {
                    odd[x] = uchar((s00 + s01) >> 1);
                    if (x + 1 < width)
                        odd[x + 1] = uchar((s00 + s10 + s01 + s11) >> 2);
                }
            }
        }
    });
}

void FilmDifference(std::int16_t *detail, const uchar *plane, const uchar *expanded, int width, int height)
{
    if (!detail || !plane || !expanded || width <= 0 || height <= 0)
        return;
    filmForRowBands(height, width, [=](int first, int end) {
        for (std::size_t i = std::size_t(first) * width, n = std::size_t(end) * width; i < n; ++i)
            detail[i] = std::int16_t(plane[i] - expanded[i]);
    });
}

void FilmAddDetail(uchar *plane, const uchar *expanded, const std::int16_t *detail, int width, int height)
{
    if (!detail || !plane || !expanded || width <= 0 || height <= 0)
        return;
    filmForRowBands(height, width, [=](int first, int end) {
        for (std::size_t i = std::size_t(first) * width, n = std::size_t(end) * width; i < n; ++i)
            plane[i] = uchar(std::clamp(expanded[i] + detail[i], 0, 255));
    });
}

void FilmSmooth16(std::int16_t *plane, int pitch, int width, int height)
{
    smoothPlane(plane, pitch, width, height);
}

void FilmSmooth8(uchar *plane, int pitch, int width, int height)
{
    smoothPlane(plane, pitch, width, height);
}

int FilmLevelCount(int size, int minimum)
{
    const int floor = std::max(minimum, 1);
    int halvings = 0;
    for (int s = size; s >= floor; s >>= 1)
        ++halvings;
    return std::max(halvings - 1, 0);
}

int FilmMultiScaleDetail(const uchar *src, int width, int height, int stride, uchar *dst, int levels,
                         int radiusPercent)
{
    if (!filmBgrUsable(src, width, height, stride) || !dst)
        return 0;
    if (levels <= 0) {
        std::memcpy(dst, src, std::size_t(height) * std::size_t(stride));
        return 1;
    }

    // Depth: levels - 1, at most 7, and no deeper than one halving past the
    // first level narrower or lower than 4 pixels.
    int depth = levels <= 8 ? levels - 1 : 7;
    std::vector<int> widths{width}, heights{height};
    for (int i = 0; i < depth; ++i) {
        if (widths[i] < 4 || heights[i] < 4)
            depth = i + 1;
        widths.push_back((widths[i] + 1) >> 1);
        heights.push_back((heights[i] + 1) >> 1);
    }

    const double p = radiusPercent;
    FilmRadialMap map;
    const bool mapped = filmBuildRadialMap(map, width, height, [p](double r) {
        const double w = std::trunc(256.0 * ((1.0 - r) * (p * 0.2 + (100.0 - p) * 0.9) * 0.01 + r * 0.9) + 0.5);
        return int(std::clamp(w, 0.0, 256.0)); // a blend outside 0..1 would wrap bytes
    });
    if (!mapped)
        return 0;

    // One set of level buffers serves the three channels in turn.
    std::vector<std::vector<uchar>> planes(std::size_t(depth) + 1);
    std::vector<std::vector<uchar>> expanded(static_cast<std::size_t>(depth));
    std::vector<std::vector<std::int16_t>> details(static_cast<std::size_t>(depth));
    try {
        for (int i = 0; i <= depth; ++i) {
            const std::size_t size = std::size_t(widths[i]) * std::size_t(heights[i]);
            planes[i].resize(size);
            if (i < depth) {
                expanded[i].resize(size);
                details[i].resize(size);
            }
        }
    } catch (const std::bad_alloc &) {
        return 0;
    }

    for (int channel = 0; channel < 3; ++channel) {
        uchar *level0 = planes[0].data();
        filmForRowBands(height, width, [=](int first, int end) {
            for (int y = first; y < end; ++y) {
                const uchar *p = src + std::ptrdiff_t(y) * stride + channel;
                uchar *out = level0 + std::size_t(y) * width;
                for (int x = 0; x < width; ++x)
                    out[x] = p[3 * x];
            }
        });
        for (int i = 0; i < depth; ++i) {
            const int w = widths[i], h = heights[i];
            FilmHalveImage(planes[i].data(), w, w, h, planes[i + 1].data(), widths[i + 1]);
            FilmExpandImage(expanded[i].data(), w, w, h, planes[i + 1].data(), widths[i + 1]);
            FilmDifference(details[i].data(), planes[i].data(), expanded[i].data(), w, h);
            FilmSmooth16(details[i].data(), w, w, h);
        }
        for (int j = depth - 1; j >= 0; --j) {
            FilmAddDetail(planes[j].data(), expanded[j].data(), details[j].data(), widths[j], heights[j]);
            if (j > 0)
                FilmExpandImage(expanded[j - 1].data(), widths[j - 1], widths[j - 1], heights[j - 1],
                                planes[j].data(), widths[j]);
        }
        filmForRowBands(height, width, [=](int first, int end) {
            for (int y = first; y < end; ++y) {
                uchar *p = dst + std::ptrdiff_t(y) * stride + channel;
                const uchar *in = level0 + std::size_t(y) * width;
                for (int x = 0; x < width; ++x)
                    p[3 * x] = in[x];
            }
        });
    }

    // The smoothed picture shows more towards the edges.
    filmForRowBands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uchar *s = src + std::ptrdiff_t(y) * stride;
            uchar *d = dst + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x) {
                const int w = map.at(x, y);
                for (int c = 0; c < 3; ++c)
                    d[3 * x + c] = uchar((w * d[3 * x + c] + (256 - w) * s[3 * x + c]) >> 8);
            }
        }
    });
    return 1;
}
