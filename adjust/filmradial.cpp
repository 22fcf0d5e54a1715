/*
 * Applies effects to interleaved 3-byte-per-pixel pictures that depend on a pixel's distance from
 * the centre: geometric warps, a smoothing and a Gaussian blur that are mixed in by radius, and a
 * blur along outward lines. The first two warps describe their mapping as a function, and a shared
 * driver evaluates it at 16-pixel block corners and samples the source. The blending effects build
 * a complete processed picture first and then mix it with the source using one weight per 16 x 16
 * block. Source and destination share one stride and must not overlap, since pixels are read from
 * the source after their neighbours in the destination have been written. The public functions
 * return 1 on success and 0 when the arguments are refused or a guarded allocation fails, and
 * those failures come before any pixel of the destination is written.
 */
#include "filmradial.h"

#include "filmparallel.h"
#include "filmpyramid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

namespace {

// The centre pixel and the squared distance from it to the top-left corner. Halves are rounded up,
// so a width of 5 gives cx = 3 and a width of 4 gives cx = 2, the same rule filmBuildRadialMap
// uses; the two must agree for block positions and weights to line up.
struct Centre
{
    std::int64_t cx, cy;
    double r2;
};

Centre centreOf(int width, int height)
{
    const std::int64_t cx = (std::int64_t(width) + 1) >> 1, cy = (std::int64_t(height) + 1) >> 1;
    return { cx, cy, double(cx * cx + cy * cy) };
}

// Copies whole strides, so any bytes after the last pixel of a row are copied too, and both
// buffers must hold height * stride bytes.
void copyPicture(const uchar *src, int height, int stride, uchar *dst)
{
    std::memcpy(dst, src, std::size_t(height) * std::size_t(stride));
}

// Bilinear sample at (x, y) in 1/`one` pixel units; a neighbour beyond the
// last row or column is the pixel itself. False when outside the picture.
bool sample(const uchar *src, int width, int height, int stride, std::int64_t x, std::int64_t y, int bits, uchar *out)
{
    // The shift gives the whole pixel and the mask below gives the fraction. With bits = 8, x =
    // 384 means ix = 1 and fx = 128, halfway between columns 1 and 2.
    const std::int64_t ix = x >> bits, iy = y >> bits;
    // Nothing is written to `out` on this path; warp relies on that to leave a pixel as it was
    // when keepOutside is set.
    if (x < 0 || y < 0 || ix >= width || iy >= height)
        return false;
    const int one = 1 << bits;
    const int fx = int(x & (one - 1)), fy = int(y & (one - 1));
    const uchar *p00 = src + std::ptrdiff_t(iy) * stride + 3 * ix;
    const uchar *p10 = ix + 1 < width ? p00 + 3 : p00;
    const uchar *p01 = iy + 1 < height ? p00 + stride : p00;
    const uchar *p11 = ix + 1 < width ? p01 + 3 : p01;
    for (int c = 0; c < 3; ++c) {
        const std::int64_t top = std::int64_t(p00[c]) * (one - fx) + std::int64_t(p10[c]) * fx;
        const std::int64_t bottom = std::int64_t(p01[c]) * (one - fx) + std::int64_t(p11[c]) * fx;
        // The four weights add up to one * one, so shifting by twice the bits brings the sum back
        // to 0..255, rounded down.
        out[c] = uchar((top * (one - fy) + bottom * fy) >> (2 * bits));
    }
    return true;
}

// The shared warp driver: source positions of the block corners in 8.8 fixed
// point, interpolated over each block, then sampled. `inside` decides per
// pixel whether it is drawn at all (false: black), `keepOutside` whether a
// source outside the picture leaves the pixel unwritten instead of black.
int warp(const uchar *src, int width, int height, int stride, uchar *dst,
    const std::function<void(double dx, double dy, double &sx, double &sy)> &position,
    const std::function<bool(std::int64_t dx, std::int64_t dy)> &inside, bool keepOutside)
{
    const Centre c = centreOf(width, height);
    // One corner more than there are blocks, because each block also reads the corner to its right
    // and below. A width of 17 has two blocks and needs corners at 0, 16 and 32, which is 32 / 16
    // + 1 = 3.
    const int across = (width + 15) / 16 + 1, down = (height + 15) / 16 + 1;
    std::vector<std::int64_t> grid;
    try {
        grid.resize(std::size_t(across) * std::size_t(down) * 2);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    for (int by = 0; by < down; ++by)
        for (int bx = 0; bx < across; ++bx) {
            double sx, sy;
            position(double(bx * 16 - c.cx), double(by * 16 - c.cy), sx, sy);
            std::int64_t *g = &grid[(std::size_t(by) * across + bx) * 2];
            // The clamp comes before the conversion because a double too large for the integer
            // type has no defined result. The limit of 1e9 pixels times 256 still leaves ample
            // room in 64 bits for the interpolation products.
            g[0] = std::int64_t(std::floor(std::clamp(sx, -1.0e9, 1.0e9) * 256.0));
            g[1] = std::int64_t(std::floor(std::clamp(sy, -1.0e9, 1.0e9) * 256.0));
        }
    filmForRowBands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const int by = y >> 4, fy = y & 15;
            uchar *out = dst + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x) {
                uchar *pixel = out + 3 * x;
                // The test runs on the destination offset from the centre, before any source
                // position is worked out. It is called from within the row bands, so `inside` must
                // not change shared state.
                if (inside && !inside(x - c.cx, y - c.cy)) {
                    pixel[0] = pixel[1] = pixel[2] = 0;
                    continue;
                }
                const int bx = x >> 4, fx = x & 15;
                const std::int64_t *g00 = &grid[(std::size_t(by) * across + bx) * 2];
                const std::int64_t *g10 = g00 + 2, *g01 = g00 + 2 * across, *g11 = g01 + 2;
                std::int64_t pos[2];
                for (int k = 0; k < 2; ++k) {
                    const std::int64_t top = g00[k] * (16 - fx) + g10[k] * fx;
                    const std::int64_t bottom = g01[k] * (16 - fx) + g11[k] * fx;
                    // The weights across and down each add up to 16, so the sum carries a factor
                    // of 256 and the shift returns it to 8.8. With corners at 0 and 4096 (16
                    // pixels) and fx = 4, the result is 1024, or 4 pixels.
                    pos[k] = (top * (16 - fy) + bottom * fy) >> 8;
                }
                if (!sample(src, width, height, stride, pos[0], pos[1], 8, pixel) && !keepOutside)
                    pixel[0] = pixel[1] = pixel[2] = 0;
            }
        }
    });
    return 1;
}

// Blends `effect` into dst over `src` with a per-block weight in 1/256.
void blendRadial(
    const uchar *src, const uchar *effect, int width, int height, int stride, uchar *dst, const FilmRadialMap &map)
{
    filmForRowBands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uchar *s = src + std::ptrdiff_t(y) * stride;
            const uchar *e = effect + std::ptrdiff_t(y) * stride;
            uchar *d = dst + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x) {
                // The weight must lie in 0..256, otherwise the byte below would wrap. At 0 the
                // source comes back exactly and at 256 the effect does; a weight of 64 with effect
                // 200 and source 100 gives 32000 >> 8 = 125. Only pixel bytes are written, not row
                // padding.
                const int w = map.at(x, y);
                for (int c = 0; c < 3; ++c)
                    d[3 * x + c] = uchar((w * e[3 * x + c] + (256 - w) * s[3 * x + c]) >> 8);
            }
        }
    });
}

// Callers add 0.5 first, so truncation rounds positive values to the nearest weight: 230.4 becomes
// 230.9 and then 230. Clamping happens while the value is still a double, so the conversion to int
// stays in range.
int clampedWeight(double value)
{
    return int(std::clamp(std::trunc(value), 0.0, 256.0));
}

} // namespace

int FilmRadialWarp(const uchar *src, int width, int height, int stride, uchar *dst, int amount, int balance)
{
    if (!filmBgrUsable(src, width, height, stride) || !dst)
        return 0;
    if (amount == 0) {
        copyPicture(src, height, stride, dst);
        return 1;
    }
    const Centre c = centreOf(width, height);
    float o, m;
    double norm;
    // The two factors in brackets add up to 1 in either branch, so `balance` only moves strength
    // between the linear term o and the quadratic term m. Their sum depends on `amount` alone:
    // -0.2 for an amount of -100 and 0.25 for 100.
    if (amount < 0) {
        o = 0.002f * float(amount) * (0.9f - 0.001f * float(balance));
        m = 0.002f * float(amount) * (0.1f + 0.001f * float(balance));
        // Distance 1 is half the shorter side here but half the diagonal in the other branch,
        // which decides where the picture stays fixed.
        norm = double(std::max<std::int64_t>(1, std::min(c.cx, c.cy)));
    } else {
        o = 0.0025f * float(amount) * (0.5f - 0.005f * float(balance));
        m = 0.0025f * float(amount) * (0.5f + 0.005f * float(balance));
        norm = std::max(1.0, std::sqrt(c.r2));
    }
    return warp(
        src, width, height, stride, dst,
        [&](double dx, double dy, double &sx, double &sy) {
            const double q = std::sqrt(dx * dx + dy * dy) / norm;
            // At q = 1 the terms add up to exactly 1, so pixels on that circle do not move. Near
            // the centre the scale is 1 - m - o: 0.75 for an amount of 100, which samples closer
            // to the centre and enlarges it, and 1.2 for -100, which shrinks it.
            const double s = m * q * q + o * q + (1.0 - m - o);
            sx = double(c.cx) + dx * s;
            sy = double(c.cy) + dy * s;
        },
        nullptr, true);
}

int FilmCircleWarp(const uchar *src, int width, int height, int stride, uchar *dst, int amount)
{
    if (!filmBgrUsable(src, width, height, stride) || !dst)
        return 0;
    // Negative amounts have no circle to pull into: the picture stays.
    if (amount <= 0) {
        copyPicture(src, height, stride, dst);
        return 1;
    }
    // With more than 100, the radius below would fall under half the shorter side.
    amount = std::min(amount, 100);
    const Centre c = centreOf(width, height);
    // The circle's radius slides from half the longer side towards half the shorter one as
    // `amount` grows. A 400 x 200 picture with an amount of 50 gives (200 * 50 + 50 * 100) / 100 =
    // 150.
    const float rc
        = (float(std::max(c.cx, c.cy)) * float(100 - amount) + float(amount) * float(std::min(c.cx, c.cy))) / 100.0f;
    const double g = double(rc) * double(rc);
    // Kept as a squared radius so that the per-pixel test needs no square root.
    const std::int64_t limit = std::int64_t(g + 0.5);
    const double a = 0.005 * amount;
    return warp(
        src, width, height, stride, dst,
        [&](double dx, double dy, double &sx, double &sy) {
            // The scale is 1 on the circle and 1 - a at the centre, so the rim stays put while the
            // middle is enlarged; an amount of 100 gives a = 0.5 and samples the centre at half
            // the offset.
            const double s = g > 0 ? std::sqrt((dx * dx + dy * dy) / g) * a + (1.0 - a) : 1.0;
            sx = double(c.cx) + dx * s;
            sy = double(c.cy) + dy * s;
        },
        [limit](std::int64_t dx, std::int64_t dy) { return dx * dx + dy * dy <= limit; }, false);
}

int FilmLensDistort(const uchar *src, int width, int height, int stride, uchar *dst, int horizontal, int vertical)
{
    if (!filmBgrUsable(src, width, height, stride) || !dst)
        return 0;
    const Centre c = centreOf(width, height);
    // Factors per distance from the centre column and row, in 1/1024.
    std::vector<int> fx, fy;
    try {
        // Distances reach from the centre to the farther edge, and the extra entry makes that
        // largest distance itself a valid index.
        fx.resize(std::size_t(std::max(c.cx, std::int64_t(width) - c.cx)) + 1);
        fy.resize(std::size_t(std::max(c.cy, std::int64_t(height) - c.cy)) + 1);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    auto fill = [](std::vector<int> &table, double half, int amount) {
        for (std::size_t d = 0; d < table.size(); ++d) {
            const double t = double(d) / half;
            // The factor is 1024 at distance 0. An amount of 100 at the edge gives sqrt(0.5) and
            // so 724, while negative amounts give more than 1024. The max with 0 keeps the root
            // defined for amounts above 200.
            table[d] = int(std::trunc(1024.0 * std::sqrt(std::max(0.0, 1.0 - t * t * 0.005 * amount)) + 0.5));
        }
    };
    fill(fx, double(std::max<std::int64_t>(1, c.cx)), horizontal);
    fill(fy, double(std::max<std::int64_t>(1, c.cy)), vertical);
    filmForRowBands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const std::int64_t dy = y - c.cy;
            const std::int64_t rowFactor = fy[std::size_t(std::llabs(dy))];
            uchar *out = dst + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x) {
                const std::int64_t dx = x - c.cx;
                // The tables are crossed on purpose of the geometry: the row's distance scales the
                // horizontal offset and the column's distance scales the vertical one, which bends
                // straight lines near the edges. Positions are in 1/1024 pixel, matching the 10
                // bits passed to sample.
                const std::int64_t sx = c.cx * 1024 + dx * rowFactor;
                const std::int64_t sy = c.cy * 1024 + dy * fx[std::size_t(std::llabs(dx))];
                uchar *pixel = out + 3 * x;
                if (!sample(src, width, height, stride, sx, sy, 10, pixel))
                    pixel[0] = pixel[1] = pixel[2] = 0;
            }
        }
    });
    return 1;
}

int FilmRadialBlend(const uchar *src, int width, int height, int stride, uchar *dst, int percent)
{
    if (!filmBgrUsable(src, width, height, stride) || !dst)
        return 0;
    const double p = percent;
    FilmRadialMap map;
    std::vector<uchar> plane, smoothed;
    try {
        plane.resize(std::size_t(width) * height);
        smoothed.resize(std::size_t(height) * stride);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    if (!filmBuildRadialMap(map, width, height, [p](double r) {
            // The weight runs linearly from an inner value at the centre to 0.9 at the corners.
            // With `percent` at 0 the inner value is also 0.9, so the weight is 230 throughout; at
            // 100 it is 0.2, giving 51 at the centre.
            return clampedWeight(256.0 * ((1.0 - r) * (0.9 * (100.0 - p) + 0.2 * p) / 100.0 + 0.9 * r) + 0.5);
        }))
        return 0;
    copyPicture(src, height, stride, smoothed.data());
    for (int channel = 0; channel < 3; ++channel) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                plane[std::size_t(y) * width + x] = src[std::ptrdiff_t(y) * stride + 3 * x + channel];
        // Smooths in place, so the plane must be refilled for each channel. Border pixels keep
        // their values, and blending them with the equal source value gives the source back.
        FilmSmooth8(plane.data(), width, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                smoothed[std::size_t(y) * stride + 3 * x + channel] = plane[std::size_t(y) * width + x];
    }
    blendRadial(src, smoothed.data(), width, height, stride, dst, map);
    return 1;
}

int FilmRadialGaussianBlur(const uchar *src, int width, int height, int stride, uchar *dst, double sigma, int percent)
{
    if (!filmBgrUsable(src, width, height, stride) || !dst)
        return 0;
    // Written as a negated comparison so that a NaN sigma is also sent to the plain copy. The
    // upper limit keeps the radius at 2000 or less, and with it the sums in blurLine: 4001 taps *
    // 256 * 255 fits in an int.
    if (!(sigma > 0) || sigma > 1000) {
        copyPicture(src, height, stride, dst);
        return 1;
    }
    // The kernel is cut off at two sigmas. For sigma = 1 the radius is 2 and the weights are 35,
    // 155, 256, 155, 35; they are not normalised here, since blurLine divides by the weights it
    // used.
    const int radius = int(std::ceil(2.0 * sigma));
    std::vector<int> weights(std::size_t(2 * radius + 1));
    for (int k = -radius; k <= radius; ++k)
        weights[std::size_t(k + radius)]
            = int(std::trunc(256.0 * std::exp(-double(k * k) / (2.0 * sigma * sigma)) + 0.5));
    const double p = percent;
    FilmRadialMap map;
    std::vector<uchar> pass, blurred;
    try {
        pass.resize(std::size_t(height) * stride);
        blurred.resize(std::size_t(height) * stride);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    if (!filmBuildRadialMap(map, width, height, [p](double r) {
            return clampedWeight(256.0 * ((1.0 - r) * (0.8 * (100.0 - p) + 0.2 * p) / 100.0 + 0.8 * r) + 0.5);
        }))
        return 0;
    // Near the borders only the taps that exist count, renormalised.
    auto blurLine = [&](const uchar *in, std::ptrdiff_t step, int count, uchar *out) {
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < 3; ++c) {
                int sum = 0, total = 0;
                // The limits keep i + k within the line. For sigma = 1 the first pixel uses only
                // 256, 155 and 35 and divides by 446, so a flat area keeps its brightness up to
                // the border.
                for (int k = std::max(-radius, -i); k <= std::min(radius, count - 1 - i); ++k) {
                    const int w = weights[std::size_t(k + radius)];
                    sum += w * in[(i + k) * step + c];
                    total += w;
                }
                out[i * step + c] = uchar(total > 0 ? sum / total : in[i * step + c]);
            }
    };
    filmForRowBands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            blurLine(src + std::ptrdiff_t(y) * stride, 3, width, pass.data() + std::ptrdiff_t(y) * stride);
    });
    // Columns in bands of columns: each column is independent.
    filmForRowBands(width, height, [&](int first, int end) {
        for (int x = first; x < end; ++x)
            blurLine(pass.data() + 3 * x, stride, height, blurred.data() + 3 * x);
    });
    blendRadial(src, blurred.data(), width, height, stride, dst, map);
    return 1;
}

namespace {

// Steps along the digital line of one octant: the main axis each step, the
// side axis every `slope` main steps (never when slope is 0).
struct LineStep
{
    int mainX, mainY, sideX, sideY;
};

LineStep octantStep(int octant)
{
    static const LineStep steps[8] = {
        { 1, 0, 0, 1 },
        { 0, 1, 1, 0 },
        { 0, 1, -1, 0 },
        { -1, 0, 0, 1 },
        { -1, 0, 0, -1 },
        { 0, -1, -1, 0 },
        { 0, -1, 1, 0 },
        { 1, 0, 0, -1 },
    };
    // The mask lets callers pass a packed entry shifted right by 8, where the slope bits still sit
    // above the octant.
    return steps[octant & 7];
}

// The octant of the outward direction (dx, dy) and how many main steps come
// per side step.
void directionOf(double dx, double dy, int &octant, int &slope)
{
    const double ax = std::fabs(dx), ay = std::fabs(dy);
    // A tie counts as x-major, and the slope is then 1, which makes each step a diagonal one.
    const bool xMajor = ax >= ay;
    if (xMajor)
        octant = dx >= 0 ? (dy >= 0 ? 0 : 7) : (dy >= 0 ? 3 : 4);
    else
        octant = dy >= 0 ? (dx >= 0 ? 1 : 2) : (dx >= 0 ? 6 : 5);
    const double major = xMajor ? ax : ay, minor = xMajor ? ay : ax;
    // The major part is at least as large as the minor, so a real slope is at least 1 and 0 is
    // free to mean no side step. An offset of (-48, 16) gives octant 3 and slope 3: left on each
    // step, down on each third. The cap keeps the conversion within int.
    slope = minor > 0 ? int(std::min(1.0e6, std::round(major / minor))) : 0;
}

} // namespace

int FilmRadialBlur(const uchar *src, int width, int height, int stride, uchar *dst, int length, int clearRadius)
{
    if (!filmBgrUsable(src, width, height, stride) || !dst)
        return 0;
    // A clearRadius of 0 leaves the inner half of the radius sharp, and 100 leaves 0.9. Staying
    // below 1 keeps the divisor 1 - r0 positive.
    const double r0 = std::clamp(0.5 + 0.004 * clearRadius, 0.0, 0.999);
    const Centre c = centreOf(width, height);
    FilmRadialMap map;
    // Each block: n in bits 0-7, the octant in bits 8-10, the slope from bit 11.
    if (!filmBuildRadialMap(map, width, height, [](double) { return 0; }))
        return 0;
    for (int by = 0; by < map.down; ++by)
        for (int bx = 0; bx < map.across; ++bx) {
            const double dx = double(bx * 16 - c.cx), dy = double(by * 16 - c.cy);
            const double r = c.r2 > 0 ? std::sqrt((dx * dx + dy * dy) / c.r2) : 0.0;
            int entry = 0;
            if (r > r0) {
                // The line length grows from 0 at r0 to `length` at the corners: with length 40,
                // r0 = 0.5 and r = 0.75 it is 20. The clamp to 255 keeps n inside its 8 bits.
                const int n = std::clamp(int(std::trunc(length * (r - r0) / (1.0 - r0) + 0.5)), 0, 255);
                int octant, slope;
                directionOf(dx, dy, octant, slope);
                // Capping the slope at 20 bits keeps the entry a positive int, so the right shifts
                // recover the fields. For n = 20, octant 3 and slope 3 the entry is 20 + 768 +
                // 6144 = 6932.
                entry = n | (octant << 8) | (std::min(slope, 0xFFFFF) << 11);
            }
            map.weights[std::size_t(by) * map.across + bx] = entry;
        }
    filmForRowBands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *out = dst + std::ptrdiff_t(y) * stride;
            const uchar *in = src + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x) {
                const int entry = map.at(x, y);
                const int n = entry & 0xFF;
                if (n == 0) {
                    std::memcpy(out + 3 * x, in + 3 * x, 3);
                    continue;
                }
                const LineStep step = octantStep(entry >> 8);
                const int slope = entry >> 11;
                int sum[3] = { in[3 * x], in[3 * x + 1], in[3 * x + 2] };
                int count = 1, px = x, py = y;
                // The line stops at the picture's edge: only pixels inside count.
                for (int i = 1; i <= n; ++i) {
                    px += step.mainX;
                    py += step.mainY;
                    // The slope test must come first, as a slope of 0 would make the remainder a
                    // division by zero.
                    if (slope > 0 && i % slope == 0) {
                        px += step.sideX;
                        py += step.sideY;
                    }
                    if (px < 0 || py < 0 || px >= width || py >= height)
                        break;
                    const uchar *p = src + std::ptrdiff_t(py) * stride + 3 * px;
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                    ++count;
                }
                // Dividing by the pixels actually summed, not by n + 1, keeps lines cut short by
                // the edge from turning dark.
                for (int k = 0; k < 3; ++k)
                    out[3 * x + k] = uchar(sum[k] / count);
            }
        }
    });
    return 1;
}

int FilmRadialBlurPyramid(const uchar *src, int width, int height, int stride, uchar *dst, int length, int clearRadius)
{
    if (!filmBgrUsable(src, width, height, stride) || !dst)
        return 0;
    int halvings = 0;
    // Halves until the longer side is below 1280, four times at most: 4000 goes to 2000 and then
    // 1000, two halvings. The rounding up matches the size FilmHalveImage produces.
    for (int longer = std::max(width, height); longer >= 1280 && halvings < 4; longer = (longer + 1) >> 1)
        ++halvings;
    if (halvings == 0)
        return FilmRadialBlur(src, width, height, stride, dst, length, clearRadius);

    std::vector<int> widths { width }, heights { height };
    for (int i = 0; i < halvings; ++i) {
        widths.push_back((widths.back() + 1) >> 1);
        heights.push_back((heights.back() + 1) >> 1);
    }
    const int smallWidth = widths.back(), smallHeight = heights.back();
    // The small picture has no row padding, which lets the loops below turn plane index k directly
    // into byte 3 * k.
    const int smallStride = smallWidth * 3;
    std::vector<std::vector<uchar>> planes(std::size_t(halvings) + 1);
    std::vector<uchar> small, blurred, enlarged;
    try {
        for (int i = 0; i <= halvings; ++i)
            planes[std::size_t(i)].resize(std::size_t(widths[std::size_t(i)]) * heights[std::size_t(i)]);
        small.resize(std::size_t(smallStride) * smallHeight);
        blurred.resize(small.size());
        enlarged.resize(std::size_t(height) * stride);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    // Down: each channel halved to the smallest level.
    for (int channel = 0; channel < 3; ++channel) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                planes[0][std::size_t(y) * width + x] = src[std::ptrdiff_t(y) * stride + 3 * x + channel];
        for (int i = 0; i < halvings; ++i)
            FilmHalveImage(planes[std::size_t(i)].data(), widths[std::size_t(i)], widths[std::size_t(i)],
                heights[std::size_t(i)], planes[std::size_t(i) + 1].data(), widths[std::size_t(i) + 1]);
        // The planes are reused by the next channel, so the smallest level is saved here before it
        // is overwritten.
        for (std::size_t k = 0; k < planes.back().size(); ++k)
            small[3 * k + std::size_t(channel)] = planes.back()[k];
    }
    // `length` is passed on unscaled and counts small pixels: 20 steps after two halvings span
    // about 80 pixels of the full picture.
    if (!FilmRadialBlur(small.data(), smallWidth, smallHeight, smallStride, blurred.data(), length, clearRadius))
        return 0;
    // Up: each channel enlarged back level by level.
    for (int channel = 0; channel < 3; ++channel) {
        for (std::size_t k = 0; k < planes.back().size(); ++k)
            planes.back()[k] = blurred[3 * k + std::size_t(channel)];
        // Each step reads level i + 1 and overwrites level i, so the order must run from the
        // smallest level to the full size.
        for (int i = halvings - 1; i >= 0; --i)
            FilmExpandImage(planes[std::size_t(i)].data(), widths[std::size_t(i)], widths[std::size_t(i)],
                heights[std::size_t(i)], planes[std::size_t(i) + 1].data(), widths[std::size_t(i) + 1]);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                enlarged[std::size_t(y) * stride + 3 * x + std::size_t(channel)]
                    = planes[0][std::size_t(y) * width + x];
    }
    const double r0 = std::clamp(0.5 + 0.004 * clearRadius, 0.0, 0.999);
    FilmRadialMap map;
    if (!filmBuildRadialMap(map, width, height,
            [r0](double r) { return r <= r0 ? 0 : clampedWeight(256.0 * (r - r0) / (1.0 - r0) + 0.5); }))
        return 0;
    blendRadial(src, enlarged.data(), width, height, stride, dst, map);
    return 1;
}
