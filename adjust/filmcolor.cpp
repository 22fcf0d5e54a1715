#include "filmcolor.h"

#include "filmlut.h"
#include "filmparallel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

inline uchar clampByte(std::int64_t v)
{
    return uchar(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Maps all three channels of every pixel through one 256-entry table.
void mapChannels(uchar *bgr, int width, int height, int stride, const uchar *table)
{
    filmForRowBands(height, width, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *p = bgr + std::ptrdiff_t(y) * stride;
            for (int i = 0, n = width * 3; i < n; ++i)
                p[i] = table[p[i]];
        }
    });
}

struct YCbCr
{
    std::int64_t y, cb, cr;
};

inline YCbCr toYCbCr(std::int64_t r, std::int64_t g, std::int64_t b)
{
    return {(306 * r + 601 * g + 117 * b) >> 10, (513 * b - 340 * g - 173 * r) >> 10,
            (512 * r - 429 * g - 83 * b) >> 10};
}

inline void fromYCbCr(std::int64_t y, std::int64_t cb, std::int64_t cr, uchar *pixel)
{
    pixel[0] = clampByte((1024 * y + 2164 * cb) >> 10);
    pixel[1] = clampByte((1024 * y - 352 * cb - 731 * cr) >> 10);
    pixel[2] = clampByte((1024 * y + 1437 * cr) >> 10);
}

} // namespace

int FilmContrastSaturation(uchar *bgr, int width, int height, int stride, int contrast, int saturation)
{
    const bool usable = filmBgrUsable(bgr, width, height, stride);
    if (contrast != 0 && usable) {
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
        mapChannels(bgr, width, height, stride, table);
    }
    if (saturation == 0)
        return FilmPixelOk;
    if (saturation < -100 || saturation > 100)
        return FilmBadArgument;
    if (!usable)
        return FilmPixelOk;

    // Each channel moves away from the largest one by saturation % of their
    // difference: (128 c - off[c] + off[hi]) / 128 with off ~ -1.28 c x saturation.
    int off[256];
    int base[256];
    for (int i = 0; i < 256; ++i) {
        const int d = 50 - 128 * i * saturation;
        off[i] = d / 100; // C++ division truncates toward zero
        base[i] = 128 * i - off[i];
    }
    filmForRowBands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *p = bgr + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x, p += 3) {
                const int hi = std::max({p[0], p[1], p[2]});
                const int lo = std::min({p[0], p[1], p[2]});
                if (lo == hi)
                    continue;
                const int shift = off[hi];
                for (int c = 0; c < 3; ++c)
                    p[c] = clampByte((base[p[c]] + shift) >> 7);
            }
        }
    });
    return FilmPixelOk;
}

int FilmColorTone(uchar *bgr, int width, int height, int stride, uchar red, uchar green, uchar blue,
                  int strength, bool preserveLuminance)
{
    if (strength == 0 || !filmBgrUsable(bgr, width, height, stride))
        return FilmPixelOk;
    // Strengths beyond 100 extrapolate; 64-bit arithmetic keeps even absurd
    // ones from overflowing.
    const std::int64_t w = std::int64_t(std::trunc(double(strength) * 10.24 + 0.5));
    const YCbCr tone = toYCbCr(red, green, blue);

    filmForRowBands(height, width, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *p = bgr + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x, p += 3) {
                const YCbCr c = toYCbCr(p[2], p[1], p[0]);
                const std::int64_t cbTarget = (tone.cb * c.y + tone.y * c.cb) >> 8;
                const std::int64_t crTarget = (tone.cr * c.y + tone.y * c.cr) >> 8;
                const std::int64_t cb = (c.cb * (1024 - w) + cbTarget * w) >> 10;
                const std::int64_t cr = (c.cr * (1024 - w) + crTarget * w) >> 10;
                if (preserveLuminance) {
                    // Highlights fade back to their own colour, so white stays white.
                    const std::int64_t h = std::max<std::int64_t>(0, ((3 * c.y) >> 1) - 128);
                    fromYCbCr(c.y, (cb * (256 - h) + c.cb * h) >> 8, (cr * (256 - h) + c.cr * h) >> 8, p);
                } else {
                    const std::int64_t luma = (c.y * (1024 - w) + ((tone.y * c.y) >> 8) * w) >> 10;
                    fromYCbCr(luma, cb, cr, p);
                }
            }
        }
    });
    return FilmPixelOk;
}

int FilmGrayscale(uchar *bgr, int width, int height, int stride)
{
    if (!filmBgrUsable(bgr, width, height, stride))
        return FilmPixelOk;
    filmForRowBands(height, width, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *p = bgr + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x, p += 3)
                p[0] = p[1] = p[2] = uchar(filmLuma(p[2], p[1], p[0]));
        }
    });
    return FilmPixelOk;
}

int FilmApplyLut(const FilmLut3d *lut, uchar *bgr, int width, int height, int stride)
{
    if (!lut || !filmBgrUsable(bgr, width, height, stride))
        return FilmPixelOk;
    filmForRowBands(height, width, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *p = bgr + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x, p += 3)
                filmLutSample(*lut, p[0], p[1], p[2], p);
        }
    });
    return FilmPixelOk;
}

int FilmApplyBuiltinLut(uchar *bgr, int width, int height, int stride)
{
    return FilmApplyLut(&filmBuiltinLut(), bgr, width, height, stride);
}

int FilmVignette(uchar *bgr, int width, int height, int stride, int amount)
{
    if (amount == 0 || !filmBgrUsable(bgr, width, height, stride))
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
    std::vector<std::uint16_t> weight(std::size_t(n + 1));
    for (std::int64_t i = 0; i <= n; ++i) {
        const double v = std::pow(4.0, -0.02 * amount * double(i << shift) / double(r2)) * 1024.0 + 0.5;
        weight[std::size_t(i)] = std::uint16_t(std::min(v, 65535.0));
    }
    filmForRowBands(height, width, [&, cx, cy, shift](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *p = bgr + std::ptrdiff_t(y) * stride;
            const std::int64_t dy = y - cy;
            for (int x = 0; x < width; ++x, p += 3) {
                const std::int64_t dx = x - cx;
                const std::int64_t w = weight[std::size_t((dx * dx + dy * dy) >> shift)];
                p[0] = clampByte((p[0] * w) >> 10);
                p[1] = clampByte((p[1] * w) >> 10);
                p[2] = clampByte((p[2] * w) >> 10);
            }
        }
    });
    return FilmPixelOk;
}
