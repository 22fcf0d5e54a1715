#pragma once

#include "filmrowops.h"
#include "filmtypes.h"

#include <cstdint>
#include <vector>

// The image pyramid and the radial weight map shared by the multi-scale detail
// filter and the radial filters. Planes are single-channel, `pitch` values
// apart row to row. Level i + 1 of a pyramid is ((w + 1) >> 1) x ((h + 1) >> 1).

// Halves a plane of width x height (1-2-1 by 1-2-1 weights centred on the
// even pixels; at the borders the kernel keeps the neighbours that exist).
void FilmHalveImage(const uchar *src, int srcPitch, int width, int height, uchar *dst, int dstPitch);
// Doubles the next level back to width x height by interpolation.
void FilmExpandImage(uchar *dst, int dstPitch, int width, int height, const uchar *src, int srcPitch);
// detail = plane - expanded, tightly packed planes.
void FilmDifference(std::int16_t *detail, const uchar *plane, const uchar *expanded, int width, int height);
// plane = clamp(expanded + detail, 0..255), tightly packed planes.
void FilmAddDetail(uchar *plane, const uchar *expanded, const std::int16_t *detail, int width, int height);
// In-place 3 x 3 smoothing (1-2-1 by 1-2-1); border rows and columns keep
// their values.
void FilmSmooth16(std::int16_t *plane, int pitch, int width, int height);
void FilmSmooth8(uchar *plane, int pitch, int width, int height);
// How many times `size` can be halved while it stays at least `minimum`
// (at least 1), minus one; 0 when it cannot be halved at all.
int FilmLevelCount(int size, int minimum);

// The radial weight map: one weight in 1/256 per 16 x 16 block, from the
// block's top-left corner's distance r (0 at the centre, 1 at the corners):
// weight = trunc(256 (inner (1 - r) + outer r) + 0.5).
struct FilmRadialMap
{
    int across = 0;
    int down = 0;
    std::vector<int> weights;

    int at(int x, int y) const { return weights[std::size_t(y >> 4) * across + (x >> 4)]; }
};

// The distance of block corners from the centre, normalised by the half
// diagonal; fills `map` with weight(r). Returns false when memory runs out.
template <typename Weight> bool filmBuildRadialMap(FilmRadialMap &map, int width, int height, Weight weight);

// Multi-scale detail: smooths the detail of every pyramid level and blends the
// result over the source, more towards the edges. Writes the pixels of dst
// (same layout as src, not overlapping it); 1, or 0 when memory runs out (dst
// untouched).
int FilmMultiScaleDetail(
    const uchar *src, int width, int height, int stride, uchar *dst, int levels, int radiusPercent);
// The same, running the row steps `after` on each row of dst as soon as it is
// written: one pass instead of two when pointwise steps follow.
int filmMultiScaleDetail(const uchar *src, int width, int height, int stride, uchar *dst, int levels, int radiusPercent,
    const FilmRowOps &after);

#include <cmath>
#include <new>

template <typename Weight> bool filmBuildRadialMap(FilmRadialMap &map, int width, int height, Weight weight)
{
    const std::int64_t cx = (std::int64_t(width) + 1) >> 1;
    const std::int64_t cy = (std::int64_t(height) + 1) >> 1;
    const double r2 = double(cx * cx + cy * cy);
    map.across = (width + 31) >> 4;
    map.down = (height + 31) >> 4;
    try {
        map.weights.assign(std::size_t(map.across) * std::size_t(map.down), 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    for (int by = 0; by < map.down; ++by) {
        const double dy = double(std::int64_t(by) * 16 - cy);
        for (int bx = 0; bx < map.across; ++bx) {
            const double dx = double(std::int64_t(bx) * 16 - cx);
            const double r = r2 > 0 ? std::sqrt((dx * dx + dy * dy) / r2) : 0.0;
            map.weights[std::size_t(by) * map.across + bx] = weight(r);
        }
    }
    return true;
}
