#pragma once

// CHistogramMatcher: a tone table that makes one histogram look like another.
//
// The counts of the histogram to correct (H) are paired with those of the
// reference (R) in order of level, the monotone transport that the
// north-west-corner rule gives: T[k][j] counts of H's level k go to R's level
// j. The table is then fitted to that pairing within a family of smooth
// curves: a bend of the tones by a shape s in [-0.8, 0], then a gain that
// tapers to 1 at white so bright levels are not pushed into clipping:
//
//     table(v) = C⁻¹_s(gain(v) C_s(v / 255)),
//     C_s(t) = t + (2 / pi) atan(s sin(pi t) / (1 - s cos(pi t))),
//
// which fixes 0 and 1 (s = 0 is the identity and C⁻¹_s = C_-s). Shapes are
// tried in steps of 0.08, gains by a golden-section search in [0.2, 4].

#include <cstdint>
#include <vector>

class CHistogramMatcher
{
public:
    CHistogramMatcher();

    // The table that maps levels of the histogram to correct onto the
    // reference's. Either histogram empty (nothing in the overlap to go by):
    // the identity.
    void MatchChannel(const std::uint32_t reference[256], const std::uint32_t toCorrect[256], std::uint8_t out[256]);
    // Tries the eleven shapes on the transport last built, keeping the first
    // of least cost with its gain in shape and gain; returns that cost.
    float FindCurve();
    // The gain of least cost for a shape, by golden-section search; its cost in cost.
    float FindGain(float shape, float *cost);
    // curve and table for a shape and a gain.
    void BuildGainLut(float shape, float gain);
    // Σ T[k][j] (255 table[k] - j)² over the transport's non-zero entries.
    float FitCost(const float *table) const;
    // The sum of the first count entries of row `index` of T (row) or of the
    // first count rows of column `index` (otherwise).
    std::int64_t TransportSum(int index, int count, bool row) const;

    static float ColorCurve(float shape, float t);
    static float ColorCurveInverse(float shape, float t);
    // The gain applied at tone level v: the full gain up to level 9 (and for
    // gains of 1 or less), then falling linearly to 1 at level 255.
    static float GainAt(int v, float gain);

    float shape = 0.0f;
    float gain = 1.0f;
    float curve[256] = {};
    float table[256] = {};

private:
    struct Entry
    {
        int k;
        int j;
        std::int32_t count;
    };
    // T, 256 x 256 row-major, and its non-zero entries (at most 511 for a
    // monotone transport).
    std::vector<std::int32_t> m_transport;
    std::vector<Entry> m_entries;
    // The shape curve was last computed for.
    float m_curveShape = 0.0f;
    bool m_curveValid = false;
};
