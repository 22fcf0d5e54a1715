/*
 * Makes film grain as fields of signed 16-bit noise, three values per pixel, and adds it to 8-bit
 * BGR pictures. FilmGrainField draws one tile of Gaussian noise, lays it over the field at random
 * distances and then enlarges a random crop of the field to make the grain coarser. All these
 * random values come from one generator seeded with the grain type, so the result repeats exactly,
 * and adding, dropping or reordering a draw changes whatever follows it. FilmApplyGrain takes its
 * noise row by row from FilmGrainRows and works in parallel bands.
 */
#include "filmgrain.h"

#include "filmgrainrows.h"
#include "filmparallel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>

namespace {

// Row n - 1 belongs to grain type n. The rows marked false are types 13 to 21, the same range that
// FilmData::grainIsMonochrome tests, so a change to one has to be made in the other.
constexpr FilmGrainType grainTypes[FilmData::GrainCount] = {
    { 6.6, true, 1.5, 0.08, 0.1, 1.25 },
    { 6.486, true, 1.5, 0.1, 0.1, 1.25 },
    { 7.35, true, 1.5, 0.11, 0.15, 1.0 },
    { 15.846, true, 1.5, 0.1, 0.15, 1.25 },
    { 5.923, true, 1.5, 0.05, 0.16, 1.25 },
    { 6.243, true, 1.5, 0.1, 0.06, 1.25 },
    { 5.912, true, 1.5, 0.1, 0.12, 1.25 },
    { 7.457, true, 1.5, 0.1, 0.1, 1.25 },
    { 7.785, true, 1.5, 0.1, 0.08, 1.25 },
    { 6.182, true, 1.5, 0.04, 0.28, 1.25 },
    { 11.63, true, 1.5, 0.04, 0.28, 1.25 },
    { 20.635, true, 1.2, 0.04, 0.28, 1.25 },
    { 12.352, false, 1.2, 0.02, 0.03, 1.25 },
    { 27.431, false, 1.2, 0.02, 0.03, 1.25 },
    { 35.373, false, 1.2, 0.02, 0.1, 1.2 },
    { 11.872, false, 1.2, 0.08, 0.18, 1.25 },
    { 11.607, false, 1.2, 0.1, 0.25, 1.25 },
    { 14.59, false, 1.2, 0.02, 0.035, 1.25 },
    { 20.569, false, 1.2, 0.035, 0.04, 1.25 },
    { 30.486, false, 1.2, 0.05, 0.1, 1.25 },
    { 37.812, false, 1.2, 0.06, 0.1, 1.25 },
    { 8.947, true, 1.5, 0.08, 0.18, 1.25 },
    { 6.439, true, 1.5, 0.04, 0.28, 1.25 },
};

// Fields are zoomed only above this; a zoom of 1 within rounding is none.
constexpr double NoZoomLimit = 1.000001;

// trunc(v) held to the 16-bit sample range, so an extreme strength saturates
// instead of wrapping.
std::int16_t toSample(double v)
{
    // Written as a negated comparison so that a NaN also ends here and never reaches the cast.
    if (!(v > -32768.0))
        return -32768;
    if (v > 32767.0)
        return 32767;
    return std::int16_t(v);
}

// Enlarges the crop along rows, then columns, with precomputed taps.
int resample(
    const std::int16_t *crop, int cropWidth, int cropHeight, std::int16_t *out, int width, int height, bool cubic)
{
    if (!crop || !out || cropWidth <= 0 || cropHeight <= 0 || width <= 0 || height <= 0)
        return -1;
    // The first pass widens the crop's rows into this buffer of width x cropHeight; the second
    // mixes whole rows of it into the output.
    std::vector<std::int16_t> rows;
    std::vector<FilmResampleTaps> columnTaps, rowTaps;
    try {
        rows.resize(std::size_t(width) * std::size_t(cropHeight) * 3);
        columnTaps.resize(std::size_t(width));
        rowTaps.resize(std::size_t(height));
    } catch (const std::bad_alloc &) {
        return -2;
    }
    // The taps of a column are the same in every row, so they are worked out once per column, and
    // likewise once per output row.
    for (int x = 0; x < width; ++x)
        columnTaps[std::size_t(x)] = filmResampleTaps(x, cropWidth, width, cubic);
    for (int y = 0; y < height; ++y)
        rowTaps[std::size_t(y)] = filmResampleTaps(y, cropHeight, height, cubic);

    for (int y = 0; y < cropHeight; ++y) {
        const std::int16_t *in = crop + std::size_t(y) * std::size_t(cropWidth) * 3;
        std::int16_t *o = rows.data() + std::size_t(y) * std::size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            const FilmResampleTaps &t = columnTaps[std::size_t(x)];
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int i = 0; i < 4; ++i)
                    sum += t.weight[i] * in[t.tap[i] * 3 + c];
                // The weights are in 1/1024, are not negative and add up to at most 1024, so the
                // sum fits an int and the shifted result stays within 16 bits.
                o[x * 3 + c] = std::int16_t(sum >> 10);
            }
        }
    }
    const std::size_t rowSize = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        const FilmResampleTaps &t = rowTaps[std::size_t(y)];
        std::int16_t *o = out + std::size_t(y) * rowSize;
        for (std::size_t i = 0; i < rowSize; ++i) {
            int sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += t.weight[k] * rows[std::size_t(t.tap[k]) * rowSize + i];
            o[i] = std::int16_t(sum >> 10);
        }
    }
    return 0;
}

} // namespace

// Types count from 1; anything outside 1..23 gives null, which the callers use as their validity
// test.
const FilmGrainType *filmGrainType(int type)
{
    return type >= 1 && type <= FilmData::GrainCount ? &grainTypes[type - 1] : nullptr;
}

FilmGrainShape filmGrainShape(int type, int strength, double scale)
{
    FilmGrainShape shape;
    const FilmGrainType *row = filmGrainType(type);
    if (!row)
        return shape;
    // Growth is measured from scale 1, where e is 0 and amplitude and zoom are the plain values of
    // the row. A strength of 200 cancels the factor 0.005. An unknown type has already returned
    // with the default shape.
    const double e = scale - 1.0;
    shape.amplitude = (e * row->growth + 1.0) * (row->amplitude * row->gain * strength * 0.005);
    shape.zoom = row->zoomGrowth * e + row->baseZoom;
    return shape;
}

// The polar method yields two independent values per accepted pair. The second is kept in the
// generator for the next call, so it is part of the random state.
double FilmGaussianNoise(FilmRandom &random)
{
    if (random.spareReady) {
        random.spareReady = false;
        return random.spare;
    }
    double u, v, q;
    do {
        // The scaling takes a draw of 0 to -1 and one of 32767 to 1.
        u = 2.0 * random.next() / 32767.0 - 1.0;
        v = 2.0 * random.next() / 32767.0 - 1.0;
        // Only points inside the unit circle count, and the centre is refused because the
        // logarithm and the division need q above 0. The number of draws per call therefore
        // varies.
        q = u * u + v * v;
    } while (q <= 0.0 || q >= 1.0);
    const double factor = std::sqrt(-2.0 * std::log(q) / q);
    random.spare = v * factor;
    random.spareReady = true;
    return u * factor;
}

double FilmUniformNoise(FilmRandom &random)
{
    return 2.0 * random.next() / 32767.0 - 1.0;
}

std::vector<std::int16_t> filmGrainTile(int type, double amplitude, FilmRandom &random)
{
    std::vector<std::int16_t> tile(std::size_t(FilmGrainTilePixels) * 3);
    // An unknown type is treated as monochrome. A colour tile takes three samples per pixel and a
    // monochrome one a single sample, so the generator ends in a different state.
    const FilmGrainType *row = filmGrainType(type);
    const bool colour = row && row->colour;
    auto sample = [&] { return toSample(amplitude * FilmGaussianNoise(random) + 0.5); };
    for (std::size_t i = 0; i < tile.size(); i += 3) {
        if (colour) {
            // Drawn red first: the first value goes to the third channel.
            tile[i + 2] = sample();
            tile[i + 1] = sample();
            tile[i] = sample();
        } else {
            tile[i] = tile[i + 1] = tile[i + 2] = sample();
        }
    }
    return tile;
}

FilmNoiseCrop filmNoiseCrop(int width, int height, double zoom, FilmRandom &random)
{
    FilmNoiseCrop crop;
    // At least one pixel: a tiny picture zoomed a lot still has a crop.
    crop.width = std::clamp(int(width / zoom + 0.5), 1, width);
    crop.height = std::clamp(int(height / zoom + 0.5), 1, height);
    // For a width of 100 and a zoom of 1.25 the crop is 80 wide and x falls in 0..19, so the crop
    // stays inside the field. When a side is not reduced its draw is skipped, since the modulo
    // would be by zero.
    crop.x = width > crop.width ? random.next() % (width - crop.width) : 0;
    crop.y = height > crop.height ? random.next() % (height - crop.height) : 0;
    return crop;
}

double FilmBSplineWeight(double x)
{
    auto cube = [](double t) { return t > 0.0 ? t * t * t : 0.0; };
    if (x <= -2.0 || x >= 2.0)
        return 0.0;
    // A cubic B-spline made of truncated cubes: 2/3 at 0, 1/6 at -1 and 1, and 0 from 2 outwards.
    // The early return stands in for the last term, which would matter only beyond 2.
    return (cube(2.0 + x) - 4.0 * cube(1.0 + x) + 6.0 * cube(x) - 4.0 * cube(x - 1.0)) / 6.0;
}

FilmResampleTaps filmResampleTaps(int position, int cropSize, int fullSize, bool cubic)
{
    FilmResampleTaps taps {};
    // Lines up pixel centres, not corners. Position 10 with crop 80 and full size 100 gives 10.5 *
    // 0.8 - 0.5 = 7.9, so the bilinear taps are 7 and 8 with weights 103 and 921.
    const double m = (position + 0.5) * cropSize / fullSize - 0.5;
    const int last = cropSize - 1;
    if (!cubic) {
        const double from = std::max(m, 0.0);
        const int first = std::min(int(from), last);
        const int f = int((from - first) * 1024.0);
        taps.tap[0] = first;
        taps.tap[1] = std::min(first + 1, last);
        // These two have weight 0, but resample reads four taps regardless, so they need a valid
        // index.
        taps.tap[2] = taps.tap[3] = taps.tap[1];
        taps.weight[0] = 1024 - f;
        taps.weight[1] = f;
        taps.first = first;
        return taps;
    }
    // Near the first edge m is negative, and floor takes -0.1 to -1 where a cast would give 0.
    const int base = int(std::floor(m));
    // The first tap is stored before clamping and can be negative, while the entries of tap stay
    // inside the crop by repeating its edge pixels.
    taps.first = base - 1;
    for (int i = 0; i < 4; ++i) {
        const int tap = base - 1 + i;
        taps.tap[i] = std::clamp(tap, 0, last);
        // Cutting the fraction keeps the sum from passing 1024. With m exactly on a tap the
        // weights are 170, 682, 170 and 0, together 1022.
        taps.weight[i] = int(1024.0 * FilmBSplineWeight(m - tap));
    }
    return taps;
}

int FilmResampleBilinear(
    const std::int16_t *crop, int cropWidth, int cropHeight, std::int16_t *out, int width, int height)
{
    return resample(crop, cropWidth, cropHeight, out, width, height, false);
}

int FilmResampleBspline(
    const std::int16_t *crop, int cropWidth, int cropHeight, std::int16_t *out, int width, int height)
{
    return resample(crop, cropWidth, cropHeight, out, width, height, true);
}

int FilmResampleNoise(std::int16_t *field, int width, int height, double zoom, FilmRandom &random)
{
    // The negated test also turns away NaN. The cases returning 0 below leave the field as it is
    // and draw no random values.
    if (!(zoom >= 1.0))
        return -1;
    if (zoom <= NoZoomLimit || !field || width <= 0 || height <= 0)
        return 0;
    const FilmNoiseCrop crop = filmNoiseCrop(width, height, zoom, random);
    std::vector<std::int16_t> cropped;
    try {
        cropped.resize(std::size_t(crop.width) * std::size_t(crop.height) * 3);
    } catch (const std::bad_alloc &) {
        return -2;
    }
    // The crop is copied out because the enlarged result is written over the field it comes from.
    for (int y = 0; y < crop.height; ++y)
        std::copy_n(field + (std::size_t(crop.y + y) * std::size_t(width) + std::size_t(crop.x)) * 3,
            std::size_t(crop.width) * 3, cropped.data() + std::size_t(y) * std::size_t(crop.width) * 3);
    return zoom < 2.0 ? FilmResampleBilinear(cropped.data(), crop.width, crop.height, field, width, height)
                      : FilmResampleBspline(cropped.data(), crop.width, crop.height, field, width, height);
}

int FilmGrainField(std::vector<std::int16_t> &field, int width, int height, int type, int strength, double scale)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    try {
        field.assign(std::size_t(width) * std::size_t(height) * 3, 0);
    } catch (const std::bad_alloc &) {
        return -2;
    }
    // An unknown type yields a field of zeros and counts as success, as does an empty size.
    if (!filmGrainType(type) || field.empty())
        return 0;
    const FilmGrainShape shape = filmGrainShape(type, strength, scale);
    FilmRandom random { std::uint32_t(type) };
    const std::vector<std::int16_t> tile = filmGrainTile(type, shape.amplitude, random);

    const std::int64_t total = std::int64_t(width) * height;
    // Positions count pixels and run on across row ends. The next copy starts 15000 to 44999
    // pixels further and overwrites whatever it overlaps, so the tile must hold at least 44999
    // pixels to leave no gaps. The step also draws once after the last copy, before the crop
    // position is drawn.
    for (std::int64_t at = 0; at < total; at += 15000 + random.next() % 30000) {
        const std::int64_t count = std::min<std::int64_t>(FilmGrainTilePixels, total - at);
        std::copy_n(tile.data(), std::size_t(count) * 3, field.data() + std::size_t(at) * 3);
    }
    const int zoomed = FilmResampleNoise(field.data(), width, height, shape.zoom, random);
    // A zoom below 1 is refused with -1 and the field stays unenlarged, which counts as success
    // here; only a lack of memory is passed on.
    return zoomed == -2 ? -2 : 0;
}

int FilmApplyGrain(
    const FilmGrainTable &table, int type, int strength, double scale, uchar *bgr, int width, int height, int stride)
{
    if (!filmBgrUsable(bgr, width, height, stride) || !filmGrainType(type))
        return 0;
    try {
        const FilmGrainRows grain(width, height, type, strength, scale);
        if (grain.status() != 0)
            return grain.status();
        // Each band catches its own bad_alloc, because an exception on another thread would not
        // reach the outer handler. The flag carries it back as -2, by which time other rows may
        // already have their grain.
        std::atomic<bool> outOfMemory { false };
        filmForRowBands(height, width, [&](int first, int end) {
            try {
                FilmGrainRows::Cursor cursor(grain);
                for (int y = first; y < end; ++y)
                    filmAddGrainRow(bgr + std::ptrdiff_t(y) * stride, cursor.row(y), width, table);
            } catch (const std::bad_alloc &) {
                outOfMemory = true;
            }
        });
        return outOfMemory ? -2 : 0;
    } catch (const std::bad_alloc &) {
        return -2;
    }
}

int FilmGrainResponse(int type, std::uint16_t curve[256])
{
    if (!curve)
        return 0;
    for (int i = 0; i < 256; ++i) {
        // Half an ellipse over i: 0 at 0, 256 at 128 and 31 at 255. The other shapes also pass
        // through 256 at i = 128, so the pieces chosen by `low` join without a step.
        const int circle = int(2.0 * std::sqrt(128.0 * 128.0 - double(i - 128) * (i - 128)));
        const bool low = i <= 128;
        int v;
        switch (type) {
        case 1:
            v = circle;
            break;
        case 2:
            v = low ? 512 - 2 * i : circle;
            break;
        case 3:
            v = low ? 256 : circle;
            break;
        case 4:
        case 5:
        case 6:
        case 7:
            v = 512 - 2 * i;
            break;
        default:
            v = low ? 2 * i : circle;
            break;
        }
        curve[i] = std::uint16_t(v);
    }
    return 0;
}
