#include "seamsearch.h"

#include <algorithm>
#include <limits>

namespace {

// A blocked cell: uncovered, or reachable only through blocked cells. It is
// dearer than any path, so no cap on the path costs is needed and a long
// seam never ties with a blocked one.
constexpr std::uint64_t blockedCost = std::numeric_limits<std::uint64_t>::max();

const std::uint16_t *MapRow(const std::uint16_t *map, int width, int r)
{
    return map + std::size_t(r) * std::size_t(width);
}

bool RowWide(const std::uint16_t *row, int width)
{
    int covered = 0;
    for (int c = 0; c < width; ++c)
        covered += row[c] != SeamUncovered;
    return covered >= (width >> 1);
}

// The predecessor of column c of the seam search: column 0 takes column 1
// on a tie, an inner column the centre, then the left, the right only when
// strictly cheaper than both.
int SearchPredecessor(const std::uint64_t *prev, int c, int width)
{
    if (width == 1)
        return 0;
    if (c == 0)
        return prev[0] < prev[1] ? 0 : 1;
    if (c == width - 1)
        return prev[c - 1] < prev[c] ? c - 1 : c;
    int p = prev[c - 1] < prev[c] ? c - 1 : c;
    if (prev[c + 1] < prev[p])
        p = c + 1;
    return p;
}

// The leftmost column of the smallest cost that is not blocked; column 0
// when every cell is blocked.
int Cheapest(const std::vector<std::uint64_t> &costs, int lo, int hi)
{
    int best = -1;
    for (int c = lo; c <= hi; ++c)
        if (costs[std::size_t(c)] != blockedCost && (best < 0 || costs[std::size_t(c)] < costs[std::size_t(best)]))
            best = c;
    return std::max(best, 0);
}

// Back pointers as steps of -1, 0 or 1 columns, one table row per searched
// map row after the first.
class BackSteps
{
public:
    BackSteps(int rows, int width)
        : m_width(width)
        , m_steps(std::size_t(std::max(rows, 0)) * std::size_t(width), 0)
    {
    }
    std::int8_t *Row(int k) { return m_steps.data() + std::size_t(k) * std::size_t(m_width); }
    int Step(int k, int c) const { return m_steps[std::size_t(k) * std::size_t(m_width) + std::size_t(c)]; }

private:
    int m_width;
    std::vector<std::int8_t> m_steps;
};

// The seam search from row `from` towards row `to` (step +1 or -1), starting
// from the first row's values. Returns the last row it completed (the one
// before a row of blocked cells, or `to`); costs then holds that row's costs
// and back the steps of rows from + step .. the completed one.
int Sweep(const std::uint16_t *map, int width, int from, int to, BackSteps &back, std::vector<std::uint64_t> &costs)
{
    const int step = to >= from ? 1 : -1;
    costs.assign(std::size_t(width), 0);
    const std::uint16_t *first = MapRow(map, width, from);
    for (int c = 0; c < width; ++c)
        costs[std::size_t(c)] = first[c];
    std::vector<std::uint64_t> next(std::size_t(width), 0);
    for (int r = from + step, k = 0; r != to + step; r += step, ++k) {
        const std::uint16_t *values = MapRow(map, width, r);
        std::int8_t *steps = back.Row(k);
        const std::uint64_t *prev = costs.data();
        std::uint64_t *out = next.data();
        std::uint64_t open = blockedCost;
        // A cell takes its predecessor's cost plus its value; an uncovered
        // cell, or one whose predecessor is blocked, is blocked (and its step
        // is never followed: a traced path holds no blocked cell).
        const auto settle = [&](int c, int p) {
            const std::uint64_t before = prev[p];
            const bool blocked = values[c] == SeamUncovered || before == blockedCost;
            out[c] = blocked ? blockedCost : before + values[c];
            steps[c] = std::int8_t(p - c);
            open &= out[c];
        };
        if (width == 1) {
            settle(0, 0);
        } else {
            settle(0, SearchPredecessor(prev, 0, width));
            // The centre, the left when strictly cheaper, the right when
            // strictly cheaper than that; written as selects so that the
            // compiler can run several columns at once.
            for (int c = 1; c < width - 1; ++c) {
                const std::uint64_t left = prev[c - 1], centre = prev[c], right = prev[c + 1];
                const bool takeLeft = left < centre;
                const std::uint64_t best1 = takeLeft ? left : centre;
                const bool takeRight = right < best1;
                const std::uint64_t best = takeRight ? right : best1;
                const bool blocked = values[c] == SeamUncovered || best == blockedCost;
                out[c] = blocked ? blockedCost : best + values[c];
                steps[c] = std::int8_t(takeRight ? 1 : takeLeft ? -1 : 0);
                open &= out[c];
            }
            settle(width - 1, SearchPredecessor(prev, width - 1, width));
        }
        if (open == blockedCost)
            return r - step;
        costs.swap(next);
    }
    return to;
}

void SetColumn(SeamOutline &seam, int r, int column)
{
    seam[std::size_t(2 + SeamLastRow(seam) - r)] = std::uint16_t(column);
}

} // namespace

bool SeamOutlineValid(const SeamOutline &seam, int width, int height)
{
    if (seam.size() < 3 || seam[0] != seam.size())
        return false;
    const int last = seam[1];
    if (last >= height || SeamFirstRow(seam) < 0)
        return false;
    for (std::size_t i = 2; i < seam.size(); ++i)
        if (seam[i] != SeamNoPoint && seam[i] >= width)
            return false;
    return true;
}

bool SeamRowRange(const std::uint16_t *map, int width, int height, int &start, int &end)
{
    std::vector<std::uint8_t> wide(std::size_t(std::max(height, 0)));
    for (int r = 0; r < height; ++r)
        wide[std::size_t(r)] = RowWide(MapRow(map, width, r), width);
    int top = 0;
    while (top < height && !wide[std::size_t(top)])
        ++top;
    int bottom = height - 1;
    while (bottom >= 0 && !wide[std::size_t(bottom)])
        --bottom;
    if (top >= height || top >= bottom)
        return false;
    start = top;
    end = bottom;
    // A narrow row in the first half of the range cuts off the rows above
    // it, one in the second half those below it.
    for (int r = top; r < bottom; ++r) {
        if (wide[std::size_t(r)])
            continue;
        if (bottom - r > r - top) {
            start = r + 1;
        } else {
            end = r - 1;
            break;
        }
    }
    return start < end;
}

SeamOutline SeamSearchRange(const std::uint16_t *map, int width, int height, int start, int end)
{
    if (width < 1 || start < 0 || end >= height || start >= end)
        return {};
    SeamOutline seam(std::size_t(end - start + 3), SeamNoPoint);
    seam[0] = std::uint16_t(seam.size());
    seam[1] = std::uint16_t(end);

    std::vector<std::uint64_t> costs;
    BackSteps down(end - start, width);
    const int completed = Sweep(map, width, start, end, down, costs);
    // Rows start .. completed from the downward search, traced back upward.
    int c = Cheapest(costs, 0, width - 1);
    for (int r = completed; r >= start; --r) {
        SetColumn(seam, r, c);
        if (r > start)
            c += down.Step(r - start - 1, c);
    }
    if (completed == end)
        return seam;

    // Row completed + 1 is blocked: search upward from the last row towards
    // it, and take rows v .. end from there.
    BackSteps up(end - completed - 1, width);
    const int v = Sweep(map, width, end, completed + 1, up, costs);
    c = Cheapest(costs, 0, width - 1);
    for (int r = v; r <= end; ++r) {
        SetColumn(seam, r, c);
        if (r < end)
            c += up.Step(end - r - 1, c);
    }
    return seam;
}

SeamOutline SeamSearch(const std::uint16_t *map, int width, int height)
{
    int start = 0, end = 0;
    if (!SeamRowRange(map, width, height, start, end))
        return {};
    return SeamSearchRange(map, width, height, start, end);
}

namespace {

// One half of a reroute: the search from the point's row p and column x
// towards row `to` through a window that starts at
// [max(x - 1, 1), min(x + 1, width - 2)] and widens by one column per row.
// Only (p, x) starts with a cost. A cell takes the centre of the row before,
// the left only when strictly cheaper, then the right only when strictly
// cheaper still.
struct RouteHalf
{
    int reached = 0; // the last row completed
    std::vector<int> columns; // from row p (x) to the reached row
};

bool Route(const std::uint16_t *map, int width, int p, int x, int to, SeamPoint anchor, RouteHalf &half)
{
    const int step = to >= p ? 1 : -1;
    std::vector<std::uint64_t> costs(std::size_t(width), blockedCost);
    costs[std::size_t(x)] = MapRow(map, width, p)[x];
    BackSteps back(std::abs(to - p), width);
    std::vector<std::uint64_t> next(std::size_t(width), 0);
    const int lo0 = std::max(x - 1, 1), hi0 = std::min(x + 1, width - 2);
    int reached = p, lo = 0, hi = -1;
    for (int r = p + step, k = 0; r != to + step; r += step, ++k) {
        const int rowLo = std::max(lo0 - k, 0), rowHi = std::min(hi0 + k, width - 1);
        const std::uint16_t *values = MapRow(map, width, r);
        std::int8_t *steps = back.Row(k);
        std::fill(next.begin(), next.end(), blockedCost);
        bool open = false;
        for (int c = rowLo; c <= rowHi; ++c) {
            if (values[c] == SeamUncovered)
                continue;
            int pick = c;
            if (c > 0 && costs[std::size_t(c - 1)] < costs[std::size_t(pick)])
                pick = c - 1;
            if (c + 1 < width && costs[std::size_t(c + 1)] < costs[std::size_t(pick)])
                pick = c + 1;
            if (costs[std::size_t(pick)] == blockedCost)
                continue;
            next[std::size_t(c)] = costs[std::size_t(pick)] + values[c];
            steps[c] = std::int8_t(pick - c);
            open = true;
        }
        if (!open)
            break;
        costs.swap(next);
        reached = r;
        lo = rowLo;
        hi = rowHi;
    }
    // The anchor stands only when the search reached its row; it must then
    // be reachable.
    const bool anchorStands = anchor.IsSet() && reached == to;
    int c = x;
    if (reached != p) {
        if (anchorStands) {
            c = anchor.column;
            if (c < lo || c > hi || costs[std::size_t(c)] == blockedCost)
                return false;
        } else {
            c = Cheapest(costs, lo, hi);
        }
    }
    half.reached = reached;
    half.columns.assign(std::size_t(std::abs(reached - p)) + 1, x);
    for (int r = reached, k = std::abs(reached - p); k > 0; r -= step, --k) {
        half.columns[std::size_t(k)] = c;
        c += back.Step(k - 1, c);
    }
    return true;
}

int FirstWideRow(const std::uint16_t *map, int width, int height, int from, int step)
{
    for (int r = from; r >= 0 && r < height; r += step)
        if (RowWide(MapRow(map, width, r), width))
            return r;
    return -1;
}

} // namespace

SeamRerouteResult SeamReroute(const std::uint16_t *map, int width, int height, const SeamOutline &stored,
    SeamPoint point, SeamPoint first, SeamPoint last, bool checkOnly, SeamOutline &rerouted)
{
    if (width < 1 || height < 1 || !SeamOutlineValid(stored, width, height))
        return SeamRerouteResult::Refused;
    const int storedFirst = SeamFirstRow(stored), storedLast = SeamLastRow(stored);
    const int p = point.row, x = point.column;
    const bool onStored = p >= storedFirst && p <= storedLast && SeamColumnAt(stored, p) == x;
    if (onStored && p != first.row && p != last.row)
        return SeamRerouteResult::Refused;
    if (!onStored && !point.IsSet()) {
        rerouted = SeamSearch(map, width, height);
        if (rerouted.empty())
            return SeamRerouteResult::Refused;
        return checkOnly ? SeamRerouteResult::Accepted : SeamRerouteResult::Routed;
    }

    // An anchor lies on a row of the stored seam, inside the map.
    const auto anchorUsable = [&](SeamPoint a) {
        return !a.IsSet() || (a.row >= storedFirst && a.row <= storedLast && a.column >= 0 && a.column < width);
    };
    if (!anchorUsable(first) || !anchorUsable(last))
        return SeamRerouteResult::Refused;
    const int top = first.IsSet() ? first.row : FirstWideRow(map, width, height, 0, 1);
    const int bottom = last.IsSet() ? last.row : FirstWideRow(map, width, height, height - 1, -1);
    if (top < 0 || bottom < 0)
        return SeamRerouteResult::Refused;
    // The point lies between the anchors, off the map's first and last rows,
    // on a covered value.
    if (p < top || p > bottom || p <= 0 || p >= height - 1 || x < 0 || x >= width
        || MapRow(map, width, p)[x] == SeamUncovered)
        return SeamRerouteResult::Refused;
    if (checkOnly)
        return SeamRerouteResult::Accepted;

    RouteHalf down, up;
    if (!Route(map, width, p, x, bottom, last, down) || !Route(map, width, p, x, top, first, up))
        return SeamRerouteResult::Refused;
    const bool keepAfter = last.IsSet() && down.reached == bottom;
    const bool keepBefore = first.IsSet() && up.reached == top;

    const int newLast = keepAfter ? storedLast : down.reached;
    const int newFirst = keepBefore ? storedFirst : up.reached;
    rerouted.assign(std::size_t(newLast - newFirst + 3), SeamNoPoint);
    rerouted[0] = std::uint16_t(rerouted.size());
    rerouted[1] = std::uint16_t(newLast);
    if (keepAfter)
        for (int r = storedLast; r > last.row; --r)
            SetColumn(rerouted, r, SeamColumnAt(stored, r));
    for (int r = down.reached; r >= p; --r)
        SetColumn(rerouted, r, down.columns[std::size_t(r - p)]);
    for (int r = p - 1; r >= up.reached; --r)
        SetColumn(rerouted, r, up.columns[std::size_t(p - r)]);
    if (keepBefore)
        for (int r = first.row - 1; r >= storedFirst; --r)
            SetColumn(rerouted, r, SeamColumnAt(stored, r));
    return SeamRerouteResult::Routed;
}
