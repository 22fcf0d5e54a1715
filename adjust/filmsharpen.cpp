#include "filmsharpen.h"

#include "filmparallel.h"
#include "filmvector.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Luma of a row of BGR pixels: (117 B + 601 G + 306 R) >> 10.
FILM_VECTOR_CLONES
void lumaRow(const uchar *p, int width, uchar *luma)
{
    for (int x = 0; x < width; ++x)
        luma[x] = uchar((117 * p[3 * x] + 601 * p[3 * x + 1] + 306 * p[3 * x + 2]) >> 10);
}

// The 1-4-6-4-1 blur across columns 2 .. width - 3, >> 4 (at most 255).
FILM_VECTOR_CLONES
void blurAcross(const uchar *l, int width, uchar *out)
{
    for (int x = 2; x < width - 2; ++x)
        out[x] = uchar((l[x - 2] + 4 * l[x - 1] + 6 * l[x] + 4 * l[x + 1] + l[x + 2]) >> 4);
}

// One row of the mask: the 1-4-6-4-1 blur down the five rows blurred across,
// centred on the row, the difference from its luma, and where that exceeds
// the threshold (diff x gain) >> 8 added to blue, green and red. The shift is
// computed in T (32 bits unless the gain is absurd); a change beyond +-255
// saturates every byte anyway, so it is held to that and the bytes take it
// in 16 bits.
template <typename T>
FILM_VECTOR_CLONES void maskRow(
    uchar *p, const uchar *luma, const uchar *const rows[5], int width, int threshold, T gain, std::int16_t *change)
{
    const uchar *r0 = rows[0], *r1 = rows[1], *r2 = rows[2], *r3 = rows[3], *r4 = rows[4];
    for (int x = 2; x < width - 2; ++x) {
        const int blurred = (r0[x] + 4 * r1[x] + 6 * r2[x] + 4 * r3[x] + r4[x]) >> 4;
        const int diff = luma[x] - blurred;
        const T m = (T(diff) * gain) >> 8;
        const int held = int(std::clamp<T>(m, -255, 255));
        change[x] = std::int16_t((diff > threshold || diff < -threshold) ? held : 0);
    }
    for (int x = 2; x < width - 2; ++x) {
        const int m = change[x];
        uchar *q = p + 3 * x;
        q[0] = uchar(std::clamp(q[0] + m, 0, 255));
        q[1] = uchar(std::clamp(q[1] + m, 0, 255));
        q[2] = uchar(std::clamp(q[2] + m, 0, 255));
    }
}

// Rows of one band: its own rows are taken from the picture as they are
// reached; the two rows above and below it belong to the neighbouring bands,
// which may change them at any time, so their blurred luma is made before the
// bands start.
class SharpenBand
{
public:
    static constexpr int Halo = 4; // rows first - 2, first - 1, end, end + 1

    SharpenBand(uchar *buffer, int width)
        : m_width(width)
        , m_buffer(buffer)
    {
    }

    static std::size_t bytes(int width) { return std::size_t(width) * (5 + 5 + Halo + 2 * sizeof(std::int16_t)); }

    uchar *blurred(int slot) const { return m_buffer + std::size_t(slot) * m_width; }
    uchar *luma(int slot) const { return blurred(5 + slot); }
    uchar *halo(int i) const { return blurred(10 + i); }
    std::int16_t *change() const { return reinterpret_cast<std::int16_t *>(blurred(10 + Halo)); }

private:
    int m_width;
    uchar *m_buffer;
};

struct Sharpen
{
    const uchar *src;
    uchar *dst;
    int width, height, stride;
    int threshold;
    std::int64_t gain;
    const FilmRowOps &before;
    const FilmRowOps &after;

    // The row as the steps before the sharpening leave it, in `row`.
    void prepareRow(int y, uchar *row) const
    {
        if (row != src + std::ptrdiff_t(y) * stride)
            std::memcpy(row, src + std::ptrdiff_t(y) * stride, std::size_t(stride));
        before.apply(row, width, y);
    }

    // The blurred luma of the rows next to a band, from the untouched picture.
    void prepareHalo(const SharpenBand &band, int first, int end, uchar *row, uchar *luma) const
    {
        const int rows[SharpenBand::Halo] = { first - 2, first - 1, end, end + 1 };
        for (int i = 0; i < SharpenBand::Halo; ++i) {
            const int y = rows[i];
            if (y < 0 || y >= height || (y >= first && y < end))
                continue;
            prepareRow(y, row);
            lumaRow(row, width, luma);
            blurAcross(luma, width, band.halo(i));
        }
    }

    void runBand(const SharpenBand &band, int first, int end) const
    {
        const uchar *rows[5] = {};
        auto blurredRow = [&](int y) -> const uchar * {
            if (y < first)
                return band.halo(y - first + 2);
            if (y >= end)
                return band.halo(y - end + 2);
            return band.blurred(y % 5);
        };
        int next = first; // the next own row to take
        for (int y = first; y < end; ++y) {
            for (; next < end && next <= y + 2; ++next) {
                uchar *row = dst + std::ptrdiff_t(next) * stride;
                prepareRow(next, row);
                lumaRow(row, width, band.luma(next % 5));
                blurAcross(band.luma(next % 5), width, band.blurred(next % 5));
            }
            uchar *row = dst + std::ptrdiff_t(y) * stride;
            if (y >= 2 && y < height - 2) {
                for (int i = 0; i < 5; ++i)
                    rows[i] = blurredRow(y - 2 + i);
                // Gains up to 2^22 keep diff x gain (|diff| < 256) within 31 bits.
                if (gain >= -(1 << 22) && gain <= (1 << 22))
                    maskRow<std::int32_t>(
                        row, band.luma(y % 5), rows, width, threshold, std::int32_t(gain), band.change());
                else
                    maskRow<std::int64_t>(row, band.luma(y % 5), rows, width, threshold, gain, band.change());
            }
            after.apply(row, width, y);
        }
    }
};

// The row steps without the sharpening.
void runSteps(
    const uchar *src, uchar *dst, int width, int height, int stride, const FilmRowOps &before, const FilmRowOps &after)
{
    before.run(src, dst, width, height, stride);
    after.run(dst, dst, width, height, stride);
}

} // namespace

int filmSharpenRows(const uchar *src, uchar *dst, int width, int height, int stride, int amount,
    const FilmRowOps &before, const FilmRowOps &after)
{
    if (!src || !filmBgrUsable(dst, width, height, stride))
        return 0;
    if (amount == 0 || width <= 4 || height <= 4) {
        runSteps(src, dst, width, height, stride, before, after);
        return 0;
    }

    const int bands = filmBandCount(height, width);
    std::vector<uchar> buffer;
    try {
        // Per band its rows, then one row and its luma to make the halos.
        buffer.resize(std::size_t(bands) * SharpenBand::bytes(width) + std::size_t(stride) + std::size_t(width));
    } catch (const std::bad_alloc &) {
        runSteps(src, dst, width, height, stride, before, after);
        return -201;
    }
    const Sharpen sharpen { src, dst, width, height, stride, 4 - amount / 25, std::int64_t(10) * amount, before,
        after };
    std::vector<SharpenBand> bandRows;
    bandRows.reserve(std::size_t(bands));
    uchar *haloRow = buffer.data() + std::size_t(bands) * SharpenBand::bytes(width);
    for (int band = 0; band < bands; ++band) {
        bandRows.emplace_back(buffer.data() + std::size_t(band) * SharpenBand::bytes(width), width);
        sharpen.prepareHalo(bandRows.back(), filmBandFirstRow(height, bands, band),
            filmBandFirstRow(height, bands, band + 1), haloRow, haloRow + stride);
    }
    filmRunIndexedBands(
        height, bands, [&](int band, int first, int end) { sharpen.runBand(bandRows[std::size_t(band)], first, end); });
    return 0;
}
