#include "filmcolor.h"

#include "filmlut.h"
#include "filmvector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace {

template <typename T> inline uchar clampByte(T v)
{
    return uchar(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Runs the steps `add` puts into a chain over a buffer in place and returns
// what `add` returned.
template <typename Add> int runSteps(uchar *bgr, int width, int height, int stride, Add add)
{
    FilmRowOps ops;
    const int status = add(ops);
    if (filmBgrUsable(bgr, width, height, stride))
        ops.run(bgr, bgr, width, height, stride);
    return status;
}

// Toning in integers of type T: 32 bits hold every intermediate while the
// blend weight stays within +-2^16 (strengths up to 6400); beyond that the
// 64-bit form keeps absurd strengths from overflowing.
template <typename T> struct Tone
{
    T w, y, cb, cr;
};

template <typename T, bool PreserveLuminance> FILM_VECTOR_CLONES void toneRow(uchar *p, int width, Tone<T> tone)
{
    for (int x = 0; x < width; ++x, p += 3) {
        const T r = p[2], g = p[1], b = p[0];
        const T y = (306 * r + 601 * g + 117 * b) >> 10;
        const T cbIn = (513 * b - 340 * g - 173 * r) >> 10;
        const T crIn = (512 * r - 429 * g - 83 * b) >> 10;
        const T cbTarget = (tone.cb * y + tone.y * cbIn) >> 8;
        const T crTarget = (tone.cr * y + tone.y * crIn) >> 8;
        T cb = (cbIn * (1024 - tone.w) + cbTarget * tone.w) >> 10;
        T cr = (crIn * (1024 - tone.w) + crTarget * tone.w) >> 10;
        T luma = y;
        if (PreserveLuminance) {
            // Highlights fade back to their own colour, so white stays white.
            const T h = std::max<T>(0, ((3 * y) >> 1) - 128);
            cb = (cb * (256 - h) + cbIn * h) >> 8;
            cr = (cr * (256 - h) + crIn * h) >> 8;
        } else {
            luma = (y * (1024 - tone.w) + ((tone.y * y) >> 8) * tone.w) >> 10;
        }
        p[0] = clampByte((1024 * luma + 2164 * cb) >> 10);
        p[1] = clampByte((1024 * luma - 352 * cb - 731 * cr) >> 10);
        p[2] = clampByte((1024 * luma + 1437 * cr) >> 10);
    }
}

template <typename T> void addToneRow(FilmRowOps &ops, Tone<T> tone, bool preserveLuminance)
{
    if (preserveLuminance)
        ops.add([tone](uchar *p, int width, int) { toneRow<T, true>(p, width, tone); });
    else
        ops.add([tone](uchar *p, int width, int) { toneRow<T, false>(p, width, tone); });
}

// Saturation per pixel, with off and base of 256 entries each.
FILM_VECTOR_CLONES
void saturationRow(uchar *__restrict p, int width, const int *__restrict off, const int *__restrict base)
{
    for (int x = 0; x < width; ++x, p += 3) {
        const int shift = off[std::max(std::max(p[0], p[1]), p[2])];
        const int b = (base[p[0]] + shift) >> 7, g = (base[p[1]] + shift) >> 7, r = (base[p[2]] + shift) >> 7;
        p[0] = clampByte(b);
        p[1] = clampByte(g);
        p[2] = clampByte(r);
    }
}

FILM_VECTOR_CLONES
void grayscaleRow(uchar *p, int width)
{
    for (int x = 0; x < width; ++x, p += 3)
        p[0] = p[1] = p[2] = uchar(filmLuma(p[2], p[1], p[0]));
}

// The vignette of row y (offsets dx0 + x and dy from the centre): weights
// below 2^16 times bytes, so the products fit 32 bits. Squared distances are
// taken in T, 32 bits unless the picture's half diagonal is beyond 2^15.
template <typename T>
FILM_VECTOR_CLONES void vignetteRow(
    uchar *__restrict p, int width, T dx0, T dy, int shift, const std::uint32_t *__restrict weight)
{
    const T dy2 = dy * dy;
    for (int x = 0; x < width; ++x, p += 3) {
        const T dx = x + dx0;
        const std::uint32_t f = weight[std::size_t((dx * dx + dy2) >> shift)];
        p[0] = uchar(std::min<std::uint32_t>((p[0] * f) >> 10, 255));
        p[1] = uchar(std::min<std::uint32_t>((p[1] * f) >> 10, 255));
        p[2] = uchar(std::min<std::uint32_t>((p[2] * f) >> 10, 255));
    }
}

} // namespace

int filmAddContrastSaturation(FilmRowOps &ops, int contrast, int saturation)
{
    if (contrast != 0) {
        // Single precision throughout, so k is a multiple of 2^-23 and
        // contrast 100 gives exactly 0.5.
        const float k = (float(contrast) / 200.0f + 1.0f) - 1.0f;
        uchar table[256];
        for (int i = 0; i < 256; ++i) {
            int v;
            if (i < 128)
                v = i - int(std::trunc(float(64 - std::abs(i - 64)) * k));
            else
                v = i + int(std::trunc(float(64 - std::abs(i - 192)) * k));
            table[i] = clampByte(v);
        }
        ops.addTable(table);
    }
    if (saturation == 0)
        return FilmPixelOk;
    if (saturation < -100 || saturation > 100)
        return FilmBadArgument;

    // Each channel moves away from the largest one by saturation % of their
    // difference: (128 c - off[c] + off[hi]) / 128 with off ~ -1.28 c x saturation.
    // A grey pixel gives (128 c - off[c] + off[c]) / 128 = c, so it needs no
    // test of its own.
    //
    // A byte table t just before (the contrast) folds into off and base when
    // it never decreases: the largest of t[b], t[g], t[r] is then t[largest].
    const uchar *before = ops.lastTable();
    if (before && !std::is_sorted(before, before + 256))
        before = nullptr;
    auto tables = std::make_shared<std::array<int, 512>>();
    int *off = tables->data(), *base = off + 256;
    for (int v = 0; v < 256; ++v) {
        const int i = before ? before[v] : v;
        const int d = 50 - 128 * i * saturation;
        off[v] = d / 100; // C++ division truncates toward zero
        base[v] = 128 * i - off[v];
    }
    if (before)
        ops.dropLastTable();
    ops.add([tables](uchar *p, int width, int) { saturationRow(p, width, tables->data(), tables->data() + 256); });
    return FilmPixelOk;
}

int FilmContrastSaturation(uchar *bgr, int width, int height, int stride, int contrast, int saturation)
{
    return runSteps(bgr, width, height, stride,
        [&](FilmRowOps &ops) { return filmAddContrastSaturation(ops, contrast, saturation); });
}

int filmAddColorTone(FilmRowOps &ops, uchar red, uchar green, uchar blue, int strength, bool preserveLuminance)
{
    if (strength == 0)
        return FilmPixelOk;
    const std::int64_t w = std::int64_t(std::trunc(double(strength) * 10.24 + 0.5));
    const int toneY = (306 * red + 601 * green + 117 * blue) >> 10;
    const int toneCb = (513 * blue - 340 * green - 173 * red) >> 10;
    const int toneCr = (512 * red - 429 * green - 83 * blue) >> 10;
    if (w >= -(1 << 16) && w <= (1 << 16))
        addToneRow(ops, Tone<std::int32_t> { std::int32_t(w), toneY, toneCb, toneCr }, preserveLuminance);
    else
        addToneRow(ops, Tone<std::int64_t> { w, toneY, toneCb, toneCr }, preserveLuminance);
    return FilmPixelOk;
}

int FilmColorTone(uchar *bgr, int width, int height, int stride, uchar red, uchar green, uchar blue, int strength,
    bool preserveLuminance)
{
    return runSteps(bgr, width, height, stride,
        [&](FilmRowOps &ops) { return filmAddColorTone(ops, red, green, blue, strength, preserveLuminance); });
}

int filmAddGrayscale(FilmRowOps &ops)
{
    ops.add([](uchar *p, int width, int) { grayscaleRow(p, width); });
    return FilmPixelOk;
}

int FilmGrayscale(uchar *bgr, int width, int height, int stride)
{
    return runSteps(bgr, width, height, stride, filmAddGrayscale);
}

int filmAddLut(FilmRowOps &ops, const FilmLut3d *lut)
{
    if (!lut)
        return FilmPixelOk;
    std::shared_ptr<const FilmPackedLut> packed(new (std::nothrow) FilmPackedLut(*lut));
    if (!packed) {
        // No memory for the packed nodes: the plain lookup needs none.
        ops.add([lut](uchar *p, int width, int) {
            for (int x = 0; x < width; ++x, p += 3)
                filmLutSample(*lut, p[0], p[1], p[2], p);
        });
        return FilmPixelOk;
    }
    ops.add([packed](uchar *p, int width, int) { packed->sampleRow(p, width); });
    return FilmPixelOk;
}

int FilmApplyLut(const FilmLut3d *lut, uchar *bgr, int width, int height, int stride)
{
    return runSteps(bgr, width, height, stride, [&](FilmRowOps &ops) { return filmAddLut(ops, lut); });
}

int FilmApplyBuiltinLut(uchar *bgr, int width, int height, int stride)
{
    return FilmApplyLut(&filmBuiltinLut(), bgr, width, height, stride);
}

int filmAddVignette(FilmRowOps &ops, int width, int height, int amount)
{
    if (amount == 0 || width <= 0 || height <= 0)
        return FilmPixelOk;
    const std::int64_t cx = (std::int64_t(width) + 1) >> 1;
    const std::int64_t cy = (std::int64_t(height) + 1) >> 1;
    const std::int64_t r2 = cx * cx + cy * cy;
    int bits = 0;
    while ((r2 >> bits) != 0)
        ++bits;
    const int shift = std::max(0, bits - 12);
    const std::int64_t n = r2 >> shift;

    // weight(d^2) = 4^(-amount / 50 x d^2 / R2) in 1/1024, one entry per
    // 2^shift of squared distance. Negative amounts brighten; their weights
    // are held to the 16-bit range and the products to 0..255.
    // 32-bit entries, which vector code can gather.
    auto weight = std::make_shared<std::vector<std::uint32_t>>(std::size_t(n + 1));
    for (std::int64_t i = 0; i <= n; ++i) {
        const double v = std::pow(4.0, -0.02 * amount * double(i << shift) / double(r2)) * 1024.0 + 0.5;
        (*weight)[std::size_t(i)] = std::uint32_t(std::min(v, 65535.0));
    }
    if (r2 < (std::int64_t(1) << 31)) {
        ops.add([weight, cx = std::int32_t(cx), cy = std::int32_t(cy), shift](uchar *p, int width, int y) {
            vignetteRow<std::int32_t>(p, width, -cx, y - cy, shift, weight->data());
        });
    } else {
        ops.add([weight, cx, cy, shift](uchar *p, int width, int y) {
            vignetteRow<std::int64_t>(p, width, -cx, y - cy, shift, weight->data());
        });
    }
    return FilmPixelOk;
}

int FilmVignette(uchar *bgr, int width, int height, int stride, int amount)
{
    return runSteps(
        bgr, width, height, stride, [&](FilmRowOps &ops) { return filmAddVignette(ops, width, height, amount); });
}
