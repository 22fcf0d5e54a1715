#pragma once

// The walk every warp makes over a footprint: column by column (row by row
// for the column layout), as its progress is counted, but drawing a strip of
// neighbouring columns together, row after row. The warped image, its mask
// and (for a photo that is not turned much) the source picture are then read
// and written along their rows, a few hundred pixels at a time that the
// processor can fetch ahead, instead of a whole picture's stride apart from
// one pixel to the next.

#include "panocallbacks.h"
#include "stitchblend.h"

#include <algorithm>
#include <array>
#include <cstdint>

constexpr int stripWidth = 512;

// The percentage of step k of n between from and to.
inline unsigned StepProgress(int from, int to, std::int64_t k, std::int64_t n)
{
    return unsigned(from + (k * (to - from)) / n);
}

// Walks the lines of area (its columns when byColumns, else its rows), a part
// of the placement's rect, in strips of up to stripWidth neighbouring lines
// (one line at a time along rows, which lie along memory already). For each
// line it reports progress (line k of the area from progressFrom towards
// progressTo) and, when the line's span has covered pixels first..last within
// the area, calls begin(k, line, first, last), k being its place in the strip.
// Then, for each position `along` the strip's lines in increasing order,
// drawAcross(line0, n, along, first, last) draws what the strip's n lines
// cover there: line line0 + k covers `along` when first[k] <= along <= last[k].
// False when cancelled.
template <typename Begin, typename DrawAcross>
bool WalkStripsAcross(const CImagePlacement &placement, bool byColumns, const RECT &area, int progressFrom,
    int progressTo, Begin begin, DrawAcross drawAcross)
{
    const int lineStart = byColumns ? area.left : area.top, lineEnd = byColumns ? area.right : area.bottom;
    const int alongStart = byColumns ? area.top : area.left, alongEnd = byColumns ? area.bottom : area.right;
    const std::int64_t lines = std::int64_t(lineEnd) - lineStart;
    const int strip = byColumns ? stripWidth : 1;
    std::array<int, stripWidth> first, last;
    for (int line0 = lineStart; line0 < lineEnd; line0 += strip) {
        const int n = int(std::min<std::int64_t>(strip, std::int64_t(lineEnd) - line0));
        int low = alongEnd, high = alongStart - 1;
        for (int k = 0; k < n; ++k) {
            const int line = line0 + k;
            if (PanoProgress(StepProgress(progressFrom, progressTo, line - lineStart, lines)))
                return false;
            const PanoSpan &span = byColumns ? placement.ColSpan(line) : placement.RowSpan(line);
            first[std::size_t(k)] = std::max(span.min, alongStart);
            last[std::size_t(k)] = std::min(span.max, alongEnd - 1);
            if (first[std::size_t(k)] > last[std::size_t(k)])
                continue;
            begin(k, line, first[std::size_t(k)], last[std::size_t(k)]);
            low = std::min(low, first[std::size_t(k)]);
            high = std::max(high, last[std::size_t(k)]);
        }
        for (int along = low; along <= high; ++along)
            drawAcross(line0, n, along, first, last);
    }
    return true;
}

// As WalkStripsAcross, drawing one pixel at a time: draw(k, line, along) for
// every covered pixel of a strip, across the strip's lines for each position
// along them (so each line's pixels come in order).
template <typename Begin, typename DrawAt>
bool WalkStrips(const CImagePlacement &placement, bool byColumns, const RECT &area, int progressFrom, int progressTo,
    Begin begin, DrawAt draw)
{
    return WalkStripsAcross(placement, byColumns, area, progressFrom, progressTo, begin,
        [&](int line0, int n, int along, const std::array<int, stripWidth> &first,
            const std::array<int, stripWidth> &last) {
            for (int k = 0; k < n; ++k)
                if (along >= first[std::size_t(k)] && along <= last[std::size_t(k)])
                    draw(k, line0 + k, along);
        });
}

// Walks the rows of area one by one, reporting progress for each (row k of
// the area from progressFrom towards progressTo), and calls
// drawRow(row, first, last) for a row whose span covers first..last within
// the area. False when cancelled.
template <typename DrawRow>
bool WalkRows(const CImagePlacement &placement, const RECT &area, int progressFrom, int progressTo, DrawRow drawRow)
{
    const std::int64_t rows = std::int64_t(area.bottom) - area.top;
    for (int row = area.top; row < area.bottom; ++row) {
        if (PanoProgress(StepProgress(progressFrom, progressTo, row - area.top, rows)))
            return false;
        const PanoSpan &span = placement.RowSpan(row);
        const int first = std::max(span.min, area.left), last = std::min(span.max, area.right - 1);
        if (first <= last)
            drawRow(row, first, last);
    }
    return true;
}
