/*
 * Computes an endless pattern of coloured cells from a hash instead of storing it, and wraps it in
 * pixel functions that view it through different cameras. Every view ends in Colour, which depends
 * only on the point and the scene's three settings, so overlapping views agree. Each returned
 * function carries its own copy of the scene.
 */
#include "syntheticscene.h"

#include <cmath>

namespace {

// Each step can be undone (the multipliers are odd), so different inputs never share a result.
std::uint32_t mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

} // namespace

SyntheticScene::SyntheticScene(std::uint32_t seed, int cell, int period)
    : m_seed(seed)
    , m_cell(cell)
    , m_period(period)
{
}

void SyntheticScene::Colour(double x, double y, std::uint8_t bgr[3]) const
{
    // Floor keeps the remainder non-negative: with period 1200, x = -5 becomes 1195.
    if (m_period > 0)
        x -= std::floor(x / m_period) * m_period;
    const long long ix = std::llround(std::floor(x));
    const long long iy = std::llround(std::floor(y));
    // Division rounds down for negatives too, so lx and ly stay within 0 .. m_cell - 1: with cells
    // of 12, ix = -1 gives cell -1 and lx = 11.
    const long long cx = ix >= 0 ? ix / m_cell : -((-ix + m_cell - 1) / m_cell);
    const long long cy = iy >= 0 ? iy / m_cell : -((-iy + m_cell - 1) / m_cell);
    const int lx = int(ix - cx * m_cell);
    const int ly = int(iy - cy * m_cell);
    const std::uint32_t h = mix(std::uint32_t(cx) * 0x9e3779b1U ^ mix(std::uint32_t(cy) + m_seed * 0x85ebca77U));
    const std::uint32_t g = mix(h + 0x68e31da4U);
    const int half = m_cell / 2;
    // The rectangle fits its cell: for 12 pixels, x0 is at most 5 and x1 at most 5 + 2 + 5 = 12.
    // The remainders need half above 0, so a cell of at least 2 pixels.
    const int x0 = int(g % std::uint32_t(half)), y0 = int((g >> 8) % std::uint32_t(half));
    const int x1 = x0 + 2 + int((g >> 16) % std::uint32_t(half)), y1 = y0 + 2 + int((g >> 24) % std::uint32_t(half));
    const bool inner = lx >= x0 && lx < x1 && ly >= y0 && ly < y1;
    const std::uint32_t colour = inner ? g : h;
    for (int c = 0; c < 3; ++c)
        bgr[c] = std::uint8_t(colour >> (8 * c + 3));
}

PixelSource SyntheticScene::Crop(int left, int top) const
{
    return [scene = *this, left, top](int x, int y, std::uint8_t bgr[3]) { scene.Colour(left + x, top + y, bgr); };
}

QList<PixelSource> SyntheticScene::Crops(const QList<QPoint> &offsets) const
{
    QList<PixelSource> pictures;
    for (const QPoint &o : offsets)
        pictures << Crop(o.x(), o.y());
    return pictures;
}

PixelSource SyntheticScene::Turned(int w, int h, double left, double top, double angle) const
{
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    const double c = std::cos(angle), s = std::sin(angle);
    // Each pixel averages 4 x 4 samples, as a camera's pixel integrates its
    // area: the turned edges come out smooth instead of jagged.
    return [=, scene = *this](int x, int y, std::uint8_t bgr[3]) {
        int sum[3] = {};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                const double u = x - cx + (j - 1.5) / 4.0, v = y - cy + (i - 1.5) / 4.0;
                std::uint8_t sample[3];
                // Colour rounds down, so 0.5 moves the samples to the pixel's middle; at angle 0
                // they fall 0.125 to 0.875 into the pixel Crop would show.
                scene.Colour(u * c + v * s + cx + left + 0.5, -u * s + v * c + cy + top + 0.5, sample);
                for (int k = 0; k < 3; ++k)
                    sum[k] += sample[k];
            }
        }
        for (int k = 0; k < 3; ++k)
            bgr[k] = std::uint8_t((sum[k] + 8) / 16);
    };
}

PixelSource SyntheticScene::View(const CMatrix3 &world, double focal, int w, int h, double ox, double oy) const
{
    return [=, scene = *this](int x, int y, std::uint8_t bgr[3]) {
        CVector3 d;
        world.Transform(CVector3 { x - (w - 1) / 2.0, y - (h - 1) / 2.0, -focal }, d);
        // The ray must point towards the plane, with d.z below 0; at 0 the quotient has no finite
        // value.
        scene.Colour(focal * d.x / -d.z + ox, focal * d.y / -d.z + oy, bgr);
    };
}

PixelSource SyntheticScene::Sphere(const CMatrix3 &world, double focal, int w, int h, double scale, int samples) const
{
    return [=, scene = *this](int x, int y, std::uint8_t bgr[3]) {
        int sum[3] = {};
        for (int i = 0; i < samples; ++i) {
            for (int j = 0; j < samples; ++j) {
                // One sample lands exactly on the pixel's centre; four per side spread from -0.375
                // to 0.375 around it.
                const double u = x + (j + 0.5) / samples - 0.5, v = y + (i + 0.5) / samples - 0.5;
                CVector3 d;
                world.Transform(CVector3 { u - (w - 1) / 2.0, v - (h - 1) / 2.0, -focal }, d);
                std::uint8_t sample[3];
                scene.Colour(scale * std::atan2(d.x, -d.z), scale * std::atan2(d.y, std::hypot(d.x, d.z)), sample);
                for (int k = 0; k < 3; ++k)
                    sum[k] += sample[k];
            }
        }
        const int n = samples * samples;
        // Adding half the divisor rounds to nearest; samples must be at least 1.
        for (int k = 0; k < 3; ++k)
            bgr[k] = std::uint8_t((sum[k] + n / 2) / n);
    };
}
