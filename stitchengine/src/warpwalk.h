#pragma once

// The walk every warp makes over a footprint: column by column (row by row
// for the column layout), as its progress is counted, but drawing a strip of
// neighbouring columns together, row after row. The warped image, its mask
// and (for a photo that is not turned much) the source picture are then read
// and written along their rows, a few hundred pixels at a time that the
// processor can fetch ahead, instead of a whole picture's stride apart from
// one pixel to the next.

#include "panocallbacks.h"
#include "parallelgroups.h"
#include "stitchblend.h"

#include <algorithm>
#include <array>
#include <cstdint>

constexpr int stripWidth = 512;
// Lines a thread of a strip draws at least, and multiples of it: a byte of a
// mask never spans two threads' lines.
constexpr int lineGroupUnit = 64;

// The percentage of step k of n between from and to.
inline unsigned StepProgress(int from, int to, std::int64_t k, std::int64_t n)
{
    return unsigned(from + (k * (to - from)) / n);
}

// Walks the columns of area (its rows unless byColumns), a part of the
// placement's rect, in strips. For each line of a strip it reports progress
// (line k of the area from progressFrom towards progressTo) and, when the
// line's span has covered pixels first..last within the area, calls
// begin(k, line, first, last), k being its place in the strip; then
// draw(k, line, along) for every covered pixel of the strip, across the
// strip's lines for each position along them, along increasing (so each
// line's pixels come in order). False when cancelled.
//
// With inParallel, the lines of a strip are drawn in groups on several
// threads once the strip's progress and begin calls are made (on the calling
// thread, in order, as without it). draw must then touch only what belongs
// to its own line and pixel: each line's pixels still come in order, so every
// pixel gets what the walk on one thread gives it. Groups are whole multiples
// of lineGroupUnit lines from the area's first line, so masks whose bits
// start there never share a byte between two groups.
template <typename Begin, typename DrawAt>
bool WalkStrips(const CImagePlacement &placement, bool byColumns, const RECT &area, int progressFrom, int progressTo,
    Begin begin, DrawAt draw, bool inParallel = false)
{
    const int lineStart = byColumns ? area.left : area.top, lineEnd = byColumns ? area.right : area.bottom;
    const int alongStart = byColumns ? area.top : area.left, alongEnd = byColumns ? area.bottom : area.right;
    const std::int64_t lines = std::int64_t(lineEnd) - lineStart;
    // Rows are drawn whole, one at a time: they lie along memory already.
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
        const auto drawLines = [&](int kFrom, int kTo) {
            for (int along = low; along <= high; ++along)
                for (int k = kFrom; k < kTo; ++k)
                    if (along >= first[std::size_t(k)] && along <= last[std::size_t(k)])
                        draw(k, line0 + k, along);
        };
        if (inParallel)
            PanoRunInGroups(n, lineGroupUnit, drawLines);
        else
            drawLines(0, n);
    }
    return true;
}
