#include "pictureadjuster.h"

#include "filmcolor.h"
#include "filmcontext.h"
#include "filmlut.h"
#include "filmparallel.h"
#include "filmpyramid.h"
#include "filmsharpen.h"
#include "filmvector.h"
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

namespace {

bool vibranceApplies(int width, int stride)
{
    // Pictures whose rows are padded beyond three bytes a pixel by more than
    // a pixel (up to 3 wide with 4-byte rows) are left alone.
    return width > 0 && stride / width == 3;
}

FILM_VECTOR_CLONES
void vibranceRow(uchar *p, int width, int k)
{
    for (int x = 0; x < width; ++x, p += 3) {
        const int b = p[0], g = p[1], r = p[2];
        const int m = std::max(std::max(b, g), r);
        const int delta = (m - ((b + 2 * g + r) >> 2)) * k;
        // The largest channel moves by (0 x delta) >> 14 = 0, so it needs
        // no test of its own.
        p[0] = uchar(std::clamp(b + (((m - b) * delta) >> 14), 0, 255));
        p[1] = uchar(std::clamp(g + (((m - g) * delta) >> 14), 0, 255));
        p[2] = uchar(std::clamp(r + (((m - r) * delta) >> 14), 0, 255));
    }
}

void addVibrance(FilmRowOps &ops, int amount)
{
    amount = std::clamp(amount, -100, 100);
    const int k = int(-amount * 1.28);
    ops.add([k](uchar *p, int width, int) { vibranceRow(p, width, k); });
}

// Double products summed in a fixed order, then single precision: the same
// operations in every build, so vectorised clones give the same bytes.
FILM_VECTOR_CLONES
void sepiaRow(uchar *p, int width)
{
    auto channel = [](double value) { return uchar(std::clamp(float(value), 0.0f, 255.0f)); };
    for (int x = 0; x < width; ++x, p += 3) {
        const double b = p[0], g = p[1], r = p[2];
        p[0] = channel(0.272 * r + 0.534 * g + 0.131 * b);
        p[1] = channel(0.349 * r + 0.686 * g + 0.168 * b);
        p[2] = channel(0.393 * r + 0.769 * g + 0.189 * b);
    }
}

void addSepia(FilmRowOps &ops)
{
    ops.add([](uchar *p, int width, int) { sepiaRow(p, width); });
}

void addPowerCurve(FilmRowOps &ops, float exponent)
{
    uchar table[256];
    for (int i = 0; i < 256; ++i) {
        const float power = float(std::pow((i + 0.5) / 256.0, double(exponent)));
        // Exponents below zero (curves under -20) overshoot; hold them to a byte.
        const double value = std::clamp(double(power) * 256.0 - 0.5, 0.0, 255.0);
        table[i] = uchar(value);
    }
    ops.addTable(table);
}

// Runs steps from src into dst, rows `stride` apart in both; only the pixels
// of dst are written.
void runSteps(const uchar *src, uchar *dst, int width, int height, int stride, const FilmRowOps &ops)
{
    if (src == dst) {
        ops.run(dst, dst, width, height, stride);
        return;
    }
    filmForRowBands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *row = dst + std::ptrdiff_t(y) * stride;
            std::memcpy(row, src + std::ptrdiff_t(y) * stride, std::size_t(width) * 3);
            ops.apply(row, width, y);
        }
    });
}

} // namespace

void applyVibrance(PictureAdjuster *, const uchar *src, uchar *dst, int width, int height, int stride, int amount)
{
    if (!src || !dst || height <= 0 || !vibranceApplies(width, stride))
        return;
    FilmRowOps ops;
    addVibrance(ops, amount);
    runSteps(src, dst, width, height, stride, ops);
}

void applySepia(PictureAdjuster *, uchar *bgr, int width, int height, int stride)
{
    if (!filmBgrUsable(bgr, width, height, stride))
        return;
    FilmRowOps ops;
    addSepia(ops);
    ops.run(bgr, bgr, width, height, stride);
}

void applyPowerCurve(PictureAdjuster *, const uchar *src, uchar *dst, int width, int height, int stride, float exponent)
{
    if (!src || !dst || !filmBgrUsable(dst, width, height, stride))
        return;
    FilmRowOps ops;
    addPowerCurve(ops, exponent);
    runSteps(src, dst, width, height, stride, ops);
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
    const FilmImage image = bgrImage(bgr, w, h, stride);

    // The steps run in a fixed order. The pointwise ones collect in `ops` and
    // run together row by row, in as few passes over the picture as the
    // steps that read neighbouring rows (sharpening, detail) allow.
    FilmRowOps ops;
    if (a.vibrance != 0 && vibranceApplies(w, stride))
        addVibrance(ops, a.vibrance);

    if (a.contrast != 0 || a.saturation != 0)
        filmAddContrastSaturation(ops, a.contrast, a.saturation);

    FilmRowOps beforeSharpening;
    const bool sharpen = a.sharpness != 0;
    if (a.brightness != 0 || a.sharpness != 0) {
        if (!filmContext) {
            // The one measurement sees the picture as the steps so far left it.
            ops.run(bgr, bgr, w, h, stride);
            ops.clear();
            ensureFilmContext(bgr, w, h, stride);
        }
        // Without a context brightness cannot run; sharpening does not need one.
        if (a.brightness != 0)
            filmAddGamma(ops, filmContext, a.brightness);
        if (sharpen)
            std::swap(beforeSharpening, ops);
    }

    if (a.curve != 0) {
        const float exponent = curveExponent(a.curve);
        if (exponent != 0.0f)
            addPowerCurve(ops, exponent);
    }

    if (a.temperature != 5000 || a.tint != 10) {
        // A given white needs no look at the pixels, so it can be chosen
        // before the steps ahead of it have run.
        if (colorContext || FilmCreateColorContext(&colorContext) == FilmOk) {
            const WhiteBalanceRequest request { WhiteBalanceGiven, a.temperature, a.tint };
            filmAddWhiteBalance(ops, colorContext, &request, &image);
        } else {
            colorContext = nullptr;
        }
    }

    switch (a.effect) {
    case PictureEffectGrayscale:
        filmAddGrayscale(ops);
        break;
    case PictureEffectSepia:
        addSepia(ops);
        break;
    case PictureEffectFilm:
        filmAddLut(ops, &filmBuiltinLut());
        break;
    default:
        break;
    }

    if (a.toneRed != 255 || a.toneBlue != 255 || a.toneGreen != 255)
        filmAddColorTone(
            ops, uchar(a.toneRed), uchar(a.toneGreen), uchar(a.toneBlue), a.toneStrength, a.tonePreserveLuminance);

    // Detail reads a copy of the picture and writes the picture, so the pass
    // before it writes that copy (the scratch image) instead of the picture.
    // The scratch image is sized for the constructed picture; a larger buffer
    // grows it rather than being copied past its end.
    const std::size_t bytes = std::size_t(h) * std::size_t(stride);
    uchar *copy = a.detailLevel > 0 ? scratchFor(std::max(bytes, scratchBytes(width, height))) : nullptr;
    FilmRowOps afterDetail;
    if (a.vignette != 0)
        filmAddVignette(copy ? afterDetail : ops, w, h, a.vignette);

    uchar *target = copy ? copy : bgr;
    if (sharpen) {
        filmSharpenRows(bgr, target, w, h, stride, a.sharpness, beforeSharpening, ops);
    } else if (!ops.empty() || copy) {
        ops.run(bgr, target, w, h, stride);
    }

    if (copy) {
        if (!filmMultiScaleDetail(copy, w, h, stride, bgr, detailLevelFor(a.detailLevel), 50, afterDetail)) {
            // No memory for the detail: the picture as the steps before it left it.
            std::memcpy(bgr, copy, bytes);
            afterDetail.run(bgr, bgr, w, h, stride);
        }
    }
    return 1;
}
