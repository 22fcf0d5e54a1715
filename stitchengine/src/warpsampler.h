#pragma once

// Bilinear sampling of a 24-bit level picture at a source position in level
// pixels, in 8-bit fixed point: the position (x, y) falls between the pixel
// centres x0 = round(x - 0.5) and x0 + 1 at the fraction
// fx = round((x - x0) 256 - 0.5) in 0..256 (halves to even), and likewise in
// y; the four weights sum to 65536. A position whose square of four pixels
// does not lie wholly inside the picture (or that is no number) is not
// drawn, so a warp leaves a footprint's last column or row undrawn rather
// than read past the picture.

#include "image.h"
#include "rounding.h"

#include <algorithm>
#include <cstdint>

class CWarpSampler
{
public:
    // source must stay locked while the sampler is used.
    explicit CWarpSampler(const CImage &source)
        : m_bits(source.bits)
        , m_stride(source.stride)
        , m_width(source.Width())
        , m_height(source.Height())
    {
    }

    // The channels blue, green, red at (x, y) into out, each source byte
    // first passed through its table when luts is given, offset added after
    // the interpolation, then clamped to 0..255. False: not drawn.
    [[gnu::always_inline]] bool Sample(
        double x, double y, const std::uint8_t *const *luts, int offset, std::uint8_t out[3]) const
    {
        if (!(x >= 0.0 && y >= 0.0 && x < m_width && y < m_height))
            return false;
        const int x0 = int(PanoRoundHalfEven(x - 0.5));
        const int y0 = int(PanoRoundHalfEven(y - 0.5));
        if (x0 > m_width - 2 || y0 > m_height - 2)
            return false;
        const int fx = int(PanoRoundHalfEven((x - x0) * 256.0 - 0.5));
        const int fy = int(PanoRoundHalfEven((y - y0) * 256.0 - 0.5));
        const int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
        const int w01 = (256 - fx) * fy, w11 = fx * fy;
        const std::uint8_t *p0 = m_bits + std::ptrdiff_t(y0) * m_stride + 3 * x0;
        const std::uint8_t *p1 = p0 + m_stride;
        auto mix = [&](int s00, int s10, int s01, int s11) {
            const int v = ((w00 * s00 + w10 * s10 + w01 * s01 + w11 * s11) >> 16) + offset;
            return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
        };
        if (luts) {
            for (int c = 0; c < 3; ++c) {
                const std::uint8_t *lut = luts[c];
                out[c] = mix(lut[p0[c]], lut[p0[c + 3]], lut[p1[c]], lut[p1[c + 3]]);
            }
        } else {
            for (int c = 0; c < 3; ++c)
                out[c] = mix(p0[c], p0[c + 3], p1[c], p1[c + 3]);
        }
        return true;
    }

private:
    const std::uint8_t *m_bits;
    std::int32_t m_stride;
    int m_width;
    int m_height;
};
