#include "pictureadjuster.h"

#include "filmcolor.h"
#include "filmcontext.h"
#include "filmparallel.h"
#include "filmpyramid.h"
#include "filmwhitebalance.h"
#include "rand15.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

namespace {

// The scratch image of a picture: 24-bit rows rounded up to 4 bytes.
std::size_t scratchBytes(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    return std::size_t((std::int64_t(width) * 24 + 31) / 32 * 4) * std::size_t(height);
}

FilmImage bgrImage(uchar *data, int width, int height, int stride)
{
    FilmImage image;
    image.width = width;
    image.height = height;
    image.format = FilmFormatBgr8;
    image.stride = stride;
    image.data = data;
    return image;
}

} // namespace

float curveExponent(int curve)
{
    const float q = float(std::int64_t(curve) + 20) / 120.0f;
    return float(double(q) * 4.9 + 0.1);
}

int detailLevelFor(int detail)
{
    // The filter never goes deeper than 8 levels; the clamp keeps huge values
    // from overflowing the conversion.
    const float product = float(detail) * 0.07f;
    return int(std::clamp(product, -1.0e6f, 1.0e6f));
}

double randomHalfToOne()
{
    return zt::rand15() / 32767.0 * 0.5 + 0.5;
}

double mixValues(double t, double a, double b)
{
    return t * a + (1.0 - t) * b;
}

void applyVibrance(PictureAdjuster *, const uchar *src, uchar *dst, int width, int height, int stride, int amount)
{
    // Pictures whose rows are padded beyond three bytes a pixel by more than
    // a pixel (up to 3 wide with 4-byte rows) are left alone.
    if (!src || !dst || width <= 0 || height <= 0 || stride / width != 3)
        return;
    amount = std::clamp(amount, -100, 100);
    const int k = int(-amount * 1.28);
    filmForRowBands(height, width, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uchar *s = src + std::ptrdiff_t(y) * stride;
            uchar *d = dst + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x, s += 3, d += 3) {
                const int b = s[0], g = s[1], r = s[2];
                const int m = std::max({b, g, r});
                const int l = (b + 2 * g + r) >> 2;
                const int delta = (m - l) * k;
                const int in[3] = {b, g, r};
                for (int c = 0; c < 3; ++c) {
                    const int v = in[c];
                    d[c] = uchar(v < m ? std::clamp(v + (((m - v) * delta) >> 14), 0, 255) : v);
                }
            }
        }
    });
}

void applySepia(PictureAdjuster *, uchar *bgr, int width, int height, int stride)
{
    if (!filmBgrUsable(bgr, width, height, stride))
        return;
    auto channel = [](double value) { return uchar(std::clamp(float(value), 0.0f, 255.0f)); };
    filmForRowBands(height, width, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *p = bgr + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x, p += 3) {
                const double b = p[0], g = p[1], r = p[2];
                p[0] = channel(0.272 * r + 0.534 * g + 0.131 * b);
                p[1] = channel(0.349 * r + 0.686 * g + 0.168 * b);
                p[2] = channel(0.393 * r + 0.769 * g + 0.189 * b);
            }
        }
    });
}

void applyPowerCurve(PictureAdjuster *, const uchar *src, uchar *dst, int width, int height, int stride,
                     float exponent)
{
    if (!src || !dst || !filmBgrUsable(dst, width, height, stride))
        return;
    uchar table[256];
    for (int i = 0; i < 256; ++i) {
        const float power = float(std::pow((i + 0.5) / 256.0, double(exponent)));
        // Exponents below zero (curves under -20) overshoot; hold them to a byte.
        const double value = std::clamp(double(power) * 256.0 - 0.5, 0.0, 255.0);
        table[i] = uchar(value);
    }
    filmForRowBands(height, width, [=, &table](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uchar *s = src + std::ptrdiff_t(y) * stride;
            uchar *d = dst + std::ptrdiff_t(y) * stride;
            for (int i = 0; i < width * 3; ++i)
                d[i] = table[s[i]];
        }
    });
}

PictureAdjuster::PictureAdjuster(int width, int height)
    : width(width)
    , height(height)
{
    zt::srand15(std::uint32_t(std::time(nullptr)));
}

PictureAdjuster::~PictureAdjuster()
{
    QMutexLocker locker(&mutex);
    std::vector<uchar>().swap(scratch);
    FilmDestroyContext(filmContext);
    FilmDestroyColorContext(colorContext);
    filmContext = nullptr;
    colorContext = nullptr;
}

void PictureAdjuster::setAdjustments(const PictureAdjustments &record)
{
    QMutexLocker locker(&mutex);
    adjustments = record;
}

uchar *PictureAdjuster::scratchFor(std::size_t bytes)
{
    if (scratch.size() < bytes) {
        try {
            scratch.resize(bytes);
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
    }
    return scratch.empty() ? nullptr : scratch.data();
}

uchar *PictureAdjuster::scratchBuffer()
{
    QMutexLocker locker(&mutex);
    return scratchFor(scratchBytes(width, height));
}

bool PictureAdjuster::ensureFilmContext(uchar *data, int w, int h, int stride)
{
    if (filmContext)
        return true;
    if (FilmCreateContext(&filmContext) != FilmOk) {
        filmContext = nullptr;
        return false;
    }
    const FilmImage image = bgrImage(data, w, h, stride);
    FilmHistograms(filmContext, &image);
    FilmAutoLevels(filmContext);
    return true;
}

int PictureAdjuster::prepareFilmContext(uchar *data, int w, int h, int stride)
{
    QMutexLocker locker(&mutex);
    ensureFilmContext(data, w, h, stride);
    return 0;
}

int PictureAdjuster::applyAdjustments(uchar *bgr, int w, int h, int stride)
{
    QMutexLocker locker(&mutex);
    if (!filmBgrUsable(bgr, w, h, stride))
        return 1;
    const PictureAdjustments &a = adjustments;
    FilmImage image = bgrImage(bgr, w, h, stride);

    if (a.vibrance != 0)
        applyVibrance(this, bgr, bgr, w, h, stride, a.vibrance);

    if (a.contrast != 0 || a.saturation != 0)
        FilmContrastSaturation(bgr, w, h, stride, a.contrast, a.saturation);

    if (a.brightness != 0 || a.sharpness != 0) {
        // Without a context brightness cannot run; sharpening does not need one.
        ensureFilmContext(bgr, w, h, stride);
        if (a.brightness != 0)
            FilmApplyGamma(filmContext, a.brightness, &image);
        if (a.sharpness != 0)
            FilmSharpenImage(filmContext, a.sharpness, &image);
    }

    if (a.curve != 0) {
        const float exponent = curveExponent(a.curve);
        if (exponent != 0.0f)
            applyPowerCurve(this, bgr, bgr, w, h, stride, exponent);
    }

    if (a.temperature != 5000 || a.tint != 10) {
        if (colorContext || FilmCreateColorContext(&colorContext) == FilmOk) {
            const WhiteBalanceRequest request{WhiteBalanceGiven, a.temperature, a.tint};
            FilmApplyWhiteBalance(colorContext, &request, &image);
        } else {
            colorContext = nullptr;
        }
    }

    switch (a.effect) {
    case PictureEffectGrayscale:
        FilmGrayscale(bgr, w, h, stride);
        break;
    case PictureEffectSepia:
        applySepia(this, bgr, w, h, stride);
        break;
    case PictureEffectFilm:
        FilmApplyBuiltinLut(bgr, w, h, stride);
        break;
    default:
        break;
    }

    if (a.toneRed != 255 || a.toneBlue != 255 || a.toneGreen != 255)
        FilmColorTone(bgr, w, h, stride, uchar(a.toneRed), uchar(a.toneGreen), uchar(a.toneBlue), a.toneStrength,
                      a.tonePreserveLuminance);

    if (a.detailLevel > 0) {
        // The scratch image is sized for the constructed picture; a larger
        // buffer grows it rather than being copied past its end.
        const std::size_t bytes = std::size_t(h) * std::size_t(stride);
        uchar *copy = scratchFor(std::max(bytes, scratchBytes(width, height)));
        if (copy) {
            std::memcpy(copy, bgr, bytes);
            FilmMultiScaleDetail(copy, w, h, stride, bgr, detailLevelFor(a.detailLevel), 50);
        }
    }

    if (a.vignette != 0)
        FilmVignette(bgr, w, h, stride, a.vignette);

    return 1;
}
