#pragma once

#include "filmtypes.h"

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
        const int sum = w000 * p[0] + w100 * p[db] + w010 * p[dg] + w110 * p[db + dg] + w001 * p[dr]
            + w101 * p[db + dr] + w011 * p[dg + dr] + w111 * p[db + dg + dr];
        out[c] = uchar(sum >> 12);
    }
}

// Maps every pixel of a BGR buffer through a table in place; 1.
int FilmApplyLut(const FilmLut3d *lut, uchar *bgr, int width, int height, int stride);

// The built-in film look, written by the film-data generator at build time;
// the same values fill presets 27 and 28 of the film data.
const FilmLut3d &filmBuiltinLut();
