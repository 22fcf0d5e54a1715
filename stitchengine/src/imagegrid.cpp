/*
 * Grid bookkeeping for a set of photos: looking cells up, listing them, pairing neighbours,
 * testing connectivity and driving the per-photo level builds. Cells are (col, row) and map to
 * entries in row-major order. The cell walks go through Item, whose null result stands for both an
 * outside cell and one without a valid photo. IsComplete builds on ListCells, and LinksConnect on
 * LinkedNeighbour. PanoChooseLevels stands apart from the grid and stores the level numbers in the
 * engine.
 */
#include "panoengine.h"

#include <algorithm>
#include <limits>

void PanoCellList::Init(int n)
{
    m_cells.clear();
    m_cells.reserve(std::size_t(std::max(n, 0)));
}

// Swapping with an empty temporary gives the memory back; clearing alone would keep the capacity.
void PanoCellList::Free()
{
    std::vector<PanoCell>().swap(m_cells);
}

// Returns the new number of cells. Duplicates are accepted, so a caller that wants distinct cells
// asks Contains first.
int PanoCellList::Add(int col, int row)
{
    m_cells.push_back(PanoCell { col, row });
    return Count();
}

// The index is not checked; i must lie in 0 to Count() - 1.
void PanoCellList::At(int i, int *col, int *row) const
{
    const PanoCell &cell = m_cells[std::size_t(i)];
    *col = cell.col;
    *row = cell.row;
}

bool PanoCellList::Contains(int col, int row) const
{
    return std::any_of(m_cells.begin(), m_cells.end(),
        [col, row](const PanoCell &cell) { return cell.col == col && cell.row == row; });
}

const PanoImageEntry *PanoImageGrid::Item(int col, int row) const
{
    if (col < 0 || col >= cols || row < 0 || row >= rows)
        return nullptr;
    const std::size_t index = std::size_t(row) * std::size_t(cols) + std::size_t(col);
    // The entries vector can be shorter than cols * rows, so an index inside the grid still needs
    // its own bound check.
    if (index >= entries.size() || !entries[index].valid)
        return nullptr;
    return &entries[index];
}

PanoImageEntry *PanoImageGrid::Item(int col, int row)
{
    // The cast is sound because this overload runs on a non-const grid.
    return const_cast<PanoImageEntry *>(static_cast<const PanoImageGrid *>(this)->Item(col, row));
}

void PanoImageGrid::ListCells(PanoCellList &list) const
{
    list.Clear();
    int firstRow = 0;
    while (firstRow < rows && !Item(0, firstRow))
        ++firstRow;
    // Without a photo in column 0 the list stays empty.
    if (firstRow == rows)
        return;
    list.Add(0, firstRow);
    if (count <= 1)
        return;
    // Row-major from the second cell; the walk ends at the image count or at
    // the first index that no listed cell has reached yet (a gap).
    const std::int64_t cells = std::int64_t(cols) * rows;
    for (std::int64_t j = 1; j < cells; ++j) {
        const int col = int(j % cols);
        const int row = int(j / cols);
        // When the first column's photo was found below row 0, the walk meets that cell again, and
        // Contains keeps it from being listed twice.
        if (Item(col, row) && !list.Contains(col, row))
            list.Add(col, row);
        // With photos at indexes 0, 1 and 3, the list holds two cells at j = 2, so the walk stops
        // there and index 3 is not listed.
        if (list.Count() >= count || j >= list.Count())
            break;
    }
}

// Sides run left, up, right, down. Returns null when either cell lacks a photo or the link is
// rejected; at is written only on success.
PanoImageEntry *PanoImageGrid::LinkedNeighbour(PanoCell cell, int side, PanoCell *at)
{
    static constexpr int dc[Sides] = { -1, 0, 1, 0 }, dr[Sides] = { 0, -1, 0, 1 };
    const PanoCell other { cell.col + dc[side], cell.row + dr[side] };
    PanoImageEntry *self = Item(cell), *neighbour = Item(other);
    if (!self || !neighbour)
        return nullptr;
    const bool horizontal = side == 0 || side == 2;
    // A link's rejected flag lives on its left or upper photo, which is the neighbour for sides 0
    // and 1 and the cell itself for 2 and 3.
    PanoImageEntry &a = side < 2 ? *neighbour : *self;
    if (horizontal ? a.rightRejected : a.bottomRejected)
        return nullptr;
    if (at)
        *at = other;
    return neighbour;
}

// Flood fill from the first photo visited, following links that are not rejected; connected means
// it reached as many cells as there are photos. A grid without photos counts as connected.
bool PanoImageGrid::LinksConnect()
{
    std::vector<PanoCell> reached, queue;
    const auto seen = [&reached](PanoCell c) {
        return std::any_of(
            reached.begin(), reached.end(), [c](PanoCell r) { return r.col == c.col && r.row == c.row; });
    };
    ForEachPhoto([&](int col, int row, PanoImageEntry &) {
        if (queue.empty() && reached.empty())
            queue.push_back(PanoCell { col, row });
    });
    while (!queue.empty()) {
        const PanoCell cell = queue.back();
        queue.pop_back();
        // A cell can be queued from several neighbours before it is visited; counting it twice
        // would spoil the final comparison.
        if (seen(cell))
            continue;
        reached.push_back(cell);
        for (int side = 0; side < Sides; ++side) {
            PanoCell other;
            if (LinkedNeighbour(cell, side, &other) && !seen(other))
                queue.push_back(other);
        }
    }
    int photos = 0;
    ForEachPhoto([&photos](int, int, PanoImageEntry &) { ++photos; });
    return int(reached.size()) == photos;
}

// Pairs come from the layout and its dimensions alone, so a pair may name a cell without a photo.
// The flag is true for side-by-side pairs, false for stacked ones.
std::vector<PanoNeighbourPair> PanoImageGrid::NeighbourPairs() const
{
    std::vector<PanoNeighbourPair> pairs;
    switch (layout) {
    case PanoLayoutRow:
        for (int i = 0; i + 1 < cols; ++i)
            pairs.push_back({ { i, 0 }, { i + 1, 0 }, true });
        break;
    case PanoLayoutColumn:
        for (int i = 0; i + 1 < rows; ++i)
            pairs.push_back({ { 0, i }, { 0, i + 1 }, false });
        break;
    case PanoLayoutRing:
        // A single photo does not close a ring with itself.
        for (int i = 0; i < cols && cols >= 2; ++i)
            pairs.push_back({ { i, 0 }, { (i + 1) % cols, 0 }, true });
        break;
    case PanoLayoutGrid:
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c + 1 < cols; ++c)
                pairs.push_back({ { c, r }, { c + 1, r }, true });
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r + 1 < rows; ++r)
                pairs.push_back({ { c, r }, { c, r + 1 }, false });
        break;
    default:
        break;
    }
    return pairs;
}

bool PanoImageGrid::IsComplete() const
{
    if (layout != PanoLayoutGrid || cols < 2 || rows < 2)
        return false;
    for (int r = 0; r < rows; ++r) {
        bool any = false;
        for (int c = 0; c < cols && !any; ++c)
            any = Item(c, r) != nullptr;
        if (!any)
            return false;
    }
    for (int c = 0; c < cols; ++c) {
        bool any = false;
        for (int r = 0; r < rows && !any; ++r)
            any = Item(c, r) != nullptr;
        if (!any)
            return false;
    }
    // Photos in each row and column can still leave a gap, which ends the ListCells walk before it
    // reaches count.
    PanoCellList list;
    list.Init(count);
    ListCells(list);
    return list.Count() >= count;
}

int PanoImageGrid::PrepareLevels(int reloadLevels, PanoEngine *engine)
{
    if (PanoProgress(0))
        return PanoCancelled;
    PanoState().largestWidth = 0;
    PanoState().largestHeight = 0;

    std::vector<PanoImageEntry *> photos;
    if (layout == PanoLayoutGrid) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (PanoImageEntry *entry = Item(c, r))
                    photos.push_back(entry);
    } else {
        // Layouts other than the grid take the leading entries by position, without testing valid;
        // the clamp keeps a count beyond the vector from overrunning it.
        const int n = std::min<std::int64_t>(std::max(count, 0), std::int64_t(entries.size()));
        for (int i = 0; i < n; ++i)
            photos.push_back(&entries[std::size_t(i)]);
    }

    const int n = int(photos.size());
    for (int d = 0; d < n; ++d) {
        // Each photo's share starts where the previous one ended: three photos get 0-33, 33-66 and
        // 66-100.
        const int from = d * 100 / n;
        const int to = (d + 1) * 100 / n;
        if (PanoProgress(unsigned(from)))
            return PanoCancelled;
        photos[std::size_t(d)]->reloadLevels = reloadLevels;
        // The first failure ends the pass; photos already handled are not rolled back here.
        const int code = photos[std::size_t(d)]->BuildLevels(engine, from, to);
        if (code != PanoOk)
            return code;
    }
    return PanoProgress(100) ? PanoCancelled : PanoOk;
}

void PanoImageGrid::DropLevel(int k)
{
    for (PanoImageEntry &entry : entries)
        if (entry.valid)
            entry.DropLevel(k);
}

// Both ends are inclusive, a negative first starts at 0, and first above last drops nothing.
void PanoImageGrid::DropLevels(int first, int last)
{
    for (int k = std::max(first, 0); k <= last; ++k)
        DropLevel(k);
}

void PanoChooseLevels(PanoEngine *engine, int count, const PanoImageSize *sizes)
{
    if (!sizes)
        count = 0;
    std::int64_t smallest = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < count; ++i)
        smallest = std::min(smallest, std::int64_t(sizes[i].width) * sizes[i].height);
    int coarse = 0;
    if (count > 0 && smallest >= 3600) {
        // The first level at which the smallest photo, a quarter of its pixels
        // per level, has fewer than 3600.
        coarse = 1;
        // For a smallest photo of 4000 x 3000, 12,000,000 pixels shrink to 11,718 at level 5 and
        // 2,929 at level 6, so coarse becomes 6.
        while ((smallest >> (2 * coarse)) >= 3600)
            ++coarse;
    }
    // The option caps the work level at 0, 1 or, for other values, 2; the coarse level is not
    // capped.
    const int bound = engine->levelOption == 0 ? 0 : engine->levelOption == 1 ? 1 : 2;
    engine->coarseLevel = coarse;
    engine->workLevel = std::min(coarse, bound);
}
