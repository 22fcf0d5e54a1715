/*
 * Fits a tone curve and a gain that bring one channel's histogram close to a reference, and turns
 * them into a 256-entry lookup table. MatchChannel first pairs the levels of both histograms into
 * m_entries, which FitCost then scores candidate tables against. FindCurve tries a set of shapes
 * and lets FindGain search the best gain for each. Every trial overwrites the shared table through
 * BuildGainLut, so the table must be rebuilt from the chosen shape and gain before it is read.
 */
#include "histogrammatcher.h"

#include <QtGlobal>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

CHistogramMatcher::CHistogramMatcher()
    : m_transport(256 * 256, 0)
{
    // Each entry uses up a reference level or a level to correct, so 512 is enough for a whole
    // matching without reallocation.
    m_entries.reserve(512);
}

float CHistogramMatcher::ColorCurve(float shape, float t)
{
    double sine, cosine, base;
    if (t > 1.0f) {
        sine = 1.2246467991473532e-16;
        cosine = -1.0;
        base = 1.0;
    } else if (t < 0.0f) {
        sine = 0.0;
        cosine = 1.0;
        base = 0.0;
    } else {
        base = t;
        sine = std::sin(std::numbers::pi * t);
        cosine = std::cos(std::numbers::pi * t);
    }
    return float(base + 2.0 / std::numbers::pi * std::atan(shape * sine / (1.0 - shape * cosine)));
}

float CHistogramMatcher::ColorCurveInverse(float shape, float t)
{
    // Negating the shape undoes the curve exactly, so no numeric inversion is needed.
    return ColorCurve(-shape, t);
}

float CHistogramMatcher::GainAt(int v, float gain)
{
    if (v <= 9 || gain <= 1.0f)
        return gain;
    // A gain above 1 fades linearly to 1 at level 255, so white is not pushed over. Gain 2 gives
    // 1.8 at level 59.
    return gain + (1.0f - gain) * float(v - 10) / 245.0f;
}

void CHistogramMatcher::BuildGainLut(float shape, float gain)
{
    // The gain search tries many gains on one shape: the curve stays.
    if (!m_curveValid || m_curveShape != shape) {
        for (int v = 0; v < 256; ++v)
            curve[v] = ColorCurve(shape, float(v) / 255.0f);
        m_curveShape = shape;
        m_curveValid = true;
    }
    for (int v = 0; v < 256; ++v) {
        const float t = GainAt(v, gain);
        Q_ASSERT_X(t > 0.0f, "ColorCorrection", "t>0.0f");
        // The gain acts between the curve and its inverse; with shape 0 and gain 2, level 59
        // becomes about 106.
        table[v] = ColorCurveInverse(shape, t * curve[v]);
    }
}

float CHistogramMatcher::FitCost(const float *levels) const
{
    float cost = 0.0f;
    for (const Entry &e : m_entries) {
        const float d = 255.0f * levels[e.k] - float(e.j);
        cost += float(e.count) * d * d;
    }
    return cost;
}

// Golden-section search over gains 0.2 to 4, starting at about 1.65 and 2.55. Each unequal step
// keeps one probe and its cost, so only one new table is built. The cost handed back is the mean
// of the last two probes, not the cost at the returned gain.
float CHistogramMatcher::FindGain(float curveShape, float *cost)
{
    const auto costOf = [&](float g) {
        BuildGainLut(curveShape, g);
        return FitCost(table);
    };
    float a = 0.2f, b = 4.0f;
    float x1 = a + 0.382f * (b - a), x2 = a + 0.618f * (b - a);
    float c1 = costOf(x1), c2 = costOf(x2);
    for (;;) {
        if (c1 < c2) {
            if (x2 - a < 0.01f)
                break;
            b = x2;
            x2 = x1;
            c2 = c1;
            x1 = a + 0.382f * (b - a);
            c1 = costOf(x1);
        } else if (c1 > c2) {
            if (b - x1 < 0.01f)
                break;
            a = x1;
            x1 = x2;
            c1 = c2;
            x2 = a + 0.618f * (b - a);
            c2 = costOf(x2);
        } else {
            // Equal costs (a flat stretch): keep the inner part and start again.
            if (x2 - x1 < 0.01f)
                break;
            a = x1;
            b = x2;
            x1 = a + 0.382f * (b - a);
            x2 = a + 0.618f * (b - a);
            c1 = costOf(x1);
            c2 = costOf(x2);
        }
    }
    *cost = (c1 + c2) / 2.0f;
    return (x1 + x2) / 2.0f;
}

float CHistogramMatcher::FindCurve()
{
    float best = FLT_MAX;
    for (int i = 0; i <= 10; ++i) {
        // Shapes run from -0.8 up to 0 in steps of 0.08; on a tie the earlier one stays.
        const float s = float(i) * 0.8f / 10.0f - 0.8f;
        float cost = 0.0f;
        const float g = FindGain(s, &cost);
        if (cost < best) {
            best = cost;
            shape = s;
            gain = g;
        }
    }
    return best;
}

// A row holds one level to correct, a column one reference level. count is clamped, but index must
// lie in 0..255.
std::int64_t CHistogramMatcher::TransportSum(int index, int count, bool row) const
{
    std::int64_t sum = 0;
    for (int i = 0; i < std::clamp(count, 0, 256); ++i)
        sum += row ? m_transport[std::size_t(index) * 256 + std::size_t(i)]
                   : m_transport[std::size_t(i) * 256 + std::size_t(index)];
    return sum;
}

void CHistogramMatcher::MatchChannel(
    const std::uint32_t reference[256], const std::uint32_t toCorrect[256], std::uint8_t out[256])
{
    // North-west corner: R's levels in order take H's counts in order.
    for (const Entry &e : m_entries)
        m_transport[std::size_t(e.k) * 256 + std::size_t(e.j)] = 0;
    m_entries.clear();
    std::int64_t received[256] = {};
    int c = 0;
    bool anyReference = false, anyToCorrect = false;
    for (int v = 0; v < 256; ++v) {
        anyReference = anyReference || reference[v] > 0;
        anyToCorrect = anyToCorrect || toCorrect[v] > 0;
    }
    for (int j = 0; j < 256 && c <= 255; ++j) {
        if (reference[j] == 0)
            continue;
        std::int64_t given = 0;
        for (int k = c; k < 256; ++k) {
            const std::int64_t a = std::int64_t(reference[j]) - given;
            const std::int64_t e = std::int64_t(toCorrect[k]) - received[k];
            if (e == 0)
                ++c; // H's level k is full
            if (a == 0)
                break;
            // If reference level 10 has 5 pixels and levels 20 and 21 to correct hold 3 and 4, the
            // entries take 3 and then 2.
            const std::int64_t t = std::min(a, e);
            if (t > 0) {
                m_transport[std::size_t(k) * 256 + std::size_t(j)] = std::int32_t(t);
                m_entries.push_back(Entry { k, j, std::int32_t(t) });
                given += t;
                received[k] += t;
            }
        }
    }

    if (anyReference && anyToCorrect) {
        FindCurve();
    } else {
        // Nothing to go by: over a cost that is zero everywhere the search
        // would settle on the first shape and some gain and recolour the
        // whole photo for no reason.
        shape = 0.0f;
        gain = 1.0f;
    }
    // The search leaves the table of its last trial behind, not that of the best one.
    BuildGainLut(shape, gain);
    for (int v = 0; v < 256; ++v)
        out[v] = std::uint8_t(std::clamp(int(255.0f * table[v]), 0, 255));
}
