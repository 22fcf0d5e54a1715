#pragma once

#include "filmgrain.h"

#include <cstdint>
#include <vector>

// The rows of a grain field computed on demand, for rendering a picture in
// row bands without holding its whole field (six bytes a pixel). Row y equals
// row y of FilmGrainField for the same picture and type.
//
// The field before its zoom is the noise tile copied at increasing offsets,
// each copy overwriting the tail of the one before; as every gap is shorter
// than the tile, a pixel takes its value from the last copy starting at or
// before it. The zoom enlarges a crop of that field, so a zoomed row needs
// only the two or four crop rows under it, each enlarged along its row once.
class FilmGrainRows
{
public:
    // Draws the tile, the copy offsets and the crop from the type's
    // generator, in the order FilmGrainField draws them.
    FilmGrainRows(int width, int height, int type, int strength, double scale);

    // 0, or -2 when memory ran out while preparing.
    int status() const { return m_status; }

    // Per band state: the crop rows already enlarged along their rows and
    // the row being delivered. Each band has its own.
    class Cursor
    {
    public:
        explicit Cursor(const FilmGrainRows &rows);
        // The width x 3 samples of row y; valid until the next call.
        const std::int16_t *row(int y);

    private:
        const std::int16_t *cropRow(int cropY);

        const FilmGrainRows &m_rows;
        // A crop row before its zoom, with its edge samples repeated twice
        // on either side so that taps need no clamping.
        std::vector<std::int16_t> m_run;
        std::vector<std::int16_t> m_out; // the row handed out
        std::vector<std::int16_t> m_slots; // four enlarged crop rows
        int m_slotRow[4] = { -1, -1, -1, -1 };
    };

private:
    // Copies `count` pixels of the unzoomed field from pixel `first` on.
    void gather(std::int64_t first, int count, std::int16_t *out) const;

    int m_width = 0;
    int m_height = 0;
    int m_status = 0;
    bool m_zero = true;
    bool m_zoomed = false;
    bool m_cubic = false;
    FilmNoiseCrop m_crop;
    std::vector<std::int16_t> m_tile;
    std::vector<std::int64_t> m_offsets;
    std::vector<FilmResampleTaps> m_columnTaps; // per output column
    std::vector<FilmResampleTaps> m_rowTaps; // per output row
};

// Adds one row of grain to a BGR row: each channel moves by its sample times
// the response of the pixel's own colour cell, in 1/256, held to 0..255.
inline void filmAddGrainRow(uchar *p, const std::int16_t *grain, int width, const FilmGrainTable &table)
{
    for (int x = 0; x < width; ++x, p += 3, grain += 3) {
        const uchar *response = table.cell + FilmData::grainCell(p[0], p[1], p[2]);
        for (int c = 0; c < 3; ++c) {
            const int v = p[c] + ((grain[c] * response[c]) >> 8);
            p[c] = uchar(v < 0 ? 0 : (v > 255 ? 255 : v));
        }
    }
}
