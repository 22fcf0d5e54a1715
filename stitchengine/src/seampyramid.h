#pragma once

// The integer pyramid of the seam blend: planes of band values (int16) or of
// Q12 weights and blended sums (int32), reduced with the 5-tap kernel
// 1 5 8 5 1 and expanded with the 9-tap kernel 1 2 5 8 8 8 5 2 1 (even and odd
// outputs each draw weights summing to 20). Each two-dimensional pass divides
// by 20 x 20 = 400 once, cutting toward zero. The passes sum in 32 bits,
// which holds for values of up to 5,000,000 in magnitude: bytes, Q12
// weights, and Q12 blends of bytes with their Laplacian sums (at most
// about 2,100,000) all stay below that.

#include <cstdint>
#include <vector>

template <typename T> struct SeamPlane
{
    int width = 0;
    int height = 0;
    std::vector<T> values;

    // width x height zeros; false (an empty plane) when the memory is not there.
    bool Make(int w, int h);
    void Free();
    T *Row(int y) { return values.data() + std::size_t(y) * std::size_t(width); }
    const T *Row(int y) const { return values.data() + std::size_t(y) * std::size_t(width); }
    T &At(int x, int y) { return Row(y)[x]; }
    T At(int x, int y) const { return Row(y)[x]; }
};

using SeamBandPlane = SeamPlane<std::int16_t>;
using SeamWeightPlane = SeamPlane<std::int32_t>;

// Rows of partial sums the passes keep between calls, so a blend touches
// fresh memory once.
struct SeamScratch
{
    std::vector<std::int32_t> rows;
};

// dest = src reduced to (width >> 1) x (height >> 1). Along a row only the
// first width & ~1 samples count and the sample past the last of them
// mirrors (s(L + 1) = s(L - 1)); down the columns the rows mirror about the
// first and the last row. False when dest has another size or scratch memory
// is missing.
template <typename T> bool SeamReduce(const SeamPlane<T> &src, SeamPlane<T> &dest, SeamScratch *scratch = nullptr);

// larger += expand(smaller) (sign 1) or larger -= expand(smaller) (sign -1)
// over the first width & ~1 columns and height & ~1 rows of larger, which
// must be twice smaller's size (rounded down). A one-sample line expands by
// repetition. False when the sizes do not match or scratch memory is missing.
template <typename T>
bool SeamExpandInto(const SeamPlane<T> &smaller, SeamPlane<T> &larger, int sign, SeamScratch *scratch = nullptr);

extern template struct SeamPlane<std::int16_t>;
extern template struct SeamPlane<std::int32_t>;
extern template bool SeamReduce(const SeamPlane<std::int16_t> &, SeamPlane<std::int16_t> &, SeamScratch *);
extern template bool SeamReduce(const SeamPlane<std::int32_t> &, SeamPlane<std::int32_t> &, SeamScratch *);
extern template bool SeamExpandInto(const SeamPlane<std::int16_t> &, SeamPlane<std::int16_t> &, int, SeamScratch *);
extern template bool SeamExpandInto(const SeamPlane<std::int32_t> &, SeamPlane<std::int32_t> &, int, SeamScratch *);
