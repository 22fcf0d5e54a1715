#include "filmpyramid.h"

#include "filmparallel.h"
#include "filmvector.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>

namespace {

// ---- Row kernels, shared by the pyramid helpers and the detail filter ----

// One output row of a halving. Output x is centred on column 2x; column(i)
// gives the vertical 1-2-1 (or border) sum of column i. Across, the taps are
// 1-2-1 inside and the columns that exist at the borders; `shift` is log2 of
// the vertical weight. By distributivity the two 1-D sums give the 3 x 3 sum
// exactly.
template <typename Column> FILM_VECTOR_CLONES void halveRow(Column column, int width, int shift, uchar *out)
{
    const int outWidth = (width + 1) >> 1;
    out[0] = width > 1 ? uchar((column(0) + column(1)) >> (shift + 1)) : uchar(column(0) >> shift);
    int x = 1;
    for (; 2 * x + 1 < width; ++x)
        out[x] = uchar((column(2 * x - 1) + 2 * column(2 * x) + column(2 * x + 1)) >> (shift + 2));
    if (x < outWidth) // odd width: the last centre has no right neighbour
        out[x] = uchar((column(2 * x - 1) + column(2 * x)) >> (shift + 1));
}

// Calls taps(column, shift) with the vertical taps of output row y of the
// halving of a picture `height` rows high whose rows are `pitch` apart:
// source rows 2y - 1, 2y and 2y + 1 weighted 1-2-1, the two that exist 1-1 at
// the top and bottom, the centre alone in a one-row picture. column(i) sums
// byte i of the rows.
template <typename Taps> void verticalTaps(const uchar *src, std::ptrdiff_t pitch, int height, int y, Taps taps)
{
    const int c = 2 * y;
    const uchar *mid = src + c * pitch;
    const uchar *top = c > 0 ? mid - pitch : nullptr;
    const uchar *bottom = c + 1 < height ? mid + pitch : nullptr;
    if (top && bottom) {
        taps([=](std::ptrdiff_t i) { return top[i] + 2 * mid[i] + bottom[i]; }, 2);
    } else if (top || bottom) {
        const uchar *other = top ? top : bottom;
        taps([=](std::ptrdiff_t i) { return mid[i] + other[i]; }, 1);
    } else {
        taps([=](std::ptrdiff_t i) { return int(mid[i]); }, 0);
    }
}

// Output row y of the halving of a plane of width x height.
void halvePlaneRow(const uchar *src, std::ptrdiff_t pitch, int width, int height, int y, uchar *out)
{
    verticalTaps(src, pitch, height, y, [&](auto column, int shift) { halveRow(column, width, shift, out); });
}

// The vertical sums of the pixels of a BGR row, split into channels.
template <typename Column>
FILM_VECTOR_CLONES void splitColumns(Column column, int width, std::uint16_t *__restrict blue,
    std::uint16_t *__restrict green, std::uint16_t *__restrict red)
{
    for (int x = 0; x < width; ++x) {
        blue[x] = std::uint16_t(column(3 * x));
        green[x] = std::uint16_t(column(3 * x + 1));
        red[x] = std::uint16_t(column(3 * x + 2));
    }
}

// Output row y of the halving of the three channels of a BGR picture:
// summed down in contiguous loads and split into channels in one go, then
// each channel halved across like a plane. `sums` holds 3 x width values.
void halveChannelsRow(
    const uchar *src, std::ptrdiff_t stride, int width, int height, int y, uchar *const out[3], std::uint16_t *sums)
{
    std::uint16_t *channel[3] = { sums, sums + width, sums + 2 * std::size_t(width) };
    int shift = 0;
    verticalTaps(src, stride, height, y, [&](auto column, int s) {
        splitColumns(column, width, channel[0], channel[1], channel[2]);
        shift = s;
    });
    for (int c = 0; c < 3; ++c) {
        const std::uint16_t *sum = channel[c];
        halveRow([=](std::ptrdiff_t i) { return int(sum[i]); }, width, shift, out[c]);
    }
}

// One output row of the doubling to `width` columns: row 2sy from source row
// `row` alone, row 2sy + 1 (`odd`) from `row` and `below`. Beyond the last
// source column and row (below null) the missing neighbour is the pixel
// itself: s10 = s00 past the last column, s01 = s00 past the last row, and
// s11 = s00 whenever either is missing.
FILM_VECTOR_CLONES
void expandRow(const uchar *row, const uchar *below, bool odd, int width, uchar *out)
{
    const int last = ((width + 1) >> 1) - 1;
    const bool lastPair = 2 * last + 1 < width;
    if (!odd) {
        for (int sx = 0; sx < last; ++sx) {
            out[2 * sx] = row[sx];
            out[2 * sx + 1] = uchar((row[sx] + row[sx + 1]) >> 1);
        }
        out[2 * last] = row[last];
        if (lastPair)
            out[2 * last + 1] = row[last];
    } else if (below) {
        for (int sx = 0; sx < last; ++sx) {
            const int left = row[sx] + below[sx], right = row[sx + 1] + below[sx + 1];
            out[2 * sx] = uchar(left >> 1);
            out[2 * sx + 1] = uchar((left + right) >> 2);
        }
        out[2 * last] = uchar((row[last] + below[last]) >> 1);
        if (lastPair)
            out[2 * last + 1] = uchar((3 * row[last] + below[last]) >> 2);
    } else {
        for (int sx = 0; sx < last; ++sx) {
            out[2 * sx] = row[sx];
            out[2 * sx + 1] = uchar((3 * row[sx] + row[sx + 1]) >> 2);
        }
        out[2 * last] = row[last];
        if (lastPair)
            out[2 * last + 1] = row[last];
    }
}

// Output row y of the doubling of a plane (rows `pitch` apart) back to a
// plane of width x height.
void expandRowAt(const uchar *src, std::ptrdiff_t pitch, int width, int height, int y, uchar *out)
{
    const int srcHeight = (height + 1) >> 1;
    const int sy = y >> 1;
    const uchar *row = src + sy * pitch;
    expandRow(row, sy + 1 < srcHeight ? row + pitch : nullptr, y & 1, width, out);
}

// Horizontal 1-2-1 of columns 1 .. width - 2, >> 2. For 8-bit and 16-bit
// input the result fits 16 bits.
template <typename T> FILM_VECTOR_CLONES void smoothAcross(const T *in, int width, std::int16_t *out)
{
    for (int x = 1; x < width - 1; ++x)
        out[x] = std::int16_t((in[x - 1] + 2 * in[x] + in[x + 1]) >> 2);
}

inline int smoothDown(const std::int16_t *prev, const std::int16_t *cur, const std::int16_t *next, int x)
{
    return (prev[x] + 2 * cur[x] + next[x]) >> 2;
}

inline uchar clampByte(int v)
{
    return uchar(std::clamp(v, 0, 255));
}

// The in-place 3 x 3 smoothing, in row bands. A band reads the original of
// the row above its first row and of the row below its last, which its
// neighbours may already have overwritten, so those rows are saved first.
template <typename T> void smoothPlane(T *plane, int pitch, int width, int height)
{
    if (!plane || width < 3 || height < 3)
        return;
    const int rows = height - 2; // the interior rows 1 .. height - 2
    const int bands = filmBandCount(rows, width);
    // Per band: the two saved rows and three rows smoothed across.
    std::vector<T> saved;
    std::vector<std::int16_t> across;
    try {
        saved.resize(std::size_t(bands) * 2 * width);
        across.resize(std::size_t(bands) * 3 * width);
    } catch (const std::bad_alloc &) {
        return;
    }
    for (int band = 0; band < bands; ++band) {
        const int first = filmBandFirstRow(rows, bands, band) + 1;
        const int end = filmBandFirstRow(rows, bands, band + 1) + 1;
        std::memcpy(
            &saved[std::size_t(2 * band) * width], plane + std::ptrdiff_t(first - 1) * pitch, sizeof(T) * width);
        std::memcpy(&saved[std::size_t(2 * band + 1) * width], plane + std::ptrdiff_t(end) * pitch, sizeof(T) * width);
    }
    filmRunIndexedBands(rows, bands, [&](int band, int bandFirst, int bandEnd) {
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
        std::int16_t *prev = &across[std::size_t(3 * band) * width], *cur = prev + width, *next = cur + width;
        smoothAcross(original(first - 1), width, prev);
        smoothAcross(original(first), width, cur);
        for (int y = first; y < end; ++y) {
            smoothAcross(original(y + 1), width, next);
            T *out = plane + std::ptrdiff_t(y) * pitch;
            for (int x = 1; x < width - 1; ++x)
                out[x] = T(smoothDown(prev, cur, next, x));
            std::swap(prev, cur);
            std::swap(cur, next);
        }
    });
}

// ---- The multi-scale detail filter ----

// A row of detail: a plane's row (samples Step bytes apart) minus the
// expanded row of the level above.
template <int Step>
FILM_VECTOR_CLONES void differenceRow(const uchar *plane, const uchar *expanded, int width, std::int16_t *detail)
{
    for (int x = 0; x < width; ++x)
        detail[x] = std::int16_t(plane[Step * x] - expanded[x]);
}

// A rebuilt row: clamp(expanded + smoothed detail). `prev`, `cur` and `next`
// are the detail rows around it smoothed across; null for a row the smoothing
// leaves alone, which takes its raw detail. Border columns keep their raw
// detail too.
FILM_VECTOR_CLONES
void rebuildRow(const uchar *expanded, const std::int16_t *raw, const std::int16_t *prev, const std::int16_t *cur,
    const std::int16_t *next, int width, uchar *out)
{
    if (!cur) {
        for (int x = 0; x < width; ++x)
            out[x] = clampByte(expanded[x] + raw[x]);
        return;
    }
    out[0] = clampByte(expanded[0] + raw[0]);
    for (int x = 1; x < width - 1; ++x)
        out[x] = clampByte(expanded[x] + smoothDown(prev, cur, next, x));
    out[width - 1] = clampByte(expanded[width - 1] + raw[width - 1]);
}

// A row of the picture: the three rebuilt channels blended over its pixels,
// weight / 256 of the rebuilt value, the weight set per 16-pixel block.
FILM_VECTOR_CLONES
void blendRow(const uchar *__restrict blue, const uchar *__restrict green, const uchar *__restrict red,
    const uchar *__restrict src, const int *blockWeights, int width, uchar *__restrict dst)
{
    for (int block = 0; 16 * block < width; ++block) {
        const int weight = blockWeights[block], rest = 256 - weight;
        const int x0 = 16 * block, count = std::min(16, width - x0);
        const uchar *b = blue + x0, *g = green + x0, *r = red + x0, *s = src + 3 * x0;
        uchar *d = dst + 3 * x0;
        for (int x = 0; x < count; ++x) {
            d[3 * x] = uchar((weight * b[x] + rest * s[3 * x]) >> 8);
            d[3 * x + 1] = uchar((weight * g[x] + rest * s[3 * x + 1]) >> 8);
            d[3 * x + 2] = uchar((weight * r[x] + rest * s[3 * x + 2]) >> 8);
        }
    }
}

// One channel plane of a pyramid level: rows `pitch` bytes apart, samples
// Step bytes apart (3 for a channel of the BGR picture itself).
struct PlaneRef
{
    const uchar *data;
    std::ptrdiff_t pitch;
    int step;

    const uchar *row(int y) const { return data + y * pitch; }
};

// The rebuilt rows of one channel at one level, in order:
//   rebuilt = clamp(expand(rebuilt next level) + smooth(plane - expand(next level)), 0, 255).
// The detail (plane - expanded next level) is never stored as a plane: its
// rows are computed from the two original levels when the 3 x 3 smoothing
// reaches them, three at a time in a ring, so every level is one pass over
// the levels it reads. Rows must be asked for in increasing order.
class DetailRows
{
public:
    // Six 16-bit rows and one byte row; the byte rounded up to two keeps
    // the 16-bit rows of buffers laid side by side aligned.
    static constexpr std::size_t BytesPerColumn = 6 * sizeof(std::int16_t) + 2;

    // `next` is the original plane one level up; `buffer` holds
    // BytesPerColumn x width bytes.
    DetailRows(PlaneRef plane, int width, int height, const uchar *next, int nextPitch, uchar *buffer)
        : m_plane(plane)
        , m_width(width)
        , m_height(height)
        , m_next(next)
        , m_nextPitch(nextPitch)
        , m_smooth(width >= 3 && height >= 3)
        , m_raw(reinterpret_cast<std::int16_t *>(buffer))
        , m_across(m_raw + 3 * std::size_t(width))
        , m_expanded(buffer + 6 * sizeof(std::int16_t) * std::size_t(width))
    {
    }

    // Row y of the rebuilt plane from row y of the expanded rebuilt level above.
    void rebuild(int y, const uchar *expandedRebuilt, uchar *out)
    {
        if (m_computed < y - 2)
            m_computed = y - 2; // a band starts here: its first rows are computed below
        while (m_computed < std::min(y + 1, m_height - 1))
            compute(++m_computed);
        if (!m_smooth || y == 0 || y == m_height - 1)
            rebuildRow(expandedRebuilt, slot(m_raw, y), nullptr, nullptr, nullptr, m_width, out);
        else
            rebuildRow(expandedRebuilt, slot(m_raw, y), slot(m_across, y - 1), slot(m_across, y), slot(m_across, y + 1),
                m_width, out);
    }

private:
    std::int16_t *slot(std::int16_t *ring, int y) const { return ring + std::size_t(y % 3) * m_width; }

    void compute(int y)
    {
        if (y < 0)
            return;
        expandRowAt(m_next, m_nextPitch, m_width, m_height, y, m_expanded);
        std::int16_t *raw = slot(m_raw, y);
        if (m_plane.step == 3)
            differenceRow<3>(m_plane.row(y), m_expanded, m_width, raw);
        else
            differenceRow<1>(m_plane.row(y), m_expanded, m_width, raw);
        if (m_smooth)
            smoothAcross(raw, m_width, slot(m_across, y));
    }

    PlaneRef m_plane;
    int m_width, m_height;
    const uchar *m_next;
    int m_nextPitch;
    bool m_smooth;
    int m_computed = -3;
    std::int16_t *m_raw; // three rows of raw detail
    std::int16_t *m_across; // the same three rows smoothed across
    uchar *m_expanded; // one row of the expanded next level
};

// The planes of one pyramid, three channels a level.
struct Pyramid
{
    int depth = 0;
    std::vector<int> widths, heights;
    // original[i][c] and rebuilt[i][c] for levels 1 .. depth (rebuilt[depth]
    // is the original top level and is not stored), all in one block. The
    // block is not cleared: every plane is written in full before it is read,
    // and its pages are first touched by the threads that write them.
    std::vector<std::array<uchar *, 3>> original, rebuilt;
    std::unique_ptr<uchar[]> block;

    const uchar *rebuiltPlane(int level, int channel) const
    {
        return level == depth ? original[level][channel] : rebuilt[level][channel];
    }
};

// Depth: levels - 1, at most 7, and no deeper than one halving past the
// first level narrower or lower than 4 pixels.
bool allocatePyramid(Pyramid &pyramid, int width, int height, int levels)
{
    int depth = levels <= 8 ? levels - 1 : 7;
    pyramid.widths = { width };
    pyramid.heights = { height };
    for (int i = 0; i < depth; ++i) {
        if (pyramid.widths[i] < 4 || pyramid.heights[i] < 4)
            depth = i + 1;
        pyramid.widths.push_back((pyramid.widths[i] + 1) >> 1);
        pyramid.heights.push_back((pyramid.heights[i] + 1) >> 1);
    }
    pyramid.depth = depth;
    auto planeSize = [&](int i) { return std::size_t(pyramid.widths[i]) * std::size_t(pyramid.heights[i]); };
    std::size_t total = 0;
    for (int i = 1; i <= depth; ++i)
        total += (i < depth ? 6 : 3) * planeSize(i);
    pyramid.block.reset(new (std::nothrow) uchar[std::max<std::size_t>(total, 1)]);
    if (!pyramid.block)
        return false;
    pyramid.original.assign(std::size_t(depth) + 1, {});
    pyramid.rebuilt.assign(std::size_t(depth) + 1, {});
    uchar *next = pyramid.block.get();
    for (int i = 1; i <= depth; ++i)
        for (int c = 0; c < 3; ++c) {
            pyramid.original[i][c] = next;
            next += planeSize(i);
            if (i < depth) {
                pyramid.rebuilt[i][c] = next;
                next += planeSize(i);
            }
        }
    return true;
}

// Per-band scratch of the rebuilding passes, for the three channels: their
// detail rows, one expanded row and three rebuilt rows.
struct BandScratch
{
    int bands = 0;
    std::size_t columns = 0;
    std::vector<uchar> bytes;

    bool allocate(int count, int width)
    {
        bands = count;
        columns = std::size_t(width);
        try {
            bytes.resize(std::size_t(bands) * perBand());
        } catch (const std::bad_alloc &) {
            return false;
        }
        return true;
    }
    std::size_t perBand() const { return columns * (3 * DetailRows::BytesPerColumn + 4); }
    uchar *detail(int band, int channel) { return band0(band) + channel * DetailRows::BytesPerColumn * columns; }
    uchar *expanded(int band) { return band0(band) + 3 * DetailRows::BytesPerColumn * columns; }
    uchar *rebuilt(int band, int channel) { return expanded(band) + (1 + channel) * columns; }

private:
    uchar *band0(int band) { return bytes.data() + std::size_t(band) * perBand(); }
};

// The originals of levels 1 .. depth: the picture's channels halved, then
// each level halved again.
void buildPyramid(Pyramid &p, const uchar *src, int stride, BandScratch &scratch)
{
    const int bands = std::min(filmBandCount(p.heights[1], std::int64_t(p.widths[1]) * 12), scratch.bands);
    filmRunIndexedBands(p.heights[1], bands, [&](int band, int first, int end) {
        // The band's detail rows are not in use yet: they hold the sums.
        std::uint16_t *sums = reinterpret_cast<std::uint16_t *>(scratch.detail(band, 0));
        for (int y = first; y < end; ++y) {
            uchar *const out[3] = { p.original[1][0] + std::size_t(y) * p.widths[1],
                p.original[1][1] + std::size_t(y) * p.widths[1], p.original[1][2] + std::size_t(y) * p.widths[1] };
            halveChannelsRow(src, stride, p.widths[0], p.heights[0], y, out, sums);
        }
    });
    for (int i = 1; i < p.depth; ++i) {
        const int w = p.widths[i], h = p.heights[i];
        filmForRowBands(p.heights[i + 1], std::int64_t(p.widths[i + 1]) * 12, [&](int first, int end) {
            for (int y = first; y < end; ++y)
                for (int c = 0; c < 3; ++c)
                    halvePlaneRow(
                        p.original[i][c], w, w, h, y, p.original[i + 1][c] + std::size_t(y) * p.widths[i + 1]);
        });
    }
}

// Rebuilds level j (1 .. depth - 1) of every channel from the level above.
void rebuildLevel(Pyramid &p, int j, BandScratch &scratch)
{
    const int w = p.widths[j], h = p.heights[j];
    const int bands = std::min(filmBandCount(h, std::int64_t(w) * 3), scratch.bands);
    filmRunIndexedBands(h, bands, [&](int band, int first, int end) {
        for (int c = 0; c < 3; ++c) {
            const PlaneRef plane { p.original[j][c], w, 1 };
            DetailRows rows(plane, w, h, p.original[j + 1][c], p.widths[j + 1], scratch.detail(band, c));
            uchar *expanded = scratch.expanded(band);
            for (int y = first; y < end; ++y) {
                expandRowAt(p.rebuiltPlane(j + 1, c), p.widths[j + 1], w, h, y, expanded);
                rows.rebuild(y, expanded, p.rebuilt[j][c] + std::size_t(y) * w);
            }
        }
    });
}

// Level 0: the rebuilt channels blended over the picture by the radial
// weights, straight into dst, then the row steps that follow.
void rebuildPicture(const Pyramid &p, const uchar *src, int stride, uchar *dst, const FilmRadialMap &map,
    BandScratch &scratch, const FilmRowOps &after)
{
    const int w = p.widths[0], h = p.heights[0];
    const int bands = std::min(filmBandCount(h, w), scratch.bands);
    filmRunIndexedBands(h, bands, [&](int band, int first, int end) {
        DetailRows rows[3] = {
            { PlaneRef { src, stride, 3 }, w, h, p.original[1][0], p.widths[1], scratch.detail(band, 0) },
            { PlaneRef { src + 1, stride, 3 }, w, h, p.original[1][1], p.widths[1], scratch.detail(band, 1) },
            { PlaneRef { src + 2, stride, 3 }, w, h, p.original[1][2], p.widths[1], scratch.detail(band, 2) },
        };
        uchar *expanded = scratch.expanded(band);
        const uchar *rebuilt[3] = { scratch.rebuilt(band, 0), scratch.rebuilt(band, 1), scratch.rebuilt(band, 2) };
        for (int y = first; y < end; ++y) {
            for (int c = 0; c < 3; ++c) {
                expandRowAt(p.rebuiltPlane(1, c), p.widths[1], w, h, y, expanded);
                rows[c].rebuild(y, expanded, scratch.rebuilt(band, c));
            }
            // The smoothed picture shows more towards the edges.
            uchar *d = dst + std::ptrdiff_t(y) * stride;
            blendRow(rebuilt[0], rebuilt[1], rebuilt[2], src + std::ptrdiff_t(y) * stride,
                &map.weights[std::size_t(y >> 4) * map.across], w, d);
            after.apply(d, w, y);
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
        for (int y = first; y < end; ++y)
            halvePlaneRow(src, srcPitch, width, height, y, dst + std::ptrdiff_t(y) * dstPitch);
    });
}

void FilmExpandImage(uchar *dst, int dstPitch, int width, int height, const uchar *src, int srcPitch)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    filmForRowBands(height, width, [=](int first, int end) {
        for (int y = first; y < end; ++y)
            expandRowAt(src, srcPitch, width, height, y, dst + std::ptrdiff_t(y) * dstPitch);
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
            plane[i] = clampByte(expanded[i] + detail[i]);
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

int FilmMultiScaleDetail(const uchar *src, int width, int height, int stride, uchar *dst, int levels, int radiusPercent)
{
    return filmMultiScaleDetail(src, width, height, stride, dst, levels, radiusPercent, FilmRowOps());
}

int filmMultiScaleDetail(const uchar *src, int width, int height, int stride, uchar *dst, int levels, int radiusPercent,
    const FilmRowOps &after)
{
    if (!filmBgrUsable(src, width, height, stride) || !dst)
        return 0;
    if (levels <= 0) {
        std::memcpy(dst, src, std::size_t(height) * std::size_t(stride));
        after.run(dst, dst, width, height, stride);
        return 1;
    }

    Pyramid pyramid;
    if (!allocatePyramid(pyramid, width, height, levels))
        return 0;
    if (pyramid.depth == 0) {
        // Plane 0 passes through unchanged, and blending a picture with
        // itself gives it back: the pixels are copied.
        filmForRowBands(height, width, [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                uchar *row = dst + std::ptrdiff_t(y) * stride;
                std::memcpy(row, src + std::ptrdiff_t(y) * stride, std::size_t(width) * 3);
                after.apply(row, width, y);
            }
        });
        return 1;
    }

    const double p = radiusPercent;
    FilmRadialMap map;
    const bool mapped = filmBuildRadialMap(map, width, height, [p](double r) {
        const double w = std::trunc(256.0 * ((1.0 - r) * (p * 0.2 + (100.0 - p) * 0.9) * 0.01 + r * 0.9) + 0.5);
        return int(std::clamp(w, 0.0, 256.0)); // a blend outside 0..1 would wrap bytes
    });
    // The widest pass (level 0) splits into the most bands; the others use
    // the first of them.
    BandScratch scratch;
    if (!mapped || !scratch.allocate(filmBandCount(height, width), width))
        return 0;

    buildPyramid(pyramid, src, stride, scratch);
    for (int j = pyramid.depth - 1; j >= 1; --j)
        rebuildLevel(pyramid, j, scratch);
    rebuildPicture(pyramid, src, stride, dst, map, scratch, after);
    return 1;
}
