#include "layoutdetector.h"

#include "branchbound.h"
#include "levellock.h"

#include <algorithm>
#include <memory>

namespace {

// The branch and bound reports progress (and reads the cancel flag) after
// this many placements.
constexpr std::int64_t reportEvery = 4096;
constexpr int keptCandidates = 4;

// The option a search can take for the next place: a photo, the link that
// brings it there and what the link costs.
struct PanoSearchOption
{
    std::int32_t photo = 0;
    // Position of the link in the list it came from.
    std::int32_t position = 0;
    // Everything this placement adds to the arrangement's cost.
    double cost = 0.0;
    // The link from the previous photo of a chain or the photo to the left,
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    double rightCost = 0.0;
    // and, in a grid, from the photo above.
    std::int32_t downDx = 0;
    std::int32_t downDy = 0;
    double downCost = 0.0;
};

using PanoChain = std::vector<PanoSearchOption>;
using PanoSearch = PanoBranchAndBound<PanoSearchOption>;
using PanoSlots = std::vector<PanoArrangementSlot>;

int PhotoAt(const PanoNeighbourCandidate &candidate, int cols)
{
    return candidate.row * cols + candidate.col;
}

// --- Chain steps --------------------------------------------------------------

// Places in input order, the answer whenever no chain is found.
void PlaceInInputOrder(PanoImageGrid &grid, bool column)
{
    for (int k = 0; k < grid.count; ++k) {
        PanoImageEntry &entry = grid.entries[std::size_t(k)];
        entry.layoutCol = column ? 0 : k;
        entry.layoutRow = column ? k : 0;
    }
}

// The links a chain grows through. Forward: each photo's kept right
// candidates. Backward: for each photo, the photos that keep it as a
// candidate, cheapest first (as slots in predecessors, and as options).
// Starts: the photos no other photo keeps.
struct ChainLinks
{
    std::vector<PanoChain> forward;
    std::vector<PanoChain> backward;
    std::vector<int> starts;
};

ChainLinks LinkChain(const PanoImageGrid &grid, int cols, std::vector<PanoSlots> &predecessors)
{
    const int n = grid.count;
    ChainLinks links;
    links.forward.resize(std::size_t(std::max(n, 0)));
    predecessors.assign(std::size_t(std::max(n, 0)), {});
    for (int q = 0; q < n; ++q) {
        const PanoImageEntry &entry = grid.entries[std::size_t(q)];
        for (int i = 0; i < entry.rightCandidateCount; ++i) {
            const PanoNeighbourCandidate &c = entry.rightCandidates[std::size_t(i)];
            const int p = PhotoAt(c, cols);
            PanoSearchOption option;
            option.photo = p;
            option.position = i;
            option.cost = option.rightCost = c.cost;
            option.dx = c.dx;
            option.dy = c.dy;
            links.forward[std::size_t(q)].push_back(option);
            PanoArrangementSlot predecessor;
            predecessor.col = q % cols;
            predecessor.row = q / cols;
            predecessor.rightDx = c.dx;
            predecessor.rightDy = c.dy;
            predecessor.place = i;
            predecessor.rightCost = c.cost;
            predecessors[std::size_t(p)].push_back(predecessor);
        }
    }
    links.backward.resize(std::size_t(std::max(n, 0)));
    for (int p = 0; p < n; ++p) {
        PanoSlots &list = predecessors[std::size_t(p)];
        std::stable_sort(list.begin(), list.end(),
            [](const PanoArrangementSlot &x, const PanoArrangementSlot &y) { return x.rightCost < y.rightCost; });
        for (const PanoArrangementSlot &predecessor : list) {
            PanoSearchOption option;
            option.photo = predecessor.row * cols + predecessor.col;
            option.position = predecessor.place;
            option.cost = option.rightCost = predecessor.rightCost;
            option.dx = predecessor.rightDx;
            option.dy = predecessor.rightDy;
            links.backward[std::size_t(p)].push_back(option);
        }
        if (list.empty())
            links.starts.push_back(p);
    }
    return links;
}

// A complete chain as slots, start to end, each with its link to the next
// photo; wrapped (a row or 360-degree row), the last photo's slot holds the
// wrap link back to the first, looked up among all its computed right
// candidates. Returns the chain's cost, which includes the wrap link for a
// 360-degree row.
double ArrangeChain(const PanoImageGrid &grid, int cols, const PanoChain &chain, double cost, bool isBackward,
    bool wrapped, bool ring, PanoSlots &arranged)
{
    const int n = grid.count;
    PanoChain order(chain);
    if (isBackward)
        std::reverse(order.begin(), order.end());
    arranged.assign(std::size_t(n), PanoArrangementSlot());
    for (int k = 0; k < n; ++k) {
        PanoArrangementSlot &slot = arranged[std::size_t(k)];
        const int photo = order[std::size_t(k)].photo;
        slot.col = photo % cols;
        slot.row = photo / cols;
        slot.rightCost = slot.downCost = CLayoutDetector::ChainThreshold;
        if (k + 1 < n) {
            // Forward: the option that placed photo k + 1 holds the link
            // from photo k; backward: the option that placed photo k
            // (reached from k + 1) holds its own link to k + 1.
            const PanoSearchOption &link = isBackward ? order[std::size_t(k)] : order[std::size_t(k) + 1];
            slot.rightDx = link.dx;
            slot.rightDy = link.dy;
            slot.place = link.position;
            slot.rightCost = link.rightCost;
        }
    }
    double total = cost;
    if (wrapped) {
        const int last = order.back().photo;
        const int first = order.front().photo;
        const PanoImageEntry &entry = grid.entries[std::size_t(last)];
        PanoArrangementSlot &slot = arranged.back();
        for (std::size_t i = 0; i < entry.rightCandidates.size(); ++i) {
            const PanoNeighbourCandidate &c = entry.rightCandidates[i];
            if (PhotoAt(c, cols) == first) {
                slot.rightDx = c.dx;
                slot.rightDy = c.dy;
                slot.place = std::int32_t(i);
                slot.rightCost = c.cost;
                break;
            }
        }
        if (ring)
            total += slot.rightCost;
    }
    return total;
}

// A chain grows from its last photo through a fixed list per photo: the kept
// right candidates (forward) or the predecessors (backward). The cheapest
// complete chain ends up in best.
struct ChainProvider
{
    const PanoImageGrid &grid;
    int cols = 0;
    const std::vector<PanoChain> &links;
    bool isBackward = false;
    bool wrapped = false;
    bool ring = false;
    PanoSlots &best;

    const PanoChain &Options(const PanoChain &chain) const { return links[std::size_t(chain.back().photo)]; }
    void Complete(const PanoChain &chain, double cost, PanoSearch &search)
    {
        PanoSlots arranged;
        const double total = ArrangeChain(grid, cols, chain, cost, isBackward, wrapped, ring, arranged);
        if (total < search.best) {
            search.best = total;
            best = std::move(arranged);
        }
    }
};

// Each photo takes the layout cell of its place in the best chain.
void PlaceChain(PanoImageGrid &grid, int cols, const PanoSlots &best, bool column)
{
    for (int k = 0; k < grid.count; ++k) {
        const PanoArrangementSlot &slot = best[std::size_t(k)];
        PanoImageEntry &entry = grid.entries[std::size_t(slot.row * cols + slot.col)];
        entry.layoutCol = column ? 0 : k;
        entry.layoutRow = column ? k : 0;
    }
}

// --- Grid steps ---------------------------------------------------------------

// The down link from upper to photo among all computed down candidates;
// 2050 when it is not there.
PanoNeighbourCandidate DownLink(const PanoImageGrid &grid, int cols, int upper, int photo)
{
    PanoNeighbourCandidate link { 0, 0, 0, 0, CLayoutDetector::GridThreshold };
    for (const PanoNeighbourCandidate &c : grid.entries[std::size_t(upper)].downCandidates)
        if (PhotoAt(c, cols) == photo) {
            link = c;
            break;
        }
    return link;
}

// The options for the next place of a grid of shapeCols columns filled in
// row order: the first column from the kept down candidates of the photo
// above, the others from the kept right candidates of the photo to the
// left, each also paying the down link from the photo above.
void GridOptions(const PanoImageGrid &grid, int cols, int shapeCols, const PanoChain &chain, PanoChain &options)
{
    options.clear();
    const std::size_t i = chain.size();
    const std::size_t c = std::size_t(shapeCols);
    const PanoImageEntry *entries = grid.entries.data();
    if (i % c == 0) {
        const PanoImageEntry &upper = entries[chain[i - c].photo];
        for (int j = 0; j < upper.downCandidateCount; ++j) {
            const PanoNeighbourCandidate &d = upper.downCandidates[std::size_t(j)];
            PanoSearchOption option;
            option.photo = PhotoAt(d, cols);
            option.position = j;
            option.cost = option.downCost = d.cost;
            option.downDx = d.dx;
            option.downDy = d.dy;
            options.push_back(option);
        }
        return;
    }
    const PanoImageEntry &left = entries[chain[i - 1].photo];
    for (int j = 0; j < left.rightCandidateCount; ++j) {
        const PanoNeighbourCandidate &r = left.rightCandidates[std::size_t(j)];
        PanoSearchOption option;
        option.photo = PhotoAt(r, cols);
        option.position = j;
        option.dx = r.dx;
        option.dy = r.dy;
        option.rightCost = r.cost;
        option.cost = r.cost;
        if (i >= c) {
            const PanoNeighbourCandidate d = DownLink(grid, cols, chain[i - c].photo, option.photo);
            option.downDx = d.dx;
            option.downDy = d.dy;
            option.downCost = d.cost;
            option.cost += d.cost;
        }
        options.push_back(option);
    }
}

// A complete grid in row order as slots, one per place, each with its links
// to the right and below.
PanoSlots ArrangeGrid(const PanoChain &chain, int cols, int shapeCols)
{
    const std::size_t c = std::size_t(shapeCols);
    PanoSlots arranged(chain.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        PanoArrangementSlot &slot = arranged[i];
        slot.col = chain[i].photo % cols;
        slot.row = chain[i].photo / cols;
        slot.place = std::int32_t(i);
        slot.rightCost = slot.downCost = CLayoutDetector::GridThreshold;
        if (i % c != 0) {
            arranged[i - 1].rightDx = chain[i].dx;
            arranged[i - 1].rightDy = chain[i].dy;
            arranged[i - 1].rightCost = chain[i].rightCost;
        }
        if (i >= c) {
            arranged[i - c].downDx = chain[i].downDx;
            arranged[i - c].downDy = chain[i].downDy;
            arranged[i - c].downCost = chain[i].downCost;
        }
    }
    return arranged;
}

// Grids of one shape; the cheapest complete grid of every shape tried ends
// up in best with its shape.
struct GridProvider
{
    const PanoImageGrid &grid;
    int cols = 0;
    int shapeCols = 0;
    PanoSlots &best;
    int &bestCols;
    int &bestRows;
    PanoChain options;

    const PanoChain &Options(const PanoChain &chain)
    {
        GridOptions(grid, cols, shapeCols, chain, options);
        return options;
    }
    void Complete(const PanoChain &chain, double cost, PanoSearch &search)
    {
        if (!(cost < search.best))
            return;
        search.best = cost;
        best = ArrangeGrid(chain, cols, shapeCols);
        bestCols = shapeCols;
        bestRows = int(chain.size() / std::size_t(shapeCols));
    }
};

// Each photo takes the cell of its place in the best grid, and the grid
// takes its shape. The slots then name where their photo stands in the
// entries of that shape, as the arrangement checks read them.
void PlaceGrid(PanoImageGrid &grid, int cols, PanoSlots &best, int bestCols, int bestRows)
{
    for (int place = 0; place < grid.count; ++place) {
        PanoArrangementSlot &slot = best[std::size_t(place)];
        const int photo = slot.row * cols + slot.col;
        PanoImageEntry &entry = grid.entries[std::size_t(photo)];
        entry.layoutCol = place % bestCols;
        entry.layoutRow = place / bestCols;
        slot.col = photo % bestCols;
        slot.row = photo / bestCols;
    }
    grid.cols = bestCols;
    grid.rows = bestRows;
}

} // namespace

bool PanoMayFormGrid(int n)
{
    if (n < 4)
        return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return true;
    return false;
}

// --- The detector -------------------------------------------------------------

CLayoutDetector::CLayoutDetector(PanoEngine *engine, int trialCols)
    : m_engine(engine)
    , m_places(engine->grid.cols * engine->grid.rows)
    , m_trialCols(trialCols)
{
}

bool CLayoutDetector::Report(double percent) const
{
    return PanoProgress(unsigned(int(percent)));
}

std::vector<int> CLayoutDetector::GridShapes() const
{
    const PanoImageGrid &grid = m_engine->grid;
    const int n = grid.count;
    auto fits = [&](int c) { return c >= 2 && c <= std::min(m_maxCols, n / 2) && n % c == 0 && n / c <= m_maxRows; };
    std::vector<int> shapes;
    if (m_engine->autoLayout) {
        for (int c = 2; c <= std::min(m_maxCols, n / 2); ++c)
            if (fits(c))
                shapes.push_back(c);
    } else {
        const int c = m_trialCols ? m_trialCols : grid.cols;
        if (fits(c))
            shapes.push_back(c);
    }
    return shapes;
}

void CLayoutDetector::FreeCandidates(PanoImageGrid &grid)
{
    for (PanoImageEntry &entry : grid.entries) {
        std::vector<PanoNeighbourCandidate>().swap(entry.rightCandidates);
        std::vector<PanoNeighbourCandidate>().swap(entry.downCandidates);
        entry.rightCandidateCount = 0;
        entry.downCandidateCount = 0;
    }
}

int CLayoutDetector::ComputeCandidates(double from, double to)
{
    PanoImageGrid &grid = m_engine->grid;
    const int n = grid.count;
    const int coarse = m_engine->coarseLevel;
    if (coarse < 0)
        return PanoBadInput;

    // Every photo's coarsest level, locked for the whole pass.
    struct Coarse
    {
        std::unique_ptr<PanoLevelLock> lock;
        std::unique_ptr<PanoShiftImage> shift;
    };
    std::vector<Coarse> photos(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        Coarse &photo = photos[std::size_t(k)];
        photo.lock = std::make_unique<PanoLevelLock>(grid.entries[std::size_t(k)], coarse);
        if (!photo.lock->IsLocked())
            return PanoBadInput;
        photo.shift = std::make_unique<PanoShiftImage>(photo.lock->Image());
    }

    const bool isGrid = grid.layout == PanoLayoutGrid;
    const bool below = grid.layout == PanoLayoutColumn;
    const bool narrow = grid.layout == PanoLayoutRing || grid.cols * grid.rows > 10;
    const double pairs = double(n) * double(n - 1);
    int pair = 0;
    for (int a = 0; a < n; ++a) {
        PanoImageEntry &entry = grid.entries[std::size_t(a)];
        const PanoShiftImage &shiftA = *photos[std::size_t(a)].shift;
        entry.rightCandidates.clear();
        entry.downCandidates.clear();
        entry.rightCandidates.reserve(std::size_t(n - 1));
        if (isGrid)
            entry.downCandidates.reserve(std::size_t(n - 1));
        const PanoShiftRange range
            = below ? DownRange(shiftA.width, shiftA.height) : RightRange(shiftA.width, shiftA.height, narrow);
        const PanoShiftRange downRange = DownRange(shiftA.width, shiftA.height);
        for (int b = 0; b < n; ++b) {
            if (b == a)
                continue;
            if (Report(from + (to - from) * pair++ / pairs))
                return PanoCancelled;
            const PanoShiftImage &shiftB = *photos[std::size_t(b)].shift;
            const PanoShift right = BestShift(shiftA, shiftB, Centred(range, shiftA, shiftB, below));
            entry.rightCandidates.push_back(
                PanoNeighbourCandidate { b % m_cols, b / m_cols, right.dx, right.dy, right.cost });
            if (isGrid) {
                const PanoShift down = BestShift(shiftA, shiftB, Centred(downRange, shiftA, shiftB, true));
                entry.downCandidates.push_back(
                    PanoNeighbourCandidate { b % m_cols, b / m_cols, down.dx, down.dy, down.cost });
            }
        }
        entry.rightCandidateCount = std::int32_t(entry.rightCandidates.size());
        entry.downCandidateCount = std::int32_t(entry.downCandidates.size());
    }
    return PanoOk;
}

void CLayoutDetector::TakeGridCandidates(bool asColumn)
{
    // A row keeps the grid trial's right candidates as they are. A column
    // takes the grid trial's best down candidates; the grid trial's cells
    // (k, 0) of the n x 1 grid become the cells (0, k) of the 1 x n grid.
    if (!asColumn)
        return;
    PanoImageGrid &grid = m_engine->grid;
    const std::size_t take = std::size_t(std::min(keptCandidates, std::max(grid.count - 1, 0)));
    for (int k = 0; k < grid.count; ++k) {
        PanoImageEntry &entry = grid.entries[std::size_t(k)];
        entry.rightCandidates.assign(entry.downCandidates.begin(),
            entry.downCandidates.begin() + std::ptrdiff_t(std::min(take, entry.downCandidates.size())));
        for (PanoNeighbourCandidate &candidate : entry.rightCandidates)
            std::swap(candidate.col, candidate.row);
        entry.rightCandidateCount = std::min(entry.downCandidateCount, std::int32_t(entry.rightCandidates.size()));
    }
}

void CLayoutDetector::Prune()
{
    PanoImageGrid &grid = m_engine->grid;
    const int n = grid.count;
    const bool isGrid = grid.layout == PanoLayoutGrid;
    const double threshold = isGrid ? GridThreshold : ChainThreshold;

    // The g cheapest first, in ascending cost (the first of equal costs
    // first); returns how many of them cost less than the threshold.
    auto keep = [](std::vector<PanoNeighbourCandidate> &list, int count, int g, double below) {
        for (int i = 0; i < g; ++i) {
            int cheapest = i;
            for (int j = i + 1; j < count; ++j)
                if (list[std::size_t(j)].cost < list[std::size_t(cheapest)].cost)
                    cheapest = j;
            std::swap(list[std::size_t(i)], list[std::size_t(cheapest)]);
        }
        int kept = 0;
        while (kept < g && list[std::size_t(kept)].cost < below)
            ++kept;
        return kept;
    };
    auto share = [&](int count) {
        const int g = std::min(count, keptCandidates) - (n > 20 && !m_reuse ? 1 : 0);
        return std::max(g, 0);
    };

    m_endCol = m_endRow = -1;
    int withoutCandidate = 0;
    int endPhoto = -1;
    int endShare = 0;
    for (int k = 0; k < n; ++k) {
        PanoImageEntry &entry = grid.entries[std::size_t(k)];
        const int g = share(entry.rightCandidateCount);
        entry.rightCandidateCount = keep(entry.rightCandidates, entry.rightCandidateCount, g, threshold);
        if (isGrid) {
            const int gd = share(entry.downCandidateCount);
            entry.downCandidateCount = keep(entry.downCandidates, entry.downCandidateCount, gd, GridThreshold);
            continue;
        }
        if (entry.rightCandidateCount > 0)
            continue;
        // The first photo left without a right neighbour ends the chain; a
        // second one makes the end unknown, and both keep their best
        // candidates, however dear.
        if (++withoutCandidate == 1) {
            endPhoto = k;
            endShare = g;
            m_endCol = k % m_cols;
            m_endRow = k / m_cols;
        } else {
            if (withoutCandidate == 2)
                grid.entries[std::size_t(endPhoto)].rightCandidateCount = endShare;
            entry.rightCandidateCount = g;
            m_endCol = m_endRow = -1;
        }
    }
}

int CLayoutDetector::SearchChain(double from, double to)
{
    PanoImageGrid &grid = m_engine->grid;
    const int n = grid.count;
    const bool column = grid.layout == PanoLayoutColumn;
    const bool ring = grid.layout == PanoLayoutRing;
    const bool wrapped = grid.layout == PanoLayoutRow || ring;
    m_startCol = m_startRow = -1;
    if (Report(from))
        return PanoCancelled;

    const ChainLinks links = LinkChain(grid, m_cols, m_predecessors);
    if (n < 2 || links.starts.size() >= 2) {
        PlaceInInputOrder(grid, column);
        return Report(to) ? PanoCancelled : PanoOk;
    }

    PanoSearch search(n, m_expansions, MaxExpansions, reportEvery, [this](double percent) { return Report(percent); });
    int code = PanoOk;
    if (links.starts.size() == 1) {
        // The one photo no other keeps as its right neighbour starts the chain.
        m_startCol = links.starts.front() % m_cols;
        m_startRow = links.starts.front() / m_cols;
        ChainProvider provider { grid, m_cols, links.forward, false, wrapped, ring, m_best };
        search.percent = from;
        code = search.Run(provider, links.starts.front()) ? PanoOk : PanoCancelled;
    } else {
        // Every photo is some other's right neighbour: the chain grows
        // backward from its end, the photo left without a right neighbour
        // when there is one, otherwise from each photo in turn.
        ChainProvider provider { grid, m_cols, links.backward, true, wrapped, ring, m_best };
        std::vector<int> ends;
        if (m_endCol >= 0)
            ends.push_back(m_endRow * m_cols + m_endCol);
        else
            for (int k = n - 1; k >= 0; --k)
                ends.push_back(k);
        for (std::size_t i = 0; i < ends.size() && code == PanoOk; ++i) {
            search.percent = from + (to - from) * double(i) / double(ends.size());
            if (Report(search.percent))
                return PanoCancelled;
            code = search.Run(provider, ends[i]) ? PanoOk : PanoCancelled;
        }
    }
    if (code != PanoOk)
        return code;

    if (m_best.empty()) {
        PlaceInInputOrder(grid, column);
    } else {
        PlaceChain(grid, m_cols, m_best, column);
        m_cost = search.best / (ring ? n : n - 1);
    }
    return Report(to) ? PanoCancelled : PanoOk;
}

int CLayoutDetector::SearchGrid(double from, double to)
{
    PanoImageGrid &grid = m_engine->grid;
    const int n = grid.count;
    const std::vector<int> shapes = GridShapes();
    if (Report(from))
        return PanoCancelled;

    PanoSearch search(n, m_expansions, MaxExpansions, reportEvery, [this](double percent) { return Report(percent); });
    const double share = (to - from) / double(std::max<std::size_t>(shapes.size(), 1) * std::size_t(n));
    int step = 0;
    for (const int cols : shapes) {
        GridProvider provider { grid, m_cols, cols, m_best, m_bestCols, m_bestRows, {} };
        for (int root = 0; root < n; ++root) {
            search.percent = from + share * step++;
            if (Report(search.percent))
                return PanoCancelled;
            if (!search.Run(provider, root))
                return PanoCancelled;
        }
    }

    if (m_best.empty()) {
        // No complete grid: the first shape, photos in input order.
        grid.cols = shapes.front();
        grid.rows = n / grid.cols;
        for (int k = 0; k < n; ++k) {
            grid.entries[std::size_t(k)].layoutCol = k % grid.cols;
            grid.entries[std::size_t(k)].layoutRow = k / grid.cols;
        }
        return Report(to) ? PanoCancelled : PanoOk;
    }
    PlaceGrid(grid, m_cols, m_best, m_bestCols, m_bestRows);
    m_cost = search.best / (m_bestRows * (m_bestCols - 1) + m_bestCols * (m_bestRows - 1));
    return Report(to) ? PanoCancelled : PanoOk;
}

int CLayoutDetector::ApplyOrder()
{
    PanoImageGrid &grid = m_engine->grid;
    const int n = grid.count;
    const int cols = grid.cols;
    if (cols < 1 || grid.entries.size() < std::size_t(std::max(n, 0)))
        return PanoBadInput;
    bool cancelled = false;
    int swaps = 0;
    for (;;) {
        int i = 0;
        while (i < n && grid.entries[std::size_t(i)].layoutCol == i % cols
            && grid.entries[std::size_t(i)].layoutRow == i / cols)
            ++i;
        if (i == n)
            break;
        const PanoImageEntry &entry = grid.entries[std::size_t(i)];
        const int target = entry.layoutRow * cols + entry.layoutCol;
        // Each exchange puts one entry in its cell for good; cells that are
        // not a permutation of the places would never settle.
        if (entry.layoutCol < 0 || entry.layoutCol >= cols || target < 0 || target >= n || swaps >= n) {
            qCWarning(lcStitchEngine, "layout cells are not a permutation of the grid");
            return PanoFailure;
        }
        grid.entries[std::size_t(i)].SwapAll(grid.entries[std::size_t(target)]);
        ++swaps;
        if (Report(m_subRange ? 0 : 90 + 10 * swaps / n))
            cancelled = true;
    }
    if (Report(m_subRange ? 0 : 100))
        cancelled = true;
    return cancelled ? PanoCancelled : PanoOk;
}

int CLayoutDetector::Detect(int maxCols, int maxRows, bool subRange)
{
    PanoImageGrid &grid = m_engine->grid;
    const int n = grid.count;
    m_maxCols = maxCols;
    m_maxRows = maxRows;
    m_subRange = subRange;
    m_cost = NoArrangement;
    m_best.clear();
    m_expansions = 0;
    m_cols = std::max(grid.cols, 1);
    m_trialRows = grid.rows;
    const bool isGrid = grid.layout == PanoLayoutGrid;

    // Every photo is placed, or the answer is that no arrangement exists.
    if (isGrid && GridShapes().empty())
        return PanoNoArrangement;
    if (n < 0 || std::int64_t(grid.cols) * grid.rows < n || grid.entries.size() < std::size_t(n))
        return PanoBadInput;
    for (int k = 0; k < n; ++k)
        if (!grid.entries[std::size_t(k)].valid)
            return PanoBadInput;

    double from = 0.0, to = 100.0;
    m_reuse = false;
    if (subRange) {
        if (PanoMayFormGrid(n)) {
            from = isGrid ? 0 : grid.layout == PanoLayoutColumn ? 90 : 80;
            to = isGrid ? 80 : grid.layout == PanoLayoutColumn ? 100 : 90;
            m_reuse = !isGrid;
        } else if (!isGrid) {
            from = grid.layout == PanoLayoutColumn ? 50 : 0;
            to = grid.layout == PanoLayoutColumn ? 100 : 50;
        }
    }
    m_progressFrom = int(from);
    m_progressTo = int(to);
    const double candidatesEnd = from + 0.8 * (to - from);
    const double searchEnd = subRange ? to : from + 0.9 * (to - from);

    int code = PanoOk;
    if (m_reuse)
        TakeGridCandidates(grid.layout == PanoLayoutColumn);
    else
        code = ComputeCandidates(from, candidatesEnd);
    if (code == PanoOk) {
        Prune();
        code = isGrid ? SearchGrid(candidatesEnd, searchEnd) : SearchChain(candidatesEnd, searchEnd);
    }
    std::vector<std::vector<PanoArrangementSlot>>().swap(m_predecessors);
    if (code != PanoOk || subRange) {
        if (!subRange)
            FreeCandidates(grid);
        return code;
    }
    code = ApplyOrder();
    FreeCandidates(grid);
    return code;
}
