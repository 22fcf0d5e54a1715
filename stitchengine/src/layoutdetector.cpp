#include "layoutdetector.h"

#include "image.h"
#include "levellock.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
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

// --- Shift search -------------------------------------------------------------

PanoShiftImage::PanoShiftImage(const CImage &image)
    : bits(image.bits)
    , stride(image.stride)
    , width(image.Width())
    , height(image.Height())
{
    const std::size_t w1 = std::size_t(width) + 1;
    m_sums.assign(w1 * (std::size_t(height) + 1), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t *p = bits + std::ptrdiff_t(y) * stride;
        std::int64_t rowSum = 0;
        const std::int64_t *above = m_sums.data() + std::size_t(y) * w1;
        std::int64_t *out = m_sums.data() + (std::size_t(y) + 1) * w1;
        for (int x = 0; x < width; ++x, p += 3) {
            rowSum += p[0] + p[1] + p[2];
            out[x + 1] = above[x + 1] + rowSum;
        }
    }
}

std::int64_t PanoShiftImage::Sum(int x0, int y0, int x1, int y1) const
{
    const std::size_t w1 = std::size_t(width) + 1;
    const std::int64_t *top = m_sums.data() + std::size_t(y0) * w1;
    const std::int64_t *bottom = m_sums.data() + std::size_t(y1) * w1;
    return bottom[x1] - bottom[x0] - top[x1] + top[x0];
}

PanoShift CLayoutDetector::BestShift(const PanoShiftImage &a, const PanoShiftImage &b, const PanoShiftRange &range)
{
    PanoShift best;
    for (int dy = range.dyFrom; dy < range.dyTo; ++dy) {
        for (int dx = range.dxFrom; dx < range.dxTo; ++dx) {
            // B's pixel (0, 0) at A's (dx, dy): the overlap in A's pixels.
            const int x0 = std::max(0, dx), x1 = std::min(a.width, dx + b.width);
            const int y0 = std::max(0, dy), y1 = std::min(a.height, dy + b.height);
            if (x1 - x0 <= 2 || y1 - y0 <= 2)
                continue;
            const std::int64_t pixels = std::int64_t(x1 - x0) * (y1 - y0);
            const std::int64_t meanA = a.Sum(x0, y0, x1, y1) / (3 * pixels);
            const std::int64_t meanB = b.Sum(x0 - dx, y0 - dy, x1 - dx, y1 - dy) / (3 * pixels);
            const int offset = int(meanB - meanA);
            const int bytes = 3 * (x1 - x0);
            std::int64_t sum = 0;
            double cost = 0.0;
            bool abandoned = false;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t *pa = a.bits + std::ptrdiff_t(y) * a.stride + 3 * x0;
                const std::uint8_t *pb = b.bits + std::ptrdiff_t(y - dy) * b.stride + 3 * (x0 - dx);
                int row = 0;
                for (int i = 0; i < bytes; ++i)
                    row += std::abs(int(pa[i]) + offset - int(pb[i]));
                sum += row;
                cost = 16.0 * double(sum) / double(pixels);
                if (cost >= best.cost) {
                    abandoned = true;
                    break;
                }
            }
            if (!abandoned)
                best = PanoShift { dx, dy, cost };
        }
    }
    return best;
}

PanoShiftRange CLayoutDetector::RightRange(int width, int height, bool narrow)
{
    PanoShiftRange range;
    range.dyFrom = -(height / 10);
    range.dyTo = height / 10;
    if (narrow) {
        range.dxTo = std::max(3 * width / 4, width - 12);
        if (height <= 49) {
            range.dyFrom = -4;
            range.dyTo = 4;
        }
    } else {
        range.dxTo = std::max(7 * width / 8, width - 8);
        if (height <= 69) {
            range.dyFrom = -6;
            range.dyTo = 6;
        }
    }
    return range;
}

PanoShiftRange CLayoutDetector::Centred(
    PanoShiftRange range, const PanoShiftImage &a, const PanoShiftImage &b, bool below)
{
    // Along the seam the shifts are centred where the middles of photos of
    // different sizes (a portrait frame beside a landscape one) line up.
    if (below) {
        const int d = (a.width - b.width) / 2;
        range.dxFrom += d;
        range.dxTo += d;
    } else {
        const int d = (a.height - b.height) / 2;
        range.dyFrom += d;
        range.dyTo += d;
    }
    return range;
}

PanoShiftRange CLayoutDetector::DownRange(int width, int height)
{
    const int reach = width >= 70 ? width / 10 : 6;
    return PanoShiftRange { -reach, reach, 0, std::max(5 * height / 6, height - 8) };
}

// --- Branch and bound ---------------------------------------------------------

struct CLayoutDetector::Search
{
    CLayoutDetector &detector;
    int photos = 0;
    // The best complete arrangement's cost, shared by every search of a trial.
    double best = std::numeric_limits<double>::max();
    // After the first complete arrangement, ties with the best are explored too.
    bool inclusive = false;
    // Reported every few thousand placements.
    double percent = 0.0;

    // Depth-first from root. At each step the first option of the last
    // placement that is not in the arrangement yet and keeps the cost below
    // the best is taken; the later ones wait on a stack (the next in order on
    // top) with their depth, and are taken back, each against the best at
    // its depth, when a branch ends. 0 done (also when the placement budget
    // ran out), -1 cancelled.
    template <typename Provider> int Run(Provider &provider, int root)
    {
        struct Pending
        {
            PanoSearchOption option;
            std::size_t depth;
        };
        PanoChain chain;
        chain.reserve(std::size_t(photos));
        std::vector<double> total;
        total.reserve(std::size_t(photos));
        std::vector<char> used(std::size_t(photos), 0);
        std::vector<Pending> stack;
        auto place = [&](const PanoSearchOption &option) {
            used[std::size_t(option.photo)] = 1;
            total.push_back((total.empty() ? 0.0 : total.back()) + option.cost);
            chain.push_back(option);
        };
        auto qualifies = [this](double cost) { return inclusive ? cost <= best : cost < best; };
        PanoSearchOption first;
        first.photo = root;
        place(first);

        for (;;) {
            if (detector.m_expansions >= MaxExpansions)
                return 0;
            bool placed = false;
            if (int(chain.size()) == photos) {
                provider.Complete(chain, total.back(), *this);
                inclusive = true;
            } else {
                const PanoChain &options = provider.Options(chain);
                std::size_t i = 0;
                while (i < options.size()
                    && (used[std::size_t(options[i].photo)] || !qualifies(total.back() + options[i].cost)))
                    ++i;
                if (i < options.size()) {
                    for (std::size_t j = options.size(); j-- > i + 1;)
                        if (!used[std::size_t(options[j].photo)])
                            stack.push_back(Pending { options[j], chain.size() });
                    place(options[i]);
                    placed = true;
                }
            }
            while (!placed && !stack.empty()) {
                const Pending pending = stack.back();
                stack.pop_back();
                while (chain.size() > pending.depth) {
                    used[std::size_t(chain.back().photo)] = 0;
                    chain.pop_back();
                    total.pop_back();
                }
                if (qualifies(total.back() + pending.option.cost)) {
                    place(pending.option);
                    placed = true;
                }
            }
            if (!placed)
                return 0;
            if (++detector.m_expansions % reportEvery == 0 && detector.Report(percent))
                return -1;
        }
    }
};

namespace {

// A chain grows from its last photo through a fixed list per photo: the kept
// right candidates (forward) or the predecessors (backward).
struct ChainProvider
{
    const std::vector<PanoChain> &links;
    std::function<void(const PanoChain &, double)> complete;

    const PanoChain &Options(const PanoChain &chain) const { return links[std::size_t(chain.back().photo)]; }
    template <typename Search> void Complete(const PanoChain &chain, double cost, Search &) { complete(chain, cost); }
};

} // namespace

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

    // Places in input order, the answer whenever no chain is found.
    auto inputOrder = [&] {
        for (int k = 0; k < n; ++k) {
            PanoImageEntry &entry = grid.entries[std::size_t(k)];
            entry.layoutCol = column ? 0 : k;
            entry.layoutRow = column ? k : 0;
        }
    };

    // Forward links: the kept right candidates. Backward links: for each
    // photo, the photos that keep it as a candidate, cheapest first.
    std::vector<PanoChain> forward(static_cast<std::size_t>(std::max(n, 0)));
    m_predecessors.assign(std::size_t(std::max(n, 0)), {});
    for (int q = 0; q < n; ++q) {
        const PanoImageEntry &entry = grid.entries[std::size_t(q)];
        for (int i = 0; i < entry.rightCandidateCount; ++i) {
            const PanoNeighbourCandidate &c = entry.rightCandidates[std::size_t(i)];
            const int p = PhotoOf(c);
            PanoSearchOption option;
            option.photo = p;
            option.position = i;
            option.cost = option.rightCost = c.cost;
            option.dx = c.dx;
            option.dy = c.dy;
            forward[std::size_t(q)].push_back(option);
            PanoArrangementSlot predecessor;
            predecessor.col = q % m_cols;
            predecessor.row = q / m_cols;
            predecessor.rightDx = c.dx;
            predecessor.rightDy = c.dy;
            predecessor.place = i;
            predecessor.rightCost = c.cost;
            m_predecessors[std::size_t(p)].push_back(predecessor);
        }
    }
    std::vector<PanoChain> backward(static_cast<std::size_t>(std::max(n, 0)));
    std::vector<int> starts;
    for (int p = 0; p < n; ++p) {
        std::vector<PanoArrangementSlot> &list = m_predecessors[std::size_t(p)];
        std::stable_sort(list.begin(), list.end(),
            [](const PanoArrangementSlot &x, const PanoArrangementSlot &y) { return x.rightCost < y.rightCost; });
        for (const PanoArrangementSlot &predecessor : list) {
            PanoSearchOption option;
            option.photo = predecessor.row * m_cols + predecessor.col;
            option.position = predecessor.place;
            option.cost = option.rightCost = predecessor.rightCost;
            option.dx = predecessor.rightDx;
            option.dy = predecessor.rightDy;
            backward[std::size_t(p)].push_back(option);
        }
        if (list.empty())
            starts.push_back(p);
    }
    if (n < 2 || starts.size() >= 2) {
        inputOrder();
        return Report(to) ? PanoCancelled : PanoOk;
    }

    Search search { *this, n };
    bool isBackward = false;
    // The best chain, start to end, with each photo's link to the next.
    auto complete = [&](const PanoChain &chain, double cost) {
        PanoChain order(chain);
        if (isBackward)
            std::reverse(order.begin(), order.end());
        std::vector<PanoArrangementSlot> arranged(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            PanoArrangementSlot &slot = arranged[std::size_t(k)];
            const int photo = order[std::size_t(k)].photo;
            slot.col = photo % m_cols;
            slot.row = photo / m_cols;
            slot.rightCost = slot.downCost = ChainThreshold;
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
            // The wrap link from the last photo back to the first, among all
            // computed right candidates of the last photo.
            const int last = order.back().photo;
            const int first = order.front().photo;
            const PanoImageEntry &entry = grid.entries[std::size_t(last)];
            PanoArrangementSlot &slot = arranged.back();
            for (std::size_t i = 0; i < entry.rightCandidates.size(); ++i) {
                const PanoNeighbourCandidate &c = entry.rightCandidates[i];
                if (PhotoOf(c) == first) {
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
        if (total < search.best) {
            search.best = total;
            m_best = std::move(arranged);
        }
    };

    int code = PanoOk;
    if (starts.size() == 1) {
        m_startCol = starts.front() % m_cols;
        m_startRow = starts.front() / m_cols;
        ChainProvider provider { forward, complete };
        search.percent = from;
        code = search.Run(provider, starts.front());
    } else {
        isBackward = true;
        ChainProvider provider { backward, complete };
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
            code = search.Run(provider, ends[i]);
        }
    }
    if (code != PanoOk)
        return code;

    if (m_best.empty()) {
        inputOrder();
    } else {
        for (int k = 0; k < n; ++k) {
            const PanoArrangementSlot &slot = m_best[std::size_t(k)];
            PanoImageEntry &entry = grid.entries[std::size_t(slot.row * m_cols + slot.col)];
            entry.layoutCol = column ? 0 : k;
            entry.layoutRow = column ? k : 0;
        }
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

    // The down link from upper to photo among all computed down candidates;
    // 2050 when it is not there.
    auto downLink = [&](int upper, int photo) {
        PanoNeighbourCandidate link { 0, 0, 0, 0, GridThreshold };
        for (const PanoNeighbourCandidate &c : grid.entries[std::size_t(upper)].downCandidates)
            if (PhotoOf(c) == photo) {
                link = c;
                break;
            }
        return link;
    };

    // Places fill in row order: the first column from the kept down
    // candidates of the photo above, the others from the kept right
    // candidates of the photo to the left, each also paying the down link
    // from the photo above.
    struct GridProvider
    {
        CLayoutDetector &detector;
        const std::function<PanoNeighbourCandidate(int, int)> &downLink;
        int cols = 0;
        PanoChain options;

        const PanoChain &Options(const PanoChain &chain)
        {
            options.clear();
            const std::size_t i = chain.size();
            const std::size_t c = std::size_t(cols);
            const PanoImageEntry *entries = detector.m_engine->grid.entries.data();
            if (i % c == 0) {
                const PanoImageEntry &upper = entries[chain[i - c].photo];
                for (int j = 0; j < upper.downCandidateCount; ++j) {
                    const PanoNeighbourCandidate &d = upper.downCandidates[std::size_t(j)];
                    PanoSearchOption option;
                    option.photo = detector.PhotoOf(d);
                    option.position = j;
                    option.cost = option.downCost = d.cost;
                    option.downDx = d.dx;
                    option.downDy = d.dy;
                    options.push_back(option);
                }
                return options;
            }
            const PanoImageEntry &left = entries[chain[i - 1].photo];
            for (int j = 0; j < left.rightCandidateCount; ++j) {
                const PanoNeighbourCandidate &r = left.rightCandidates[std::size_t(j)];
                PanoSearchOption option;
                option.photo = detector.PhotoOf(r);
                option.position = j;
                option.dx = r.dx;
                option.dy = r.dy;
                option.rightCost = r.cost;
                option.cost = r.cost;
                if (i >= c) {
                    const PanoNeighbourCandidate d = downLink(chain[i - c].photo, option.photo);
                    option.downDx = d.dx;
                    option.downDy = d.dy;
                    option.downCost = d.cost;
                    option.cost += d.cost;
                }
                options.push_back(option);
            }
            return options;
        }

        void Complete(const PanoChain &chain, double cost, Search &search)
        {
            if (!(cost < search.best))
                return;
            search.best = cost;
            const std::size_t c = std::size_t(cols);
            std::vector<PanoArrangementSlot> arranged(chain.size());
            for (std::size_t i = 0; i < chain.size(); ++i) {
                PanoArrangementSlot &slot = arranged[i];
                slot.col = chain[i].photo % detector.m_cols;
                slot.row = chain[i].photo / detector.m_cols;
                slot.place = std::int32_t(i);
                slot.rightCost = slot.downCost = GridThreshold;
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
            detector.m_best = std::move(arranged);
            detector.m_bestCols = cols;
            detector.m_bestRows = int(chain.size() / c);
        }
    };

    const std::function<PanoNeighbourCandidate(int, int)> lookup = downLink;
    Search search { *this, n };
    const double share = (to - from) / double(std::max<std::size_t>(shapes.size(), 1) * std::size_t(n));
    int step = 0;
    for (const int cols : shapes) {
        GridProvider provider { *this, lookup, cols, {} };
        for (int root = 0; root < n; ++root) {
            search.percent = from + share * step++;
            if (Report(search.percent))
                return PanoCancelled;
            const int code = search.Run(provider, root);
            if (code != PanoOk)
                return code;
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
    for (int place = 0; place < n; ++place) {
        PanoArrangementSlot &slot = m_best[std::size_t(place)];
        const int photo = slot.row * m_cols + slot.col;
        PanoImageEntry &entry = grid.entries[std::size_t(photo)];
        entry.layoutCol = place % m_bestCols;
        entry.layoutRow = place / m_bestCols;
        // Read by the arrangement checks: where the photo stands in the
        // entries once the grid takes the best shape.
        slot.col = photo % m_bestCols;
        slot.row = photo / m_bestCols;
    }
    grid.cols = m_bestCols;
    grid.rows = m_bestRows;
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
