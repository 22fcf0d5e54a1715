/*
 * Rebuilds single rows of a grain field from a noise tile and a sorted list of copy offsets. The
 * constructor makes all random draws and works out the resampling taps; after that the shared
 * object is only read, so several cursors can use it at once. A cursor's row either gathers an
 * unzoomed row directly, or gathers crop rows, enlarges each along its width, caches them and
 * blends them down the columns. A cursor holds a reference to its FilmGrainRows, which must
 * outlive it.
 */
#include "filmgrainrows.h"

#include <algorithm>
#include <new>

namespace {

// Samples a padded crop row holds before and after the crop.
constexpr int RunPad = 2;

// One enlarged row: out[x] = (sum of weight x in[tap]) >> 10 for each sample.
// `in` is the padded run, so the unclamped taps first .. first + Taps - 1
// read the same values as the clamped ones.
template <int Taps>
void enlargeRow(
    const std::int16_t *__restrict in, const FilmResampleTaps *taps, int width, std::int16_t *__restrict out)
{
    for (int x = 0; x < width; ++x, out += 3) {
        const FilmResampleTaps &t = taps[x];
        // With first = -2 this is the very start of the padded run.
        const std::int16_t *s = in + (t.first + RunPad) * 3;
        for (int c = 0; c < 3; ++c) {
            int sum = 0;
            for (int i = 0; i < Taps; ++i)
                sum += t.weight[i] * s[i * 3 + c];
            // The shift rounds down, also for negative sums: weights 512 and 512 on samples -3 and
            // 0 give -1536 >> 10 = -2. Rounding here and again in blendRows makes the order, rows
            // before columns, part of the result.
            out[c] = std::int16_t(sum >> 10);
        }
    }
}

template <int Taps>
void blendRows(const std::int16_t *const *in, const int *weight, std::size_t n, std::int16_t *__restrict out)
{
    // Clamped taps may make these pointers equal, which __restrict allows because the inputs are
    // only read; `out` must be a separate buffer.
    const std::int16_t *__restrict a = in[0];
    const std::int16_t *__restrict b = in[1];
    if constexpr (Taps == 2) {
        const int wa = weight[0], wb = weight[1];
        for (std::size_t i = 0; i < n; ++i)
            out[i] = std::int16_t((wa * a[i] + wb * b[i]) >> 10);
    } else {
        const std::int16_t *__restrict c = in[2];
        const std::int16_t *__restrict d = in[3];
        const int wa = weight[0], wb = weight[1], wc = weight[2], wd = weight[3];
        for (std::size_t i = 0; i < n; ++i)
            out[i] = std::int16_t((wa * a[i] + wb * b[i] + wc * c[i] + wd * d[i]) >> 10);
    }
}

} // namespace

FilmGrainRows::FilmGrainRows(int width, int height, int type, int strength, double scale)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
{
    // Status stays 0 and m_zero stays true here, so such a field delivers zeros without being an
    // error.
    if (!filmGrainType(type) || m_width == 0 || m_height == 0)
        return;
    try {
        const FilmGrainShape shape = filmGrainShape(type, strength, scale);
        FilmRandom random { std::uint32_t(type) };
        m_tile = filmGrainTile(type, shape.amplitude, random);
        const std::int64_t total = std::int64_t(m_width) * m_height;
        // A gap is at most 15000 + 29999 = 44999 pixels, so gather never reads past the tile's
        // 60000. The draw that carries `at` beyond the end still advances the generator, and the
        // crop drawn later depends on it.
        for (std::int64_t at = 0; at < total; at += 15000 + random.next() % 30000)
            m_offsets.push_back(at);
        m_zero = false;

        // The same zoom decision and crop draw as FilmResampleNoise.
        if (shape.zoom >= 1.0 && shape.zoom > 1.000001) {
            m_zoomed = true;
            m_cubic = shape.zoom >= 2.0;
            m_crop = filmNoiseCrop(m_width, m_height, shape.zoom, random);
            m_columnTaps.resize(std::size_t(m_width));
            m_rowTaps.resize(std::size_t(m_height));
            for (int x = 0; x < m_width; ++x)
                m_columnTaps[std::size_t(x)] = filmResampleTaps(x, m_crop.width, m_width, m_cubic);
            for (int y = 0; y < m_height; ++y)
                m_rowTaps[std::size_t(y)] = filmResampleTaps(y, m_crop.height, m_height, m_cubic);
        }
    } catch (const std::bad_alloc &) {
        m_status = -2;
        // m_zero may already be false and the tap tables incomplete, so it is set back to keep
        // row() away from them.
        m_zero = true;
    }
}

// With copies at 0, 20000 and 50000, 30 pixels from 19990 on are 10 from tile pixel 19990, then 20
// from tile pixel 0. `first` must not be negative; the offset 0 then guarantees a copy to start
// from.
void FilmGrainRows::gather(std::int64_t first, int count, std::int16_t *out) const
{
    // The copy in force at `first` is the last one starting at or before it.
    auto copy = std::upper_bound(m_offsets.begin(), m_offsets.end(), first) - 1;
    std::int64_t at = first;
    const std::int64_t end = first + count;
    while (at < end) {
        const auto next = copy + 1;
        const std::int64_t until = std::min(end, next == m_offsets.end() ? end : *next);
        std::copy_n(m_tile.data() + std::size_t(at - *copy) * 3, std::size_t(until - at) * 3, out);
        out += (until - at) * 3;
        at = until;
        copy = next;
    }
}

FilmGrainRows::Cursor::Cursor(const FilmGrainRows &rows)
    : m_rows(rows)
    , m_out(std::size_t(rows.m_width) * 3, 0)
{
    if (rows.m_zoomed) {
        m_run.resize(std::size_t(rows.m_crop.width + 2 * RunPad) * 3);
        m_slots.resize(std::size_t(rows.m_width) * 3 * 4);
    }
}

const std::int16_t *FilmGrainRows::Cursor::cropRow(int cropY)
{
    // The taps of one output row are at most four consecutive crop rows, so
    // a crop row's slot by its low two bits never evicts a row still needed.
    const int slot = cropY & 3;
    std::int16_t *out = m_slots.data() + std::size_t(slot) * std::size_t(m_rows.m_width) * 3;
    // Going from crop rows 5..8 to 6..9 computes only row 9, which replaces row 5 in slot 1.
    if (m_slotRow[slot] != cropY) {
        const FilmNoiseCrop &crop = m_rows.m_crop;
        std::int16_t *run = m_run.data();
        m_rows.gather(std::int64_t(crop.y + cropY) * m_rows.m_width + crop.x, crop.width, run + RunPad * 3);
        for (int i = 0; i < RunPad; ++i)
            for (int c = 0; c < 3; ++c) {
                run[i * 3 + c] = run[RunPad * 3 + c];
                run[(RunPad + crop.width + i) * 3 + c] = run[(RunPad + crop.width - 1) * 3 + c];
            }
        if (m_rows.m_cubic)
            enlargeRow<4>(m_run.data(), m_rows.m_columnTaps.data(), m_rows.m_width, out);
        else
            enlargeRow<2>(m_run.data(), m_rows.m_columnTaps.data(), m_rows.m_width, out);
        m_slotRow[slot] = cropY;
    }
    return out;
}

const std::int16_t *FilmGrainRows::Cursor::row(int y)
{
    // Tested before anything else, since the tile and tap tables may be empty when m_zero is set.
    if (m_rows.m_zero || y < 0 || y >= m_rows.m_height) {
        std::fill(m_out.begin(), m_out.end(), std::int16_t(0));
        return m_out.data();
    }
    if (!m_rows.m_zoomed) {
        m_rows.gather(std::int64_t(y) * m_rows.m_width, m_rows.m_width, m_out.data());
        return m_out.data();
    }
    const FilmResampleTaps &t = m_rows.m_rowTaps[std::size_t(y)];
    const int taps = m_rows.m_cubic ? 4 : 2;
    const std::int16_t *in[4];
    for (int i = 0; i < taps; ++i)
        in[i] = cropRow(t.tap[i]);
    if (taps == 4)
        blendRows<4>(in, t.weight, m_out.size(), m_out.data());
    else
        blendRows<2>(in, t.weight, m_out.size(), m_out.data());
    return m_out.data();
}
