/*
 * Corrects the tone of pictures through lookup tables kept in a context: FilmCreateContext fills
 * the sRGB transfer tables, and later calls add curves for levels, brightness and contrast and run
 * pixels through them in place. Automatic levels need a fixed order: a histogram call measures,
 * FilmAutoLevels turns the counts into a gain and a curve, and FilmApplyLevels applies that curve,
 * which is all zeros until then. Levels and brightness work on linear light, contrast on the
 * encoded values. Brightness and contrast rebuild their context tables before using them, so calls
 * on one context must not overlap.
 */
#include "filmcontext.h"

#include "filmparallel.h"
#include "filmsharpen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

namespace {

double decodeSrgb(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double encodeSrgb(double l)
{
    // 0.00304 is 0.03928 / 12.92, the break of decodeSrgb seen from the linear side, so both
    // functions change pieces at the same tone.
    return l <= 0.00304 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
}

// Zero-fills the table and reports a lack of memory through a null pointer instead of an
// exception. The pointer comes in by reference, so a failed table is null in the context and
// FilmDestroyContext can still delete it.
template <typename T> bool allocate(T *&table, std::size_t count)
{
    table = new (std::nothrow) T[count]();
    return table != nullptr;
}

bool formatIs8Bit(int format)
{
    return format == FilmFormatBgr8 || format == FilmFormatGray8;
}

// Views the region as a picture without copying pixels: writes through the view land in the
// region's buffer. The full size is not carried over, so FilmHistogramsRegion reads it from the
// region itself.
FilmImage imageOf(const FilmImageRegion *region)
{
    FilmImage image;
    image.width = region->width;
    image.height = region->height;
    image.format = region->format;
    image.stride = region->stride;
    image.data = region->data;
    return image;
}

// Adds the histograms of a picture to the context's.
void accumulateHistograms(FilmContext *context, const FilmImage *image)
{
    const std::uint16_t *linear = context->linear8;
    std::mutex merge;
    filmForRowBands(image->height, image->width, [&](int first, int end) {
        // Each band counts into its own arrays and takes the lock once at the end, so bands
        // running side by side neither race nor wait for each other per pixel. The merge is a sum,
        // so the order in which bands finish does not matter.
        int blue[256] = {}, green[256] = {}, red[256] = {}, luma[256] = {};
        for (int y = first; y < end; ++y) {
            const uchar *p = image->data + std::ptrdiff_t(y) * image->stride;
            if (image->format == FilmFormatBgr8) {
                for (int x = 0; x < image->width; ++x, p += 3) {
                    const int b = linear[p[0]], g = linear[p[1]], r = linear[p[2]];
                    ++blue[b / 16];
                    ++green[g / 16];
                    ++red[r / 16];
                    // The weights add up to 1024, so a shift by 10 gives the 12-bit luma and 4
                    // more bits reduce it to 256 bins. White gives 4095 * 1024 >> 14 = 255, the
                    // last bin.
                    ++luma[(117 * b + 601 * g + 306 * r) >> 14];
                }
            } else {
                for (int x = 0; x < image->width; ++x) {
                    // With three equal channels the luma is the value itself, so one bin serves
                    // all four histograms and agrees with what the colour branch would count.
                    const int bin = linear[p[x]] >> 4;
                    ++blue[bin];
                    ++green[bin];
                    ++red[bin];
                    ++luma[bin];
                }
            }
        }
        std::lock_guard<std::mutex> lock(merge);
        for (int i = 0; i < 256; ++i) {
            context->histBlue[i] += blue[i];
            context->histGreen[i] += green[i];
            context->histRed[i] += red[i];
            context->histLuma[i] += luma[i];
        }
    });
}

void clearHistograms(FilmContext *context)
{
    std::fill(std::begin(context->histBlue), std::end(context->histBlue), 0);
    std::fill(std::begin(context->histGreen), std::end(context->histGreen), 0);
    std::fill(std::begin(context->histRed), std::end(context->histRed), 0);
    std::fill(std::begin(context->histLuma), std::end(context->histLuma), 0);
}

// The level of one histogram: the highest bin below which more than `limit`
// pixels lie above it.
int histogramLevel(const int *histogram, std::int64_t limit)
{
    // Example with a limit of 20 and 5, 10 and 10 pixels in bins 255, 254 and 253: the running sum
    // goes 5, 15, 25 and first passes the limit at bin 253, so the level is 252. Results lie in
    // 0..254.
    if (histogram[255] > limit)
        return 254;
    std::int64_t above = histogram[255];
    for (int j = 254; j >= 1; --j) {
        above += histogram[j];
        // `above` now holds bins j..255, the bins above j - 1.
        if (above > limit)
            return j - 1;
    }
    return 0;
}

// Straight gain in the shadows rolling off smoothly into white.
void buildBrighteningCurve(std::uint16_t *curve, double gain)
{
    // The quadratic in t has h + l + m = 1, so it reaches 1 at t = 1. At t = 0.25 it has the value
    // s / 4 and the slope s, which makes it join the straight part without a step or a kink. For s
    // = 2 that joint is at k0 = 2047, where both sides give about 2047.
    const double s = std::min(gain, 2.0);
    const double o = 0.5 + 4095.0 * s;
    const int k0 = int(std::trunc(0.25 * o));
    const double m = (1.0 - s) / 9.0;
    const double l = (17.0 * s - 8.0) / 9.0;
    const double h = 1.0 - l - m;
    for (int k = 0; k < 4096; ++k) {
        if (k < k0) {
            curve[k] = std::uint16_t(k);
            continue;
        }
        const double t = k / o;
        const double v = (h * t + l) * t + m;
        curve[k] = v > 1.0 ? 4095 : std::uint16_t(std::trunc(4095.0 * v + 0.5));
    }
    // Stretch by the real gain; reading ahead of the write keeps this in place.
    const int q = int(std::trunc(4095.0 / gain));
    // The gain is at least 1 here, so the index read is never below k and no entry is read after
    // it was overwritten. With a gain of 2, entry 1000 takes the value at 2000, which is still on
    // the straight part, and entries from q = 2047 up become 4095.
    const int n = std::min(q, 4096);
    for (int k = 0; k < n; ++k)
        curve[k] = curve[std::min(4095, int(std::trunc(k * gain + 0.5)))];
    if (q <= 4095)
        for (int k = std::max(n, 0); k < 4096; ++k)
            curve[k] = 4095;
}

// For a gain below 1 the curve holds the ratio output / input in 1/4095.
void buildDarkeningCurve(std::uint16_t *curve, double gain)
{
    // This factor makes the quadratic below meet the straight gain at a quarter of the range with
    // equal value and slope, while full white still maps to 1.
    const double f = (1.0 - gain) * 16.0 / 9.0;
    for (int k = 0; k < 4096; ++k) {
        if (k < 1024) {
            curve[k] = std::uint16_t(std::trunc(k * gain + 0.5));
        } else {
            const double t = k / 4095.0;
            curve[k] = std::uint16_t(std::trunc(((f * t + (gain - f / 2)) * t + (1 - gain - f / 2)) * 4095.0 + 0.5));
        }
    }
    // Starts at 1 because the ratio divides by k; entry 0 is already 0. With a gain of 0.9, entry
    // 1000 is first 900 and then 900 * 4095 / 1000 = 3685, and FilmApplyLevels gets back (1000 *
    // 3685) >> 12 = 899.
    for (int k = 1; k < 4096; ++k)
        curve[k] = std::uint16_t(int(curve[k]) * 4095 / k);
}

// Maps every 8-bit value of a picture through a 256-entry table.
void mapBytes(const FilmImage *image, const uchar *table)
{
    const int channels = image->format == FilmFormatBgr8 ? 3 : 1;
    filmForRowBands(image->height, image->width, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            filmMapBytes(image->data + std::ptrdiff_t(y) * image->stride, std::size_t(image->width) * channels, table);
    });
}

// Passes each sample through `map` without regard to its channel. Pixel must match the sample size
// of the format. The stride counts bytes, so the row address is formed before the cast. Bands call
// `map` side by side, so it may only read shared data.
template <typename Pixel, typename Map> void mapValues(const FilmImage *image, Map map)
{
    const int channels = (image->format == FilmFormatBgr8 || image->format == FilmFormatBgr16) ? 3 : 1;
    const int count = image->width * channels;
    filmForRowBands(image->height, image->width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            Pixel *p = reinterpret_cast<Pixel *>(image->data + std::ptrdiff_t(y) * image->stride);
            for (int i = 0; i < count; ++i)
                p[i] = map(p[i]);
        }
    });
}

} // namespace

// Writes the result pointer only on success; after a failure the caller's variable keeps its old
// value.
int FilmCreateContext(FilmContext **out)
{
    if (!out)
        return FilmBadContext;
    FilmContext *context = new (std::nothrow) FilmContext;
    if (!context)
        return FilmOutOfMemory;
    // The chain stops at the first failed table. The ones after it keep their null initialisers,
    // so the context can be destroyed in this half-built state.
    const bool ok = allocate(context->encode8, 4096) && allocate(context->linear8, 256)
        && allocate(context->encode16, 65536) && allocate(context->linear16, 65536)
        && allocate(context->levelCurve, 4096) && allocate(context->gammaTable, 4096)
        && allocate(context->contrastTable, 256) && allocate(context->gammaTable16, 65536)
        && allocate(context->contrastTable16, 65536);
    if (!ok) {
        FilmDestroyContext(context);
        return FilmOutOfMemory;
    }
    // Adding 0.5 before the cut rounds to nearest. An 8-bit 128 becomes 884 in 12-bit linear
    // light, and encode8 takes 884 back to 128.
    for (int i = 0; i < 256; ++i)
        context->linear8[i] = std::uint16_t(int(decodeSrgb(i / 255.0) * 4095.0 + 0.5));
    for (int i = 0; i < 4096; ++i)
        context->encode8[i] = uchar(int(encodeSrgb(i / 4095.0) * 255.0 + 0.5));
    for (int i = 0; i < 65536; ++i) {
        context->linear16[i] = std::uint16_t(int(decodeSrgb(i / 65535.0) * 65535.0 + 0.5));
        context->encode16[i] = std::uint16_t(int(encodeSrgb(i / 65535.0) * 65535.0 + 0.5));
    }
    *out = context;
    return FilmOk;
}

// Accepts null and a partly built context. The pointer is passed by value, so the caller must drop
// its own copy afterwards.
int FilmDestroyContext(FilmContext *context)
{
    if (context) {
        delete[] context->encode8;
        delete[] context->linear8;
        delete[] context->encode16;
        delete[] context->linear16;
        delete[] context->levelCurve;
        delete[] context->gammaTable;
        delete[] context->contrastTable;
        delete[] context->gammaTable16;
        delete[] context->contrastTable16;
        delete context;
    }
    return FilmOk;
}

// Starts a fresh measurement of a whole picture. The size is stored along with the counts because
// FilmAutoLevels derives its pixel limit from it.
int FilmHistograms(FilmContext *context, const FilmImage *image)
{
    if (!context || !image || !formatIs8Bit(image->format))
        return FilmBadContext;
    clearHistograms(context);
    context->measuredWidth = image->width;
    context->measuredHeight = image->height;
    if (filmImageUsable(image))
        accumulateHistograms(context, image);
    return FilmOk;
}

int FilmHistogramsRegion(FilmContext *context, const FilmImageRegion *region, bool clear)
{
    if (!context || !region || !formatIs8Bit(region->format))
        return FilmBadContext;
    if (clear)
        clearHistograms(context);
    // The full size replaces the stored one and is not added up, so each piece has to carry the
    // size of the whole picture. The first piece should come with `clear` set, or the counts of an
    // earlier picture stay in.
    context->measuredWidth = region->fullWidth;
    context->measuredHeight = region->fullHeight;
    const FilmImage image = imageOf(region);
    if (filmImageUsable(&image))
        accumulateHistograms(context, &image);
    return FilmOk;
}

int FilmAutoLevels(FilmContext *context)
{
    if (!context)
        return FilmBadContext;
    // Two percent of the pixels may lie above the level: 1000 x 500 gives 10000. The product is
    // widened first so that large pictures do not overflow an int.
    const std::int64_t limit = std::int64_t(context->measuredWidth) * context->measuredHeight / 50;
    // The highest of the four levels decides, so one bright channel is enough to hold the gain
    // down.
    const int level = std::max({ histogramLevel(context->histBlue, limit), histogramLevel(context->histGreen, limit),
        histogramLevel(context->histRed, limit), histogramLevel(context->histLuma, limit) });
    double gain = 1.0;
    // Level 0, as for an almost black picture, keeps the gain at 1 and avoids a division by zero.
    // The inner division is in whole numbers: level 100 gives 2 * 0.9 = 1.8, level 14 gives 16.2
    // and is held to 16, and level 200 gives 0.9, which the square root softens to about 0.95.
    if (level > 0) {
        const double g0 = (255 / level) * 0.9;
        if (g0 > 16)
            gain = 16;
        else
            gain = g0 >= 1 ? g0 : std::sqrt(g0);
    }
    // The gain also tells FilmApplyLevels how to read the curve, as output values from 1 up and as
    // ratios below 1, so the two must be set together.
    context->levelGain = gain;
    if (gain >= 1)
        buildBrighteningCurve(context->levelCurve, gain);
    else
        buildDarkeningCurve(context->levelCurve, gain);
    return FilmOk;
}

int FilmApplyLevels(FilmContext *context, const FilmImage *image)
{
    if (!context || !image || !formatIs8Bit(image->format))
        return FilmBadContext;
    if (!filmImageUsable(image))
        return FilmOk;
    const std::uint16_t *linear = context->linear8;
    const std::uint16_t *curve = context->levelCurve;
    const uchar *encode = context->encode8;
    if (context->levelGain >= 1) {
        mapValues<uchar>(image, [=](uchar v) { return encode[curve[linear[v]]]; });
        return FilmOk;
    }
    // Below unity one factor, read at the pixel's luma, scales all channels.
    if (image->format == FilmFormatGray8) {
        // A grey value is its own luma, so the factor is read at the value it scales.
        mapValues<uchar>(image, [=](uchar v) {
            const int l = linear[v];
            return encode[std::min(4095, (l * curve[l]) >> 12)];
        });
        return FilmOk;
    }
    filmForRowBands(image->height, image->width, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *p = image->data + std::ptrdiff_t(y) * image->stride;
            for (int x = 0; x < image->width; ++x, p += 3) {
                const int b = linear[p[0]], g = linear[p[1]], r = linear[p[2]];
                // The weights sum to 1024, so the luma stays within 0..4095 and is a valid index.
                // One shared factor keeps the proportions of the channels, apart from rounding,
                // where a curve per channel would shift the colour.
                const int f = curve[(117 * b + 601 * g + 306 * r) >> 10];
                p[0] = encode[std::min(4095, (b * f) >> 12)];
                p[1] = encode[std::min(4095, (g * f) >> 12)];
                p[2] = encode[std::min(4095, (r * f) >> 12)];
            }
        }
    });
    return FilmOk;
}

int FilmApplyLevelsRegion(FilmContext *context, const FilmImageRegion *region)
{
    // Checked here because imageOf reads the region; a null context is caught by FilmApplyLevels.
    if (!region)
        return FilmBadContext;
    const FilmImage image = imageOf(region);
    return FilmApplyLevels(context, &image);
}

namespace {

// d^e with a straight toe below 0.018, applied mirrored so that exponents
// above 1 brighten.
template <typename Table> void buildMirroredPower(Table *table, int top, double exponent)
{
    // The slope of the toe is chosen so that it meets the power curve at 0.018.
    const double toe = std::pow(0.018, exponent) / 0.018;
    for (int i = 0; i <= top; ++i) {
        const double d = double(i) / top;
        const double f = d < 0.018 ? d * toe : std::pow(d, exponent);
        // Filling from the far end gives 1 - (1 - x)^e, with both ends fixed. For exponent 2 and
        // top 4095, i = 2047 has top * f = 1023.25, so entry 2048 becomes 4095 - 1023 = 3072.
        table[top - i] = Table(top - int(std::trunc(top * f + 0.5)));
    }
}

double gammaExponent(int amount)
{
    // Opposite amounts give reciprocal exponents: 50 gives 1.7 and -50 gives 1 / 1.7, about 0.59.
    // The divisor is above 1 for negative amounts, so the result is positive for any amount.
    return amount >= 0 ? 1.0 + 0.014 * amount : 1.0 / (1.0 - 0.014 * amount);
}

// Rebuilds the context's 12-bit brightness table for the amount and folds
// the three lookups of an 8-bit value into one table: same bytes, one read.
void gammaByteTable(FilmContext *context, int amount, uchar table[256])
{
    buildMirroredPower(context->gammaTable, 4095, gammaExponent(amount));
    for (int v = 0; v < 256; ++v)
        table[v] = context->encode8[context->gammaTable[context->linear8[v]]];
}

} // namespace

void FilmGammaTable(std::uint16_t table[4096], int amount)
{
    buildMirroredPower(table, 4095, gammaExponent(amount));
}

void FilmGammaTable16(std::uint16_t table[65536], int amount)
{
    buildMirroredPower(table, 65535, gammaExponent(amount));
}

int FilmApplyGamma(FilmContext *context, int amount, const FilmImage *image)
{
    if (!context || !image || filmBytesPerPixel(image->format) == 0)
        return FilmBadContext;
    // Amount 0 leaves before any lookup, so the samples keep their exact values instead of passing
    // through the linear tables and back.
    if (amount == 0 || !filmImageUsable(image))
        return FilmOk;
    if (formatIs8Bit(image->format)) {
        uchar table[256];
        gammaByteTable(context, amount, table);
        mapBytes(image, table);
    } else {
        FilmGammaTable16(context->gammaTable16, amount);
        // Brightness works in linear light, hence decode, curve, encode. The 16-bit path does
        // these three reads per sample, whereas 8-bit values get them folded into 256 entries.
        const std::uint16_t *linear = context->linear16, *gamma = context->gammaTable16, *encode = context->encode16;
        mapValues<std::uint16_t>(image, [=](std::uint16_t v) { return encode[gamma[linear[v]]]; });
    }
    return FilmOk;
}

int filmAddGamma(FilmRowOps &ops, FilmContext *context, int amount)
{
    if (!context)
        return FilmBadContext;
    // No step is added for amount 0, and the context's table is left as it was.
    if (amount == 0)
        return FilmOk;
    uchar table[256];
    gammaByteTable(context, amount, table);
    ops.addTable(table);
    return FilmOk;
}

int FilmApplyGammaRegion(FilmContext *context, int amount, const FilmImageRegion *region)
{
    if (!region)
        return FilmBadContext;
    const FilmImage image = imageOf(region);
    return FilmApplyGamma(context, amount, &image);
}

void FilmContrastTable(uchar table[256], int amount)
{
    // The shift is a triangle that is 0 at 0 and 128 and peaks at 64 and 192. Amount 100 halves
    // it: 64 goes down to 32 and 192 up to 224. Negative amounts pull values towards 128 instead.
    // The clamp comes into play from amount 200, where 224 would become 256.
    const double strength = amount / 200.0;
    for (int i = 0; i < 256; ++i) {
        const int v = i < 128 ? i - int(std::trunc((64 - std::abs(i - 64)) * strength))
                              : i + int(std::trunc((64 - std::abs(i - 192)) * strength));
        table[i] = uchar(std::clamp(v, 0, 255));
    }
}

void FilmContrastTable16(std::uint16_t table[65536], int amount)
{
    const double strength = amount / 200.0;
    for (int i = 0; i < 65536; ++i) {
        // The same triangles at 256 times the size: amount 100 takes 16384 to 8192 and 49152 to
        // 57344. The 64-bit type leaves room for shifts far beyond the sample range before the
        // clamp.
        const std::int64_t v = i < 32768 ? i - std::int64_t(std::trunc((16384 - std::abs(i - 16384)) * strength))
                                         : i + std::int64_t(std::trunc((16384 - std::abs(i - 49152)) * strength));
        table[i] = std::uint16_t(std::clamp<std::int64_t>(v, 0, 65535));
    }
}

int FilmApplyContrast(FilmContext *context, int amount, const FilmImage *image)
{
    if (!context || !image || filmBytesPerPixel(image->format) == 0)
        return FilmBadContext;
    if (amount == 0 || !filmImageUsable(image))
        return FilmOk;
    if (formatIs8Bit(image->format)) {
        // Contrast acts on the encoded samples directly, so unlike brightness it needs no transfer
        // tables.
        FilmContrastTable(context->contrastTable, amount);
        mapBytes(image, context->contrastTable);
    } else {
        FilmContrastTable16(context->contrastTable16, amount);
        const std::uint16_t *table = context->contrastTable16;
        mapValues<std::uint16_t>(image, [=](std::uint16_t v) { return table[v]; });
    }
    return FilmOk;
}

int FilmApplyContrastRegion(FilmContext *context, int amount, const FilmImageRegion *region)
{
    if (!region)
        return FilmBadContext;
    const FilmImage image = imageOf(region);
    return FilmApplyContrast(context, amount, &image);
}

int FilmSharpen(uchar *bgr, int width, int height, int stride, int amount)
{
    // The buffer is both source and target, and both step chains are passed empty.
    return filmSharpenRows(bgr, bgr, width, height, stride, amount, FilmRowOps(), FilmRowOps());
}

// The context is not used and may be null. The format is not looked at either, so the picture has
// to be 8-bit BGR.
int FilmSharpenImage(FilmContext *, int amount, const FilmImage *image)
{
    if (!image)
        return FilmBadContext;
    FilmSharpen(image->data, image->width, image->height, image->stride, amount);
    return FilmOk;
}
