#pragma once

// Rounding to the nearest integer with halves to the even neighbour, the
// compositing code's one rule for turning a computed position into a pixel.

#include <cstdint>

#ifdef __FAST_MATH__
#error "PanoRoundHalfEven needs IEEE arithmetic"
#endif

// For |v| < 2^51: adding 1.5 x 2^52 leaves no fraction bits, so the addition
// itself rounds (to nearest, ties to even, the default mode) and the
// subtraction is exact. The same result as std::nearbyint without the call;
// it relies on the sum not being reassociated away (no fast-math, which the
// engine is built without) and on SSE doubles (no extended precision).
inline double PanoRoundHalfEven(double v)
{
    constexpr double shift = 6755399441055744.0;
    return (v + shift) - shift;
}

// The nearest integer, halves to even, saturated to [-bound, bound]; NaN gives bound.
inline std::int32_t PanoRoundToInt(double v, std::int32_t bound)
{
    if (!(v < bound))
        return bound;
    if (!(v > -bound))
        return -bound;
    return std::int32_t(PanoRoundHalfEven(v));
}
