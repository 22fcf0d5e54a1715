#include "seampyramid.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {

// Reduction weights by distance 0, 1, 2 (the kernel 1 5 8 5 1, sum 20).
constexpr std::array<int, 3> reduceKernel { 8, 5, 1 };
// Expansion weights by distance 0 .. 4 (the kernel 1 2 5 8 8 8 5 2 1).
constexpr std::array<int, 5> expandKernel { 8, 8, 5, 2, 1 };
// Both passes together weigh 20 x 20.
constexpr std::int64_t passDivisor = 400;

// Index i reflected about 0 and about last until it lies in 0 .. last
// (row -1 is row 1, row last + 1 is row last - 1); a single line repeats.
int Mirror(int i, int last)
{
    if (last <= 0)
        return 0;
    while (i < 0 || i > last)
        i = i < 0 ? -i : 2 * last - i;
    return i;
}

// The sample an expansion reads for index i of a line of w samples: past the
// last sample the line folds back as (w - 1) - (i mod (w - 1)).
int ExpandIndex(int i, int w)
{
    if (w <= 1)
        return 0;
    return i > w - 1 ? (w - 1) - i % (w - 1) : i;
}

struct Tap
{
    int index;
    int weight;
};

template <typename T> bool Allocate(std::vector<T> &values, std::size_t count)
{
    try {
        values.assign(count, T {});
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

} // namespace

template <typename T> bool SeamPlane<T>::Make(int w, int h)
{
    Free();
    if (w < 0 || h < 0 || !Allocate(values, std::size_t(w) * std::size_t(h)))
        return false;
    width = w;
    height = h;
    return true;
}

template <typename T> void SeamPlane<T>::Free()
{
    std::vector<T>().swap(values);
    width = height = 0;
}

// Sums of 20 x 20 weighted values (see the header for their range).
using Accumulator = std::int32_t;

// count partial sums, from the scratch when there is one: every one is
// written before it is read.
std::int32_t *SumRows(SeamScratch *scratch, std::vector<std::int32_t> &local, std::size_t count)
{
    std::vector<std::int32_t> &rows = scratch ? scratch->rows : local;
    try {
        if (rows.size() < count)
            rows.resize(count);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    return rows.data();
}

template <typename T> bool SeamReduce(const SeamPlane<T> &src, SeamPlane<T> &dest, SeamScratch *scratch)
{
    using A = Accumulator;
    const int outWidth = src.width >> 1, outHeight = src.height >> 1;
    if (dest.width != outWidth || dest.height != outHeight)
        return false;
    if (outWidth == 0 || outHeight == 0)
        return true;

    // Along each row: output k from samples 2k - 2 .. 2k + 2 of the first
    // width & ~1, the one past them mirrored back. Outputs 1 .. inner - 1
    // read no sample past lastUsed and need no mirroring.
    const int lastUsed = (src.width & ~1) - 1;
    const int inner = std::min(outWidth, (lastUsed - 2) / 2 + 1);
    std::vector<A> local;
    A *const rows = SumRows(scratch, local, std::size_t(src.height) * std::size_t(outWidth));
    if (!rows)
        return false;
    const auto edge = [&](const T *s, int k) {
        const auto at = [&](int i) { return A(s[Mirror(i, lastUsed)]); };
        return A(reduceKernel[0]) * at(2 * k) + A(reduceKernel[1]) * (at(2 * k - 1) + at(2 * k + 1))
            + A(reduceKernel[2]) * (at(2 * k - 2) + at(2 * k + 2));
    };
    for (int y = 0; y < src.height; ++y) {
        const T *s = src.Row(y);
        A *out = rows + std::size_t(y) * std::size_t(outWidth);
        out[0] = edge(s, 0);
        int k = 1;
        for (; k < inner; ++k) {
            const T *c = s + 2 * k;
            out[k] = A(reduceKernel[0]) * c[0] + A(reduceKernel[1]) * (A(c[-1]) + c[1])
                + A(reduceKernel[2]) * (A(c[-2]) + c[2]);
        }
        for (; k < outWidth; ++k)
            out[k] = edge(s, k);
    }

    // Down the columns: output row k from the reduced rows 2k - 2 .. 2k + 2,
    // mirrored about the first and the last row.
    const int lastRow = src.height - 1;
    for (int k = 0; k < outHeight; ++k) {
        const A *r[5];
        for (int d = -2; d <= 2; ++d)
            r[d + 2] = rows + std::size_t(Mirror(2 * k + d, lastRow)) * std::size_t(outWidth);
        T *out = dest.Row(k);
        for (int x = 0; x < outWidth; ++x) {
            const A sum = A(reduceKernel[0]) * r[2][x] + A(reduceKernel[1]) * (r[1][x] + r[3][x])
                + A(reduceKernel[2]) * (r[0][x] + r[4][x]);
            out[x] = T(sum / A(passDivisor));
        }
    }
    return true;
}

template <typename T>
bool SeamExpandInto(const SeamPlane<T> &smaller, SeamPlane<T> &larger, int sign, SeamScratch *scratch)
{
    using A = Accumulator;
    const int w = smaller.width, k = smaller.height;
    if (w != larger.width >> 1 || k != larger.height >> 1)
        return false;
    if (w == 0 || k == 0)
        return true;

    // Along each row: output i sums the samples at distance t of i's parity,
    // |floor((i - t) / 2)|, and those at (i + t) >> 1 for t = 2 - (i & 1) and
    // 4 - (i & 1): 8 s(j) + 5 (s(j - 1) + s(j + 1)) + s(j - 2) + s(j + 2)
    // for i = 2j, 8 (s(j) + s(j + 1)) + 2 (s(j - 1) + s(j + 2)) for
    // i = 2j + 1. For j = 2 .. w - 3 no index folds at either end.
    const int outWidth = 2 * w;
    std::vector<std::array<Tap, 5>> taps(std::size_t(outWidth), std::array<Tap, 5> {});
    std::vector<int> tapCount(std::size_t(outWidth), 0);
    for (int i = 0; i < outWidth; ++i) {
        std::array<Tap, 5> &list = taps[std::size_t(i)];
        int &n = tapCount[std::size_t(i)];
        for (int t = i & 1; t < 5; t += 2)
            list[std::size_t(n++)] = Tap { ExpandIndex(std::abs((i - t) / 2), w), expandKernel[std::size_t(t)] };
        for (int t : { 2 - (i & 1), 4 - (i & 1) })
            list[std::size_t(n++)] = Tap { ExpandIndex((i + t) >> 1, w), expandKernel[std::size_t(t)] };
    }
    const auto folded = [&](const T *s, int i) {
        A sum = 0;
        const std::array<Tap, 5> &list = taps[std::size_t(i)];
        for (int j = 0; j < tapCount[std::size_t(i)]; ++j)
            sum += A(list[std::size_t(j)].weight) * s[list[std::size_t(j)].index];
        return sum;
    };
    const int innerFrom = 2, innerTo = w - 3;
    std::vector<A> local;
    A *const rows = SumRows(scratch, local, std::size_t(k) * std::size_t(outWidth));
    if (!rows)
        return false;
    for (int y = 0; y < k; ++y) {
        const T *s = smaller.Row(y);
        A *out = rows + std::size_t(y) * std::size_t(outWidth);
        if (innerFrom > innerTo) {
            for (int i = 0; i < outWidth; ++i)
                out[i] = folded(s, i);
            continue;
        }
        for (int i = 0; i < 2 * innerFrom; ++i)
            out[i] = folded(s, i);
        for (int j = innerFrom; j <= innerTo; ++j) {
            const T *c = s + j;
            out[2 * j] = 8 * A(c[0]) + 5 * (A(c[-1]) + c[1]) + (A(c[-2]) + c[2]);
            out[2 * j + 1] = 8 * (A(c[0]) + c[1]) + 2 * (A(c[-1]) + c[2]);
        }
        for (int i = 2 * innerTo + 2; i < outWidth; ++i)
            out[i] = folded(s, i);
    }

    // Down the columns: row 2j from the expanded rows j, j +- 1, j +- 2 with
    // 8, 5, 5, 1, 1; row 2j + 1 from j and j + 1 with 8 and j - 1 and j + 2
    // with 2.
    const int lastRow = k - 1;
    const auto row = [&](int j) { return rows + std::size_t(Mirror(j, lastRow)) * std::size_t(outWidth); };
    for (int j = 0; j < k; ++j) {
        const A *r0 = row(j - 2), *r1 = row(j - 1), *r2 = row(j), *r3 = row(j + 1), *r4 = row(j + 2);
        T *even = larger.Row(2 * j);
        T *odd = larger.Row(2 * j + 1);
        for (int x = 0; x < outWidth; ++x) {
            const A e = (8 * r2[x] + 5 * (r1[x] + r3[x]) + r0[x] + r4[x]) / A(passDivisor);
            const A o = (8 * (r2[x] + r3[x]) + 2 * (r1[x] + r4[x])) / A(passDivisor);
            even[x] = T(even[x] + sign * e);
            odd[x] = T(odd[x] + sign * o);
        }
    }
    return true;
}

template struct SeamPlane<std::int16_t>;
template struct SeamPlane<std::int32_t>;
template bool SeamReduce(const SeamPlane<std::int16_t> &, SeamPlane<std::int16_t> &, SeamScratch *);
template bool SeamReduce(const SeamPlane<std::int32_t> &, SeamPlane<std::int32_t> &, SeamScratch *);
template bool SeamExpandInto(const SeamPlane<std::int16_t> &, SeamPlane<std::int16_t> &, int, SeamScratch *);
template bool SeamExpandInto(const SeamPlane<std::int32_t> &, SeamPlane<std::int32_t> &, int, SeamScratch *);
