#pragma once

#include "filmrowops.h"
#include "filmtypes.h"

#include <cstdint>

// Trilinear lookup in a FilmLut3d. Node k stands for the input 16 k, so a byte
// v lies between nodes v >> 4 and (v >> 4) + 1 at fraction (v & 15) / 16; the
// eight corner weights are products of (16 - f) and f and sum to 4096.
inline void filmLutSample(const FilmLut3d &lut, int b, int g, int r, uchar out[3])
{
    const int b0 = b >> 4, g0 = g >> 4, r0 = r >> 4;
    const int fb = b & 15, fg = g & 15, fr = r & 15;
    const int base = FilmLut3d::index(b0, g0, r0);
    constexpr int db = 1, dg = FilmLut3d::Nodes, dr = FilmLut3d::Nodes * FilmLut3d::Nodes;
    const int w000 = (16 - fb) * (16 - fg) * (16 - fr);
    const int w100 = fb * (16 - fg) * (16 - fr);
    const int w010 = (16 - fb) * fg * (16 - fr);
    const int w110 = fb * fg * (16 - fr);
    const int w001 = (16 - fb) * (16 - fg) * fr;
    const int w101 = fb * (16 - fg) * fr;
    const int w011 = (16 - fb) * fg * fr;
    const int w111 = fb * fg * fr;
    for (int c = 0; c < 3; ++c) {
        const uchar *p = lut.plane[c] + base;
        const int sum = w000 * p[0] + w100 * p[db] + w010 * p[dg] + w110 * p[db + dg] + w001 * p[dr] + w101 * p[db + dr]
            + w011 * p[dg + dr] + w111 * p[db + dg + dr];
        out[c] = uchar(sum >> 12);
    }
}

// The same lookup with the three planes packed per node, for applying one
// table to many pixels. A node holds blue, green and red in 21-bit lanes of
// one 64-bit word, so the trilinear sum is built for all three channels at
// once as nested interpolations along blue, green and red: by distributivity
// they equal the sum of the eight weighted corners exactly, and no lane can
// overflow (255 x 4096 < 2^21).
//
// The interpolation along blue is done ahead for every blue byte between
// every pair of neighbouring nodes (17 x 17 x 256 words), so a pixel reads
// four words and interpolates along green and red only. Each of those steps
// is written a (16 - f) + b f = 16 a + (b - a) f, one product instead of two.
// A lane of b - a may be negative and borrow from the lane above, but the
// words only ever go through additions, subtractions and products with small
// integers, which wrap consistently modulo 2^64: the final word is still the
// exact sum of its lanes, each in 0 .. 2^21 - 1.
class FilmPackedLut
{
public:
    explicit FilmPackedLut(const FilmLut3d &lut)
    {
        auto node = [&](int i) {
            return std::uint64_t(lut.plane[0][i]) | (std::uint64_t(lut.plane[1][i]) << Lane)
                | (std::uint64_t(lut.plane[2][i]) << (2 * Lane));
        };
        for (int greenRed = 0; greenRed < Rows; ++greenRed)
            for (int b = 0; b < 256; ++b) {
                const int i = (b >> 4) + FilmLut3d::Nodes * greenRed;
                m_blue[greenRed * 256 + b] = mix(node(i), node(i + 1), std::uint64_t(b & 15));
            }
    }

    void sample(int b, int g, int r, uchar out[3]) const
    {
        constexpr int dg = 256, dr = FilmLut3d::Nodes * 256;
        const std::uint64_t *n = m_blue + ((r >> 4) * FilmLut3d::Nodes + (g >> 4)) * 256 + b;
        const std::uint64_t fg = std::uint64_t(g & 15), fr = std::uint64_t(r & 15);
        const std::uint64_t v = mix(mix(n[0], n[dg], fg), mix(n[dr], n[dr + dg], fg), fr);
        constexpr std::uint64_t mask = (std::uint64_t(1) << Lane) - 1;
        out[0] = uchar((v & mask) >> 12);
        out[1] = uchar(((v >> Lane) & mask) >> 12);
        out[2] = uchar((v >> (2 * Lane)) >> 12);
    }

    // Maps a row of width BGR pixels in place.
    void sampleRow(uchar *p, int width) const
    {
        for (int x = 0; x < width; ++x, p += 3)
            sample(p[0], p[1], p[2], p);
    }

private:
    static constexpr int Lane = 21;
    static constexpr int Rows = FilmLut3d::Nodes * FilmLut3d::Nodes; // green and red node pairs

    static std::uint64_t mix(std::uint64_t a, std::uint64_t b, std::uint64_t f) { return (a << 4) + (b - a) * f; }

    std::uint64_t m_blue[Rows * 256];
};

// Maps every pixel of a BGR buffer through a table in place; 1.
int FilmApplyLut(const FilmLut3d *lut, uchar *bgr, int width, int height, int stride);
// The same as a row step; the table must outlive the chain. 1.
int filmAddLut(FilmRowOps &ops, const FilmLut3d *lut);

// The built-in film look, written by the film-data generator at build time;
// the same values fill presets 27 and 28 of the film data.
const FilmLut3d &filmBuiltinLut();
