#pragma once

// The cheapest seam through a difference map, by dynamic programming: one
// point per map row (the rows run along the seam), each point at most one
// column from the previous one.
//
// Difference map: width x height unsigned 16-bit values, row after row, each
// |dB| + |dG| + |dR| (0..765) where both photos cover the pixel and
// SeamUncovered where either does not.
//
// Seam outline: [0] count = points + 2, [1] last = the last map row the seam
// covers, then the seam's column in rows last, last - 1, ..., first
// (first = last - count + 3); SeamNoPoint where the seam has no point in a row.

#include "panotypes.h"

#include <cstdint>
#include <vector>

using SeamOutline = std::vector<std::uint16_t>;

constexpr std::uint16_t SeamUncovered = 0xFFFF;
// The outline's entries are 16-bit: at most this many rows along a seam, and
// columns below SeamNoPoint.
constexpr int SeamMaxRows = 65533;
constexpr int SeamMaxColumns = 65535;

// A map row and column.
struct SeamPoint
{
    int row = -1;
    int column = -1;

    bool IsSet() const { return row >= 0 || column >= 0; }
};

// Helpers over an outline.
inline int SeamCount(const SeamOutline &seam)
{
    return seam.empty() ? 0 : seam[0];
}
inline int SeamLastRow(const SeamOutline &seam)
{
    return seam.size() < 2 ? -1 : seam[1];
}
inline int SeamFirstRow(const SeamOutline &seam)
{
    return SeamLastRow(seam) - SeamCount(seam) + 3;
}
// The column of the seam in map row r, which must lie in first .. last.
inline std::uint16_t SeamColumnAt(const SeamOutline &seam, int r)
{
    return seam[std::size_t(2 + SeamLastRow(seam) - r)];
}
// A well-formed outline: count and size agree, last row inside a map of
// height rows, every point a column of a map width columns wide or SeamNoPoint.
bool SeamOutlineValid(const SeamOutline &seam, int width, int height);

// The rows [start, end] a seam may cross: wide rows (at least width >> 1
// values covered) from the first wide row to the last, a narrow row moving
// the start below it while it lies in the first half of the range and
// ending the range above it otherwise. False when no two rows remain.
bool SeamRowRange(const std::uint16_t *map, int width, int height, int &start, int &end);

// The seam through rows [start, end]. Costs are sums of the values along a
// path (an uncovered value in the first row counts 65535), held in 64 bits; a
// cell that is uncovered, or whose cheapest predecessor is, is blocked. Ties
// choose column 1 over 0, the centre over the left and the left over the
// right. A row of blocked cells splits the seam: the rows above it come from
// the downward search, those below from a second search upward from the
// last row, and the rows between carry SeamNoPoint.
SeamOutline SeamSearchRange(const std::uint16_t *map, int width, int height, int start, int end);
// SeamRowRange, then SeamSearchRange; empty when no range remains.
SeamOutline SeamSearch(const std::uint16_t *map, int width, int height);

enum class SeamRerouteResult {
    Refused, // nothing to do, or the request cannot be met
    Accepted, // checkOnly: the request would be routed
    Routed, // rerouted holds the new outline
};

// Routes the stored seam through point, keeping it where it lies beyond the
// two anchors (first: on the first-row side; last: on the last-row side).
// Without a point a fresh seam is searched over the whole map. From the
// point a search runs to each anchor (or to the outermost wide row) through a
// window that starts one column either side of the point and widens by one
// column per row; it ends early at a row it cannot cross, and that anchor is
// then dropped. Refused: no stored seam, the point already on the stored seam
// and not on an anchor row, a point in the first or last row, outside the
// anchors' rows or on an uncovered value, an anchor off the stored seam's rows
// or out of reach of the window.
SeamRerouteResult SeamReroute(const std::uint16_t *map, int width, int height, const SeamOutline &stored,
    SeamPoint point, SeamPoint first, SeamPoint last, bool checkOnly, SeamOutline &rerouted);
