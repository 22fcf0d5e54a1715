// Saving and restoring a neighbour pair around a fine-tune, vetting the
// user's point triples, and trimming or restoring a strip that lost photos.

#include "panoengine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::vector<CMatrix3 *> PanoEngine::ModelSlots()
{
    // The slot order follows from the layout and shape, and BackupPair and RestorePair match
    // models by position in it. A missing entry therefore yields a null slot instead of being left
    // out. A grid of 3 columns and 2 rows gives 2 * 2 right models, then 3 * 1 bottom ones, 7
    // slots; a row of 4 gives 3 and a ring of 4 gives 4.
    std::vector<CMatrix3 *> models;
    const auto right = [this](int col, int row) {
        PanoImageEntry *entry = grid.Item(col, row);
        return entry ? &entry->rightModel : nullptr;
    };
    const auto bottom = [this](int col, int row) {
        PanoImageEntry *entry = grid.Item(col, row);
        return entry ? &entry->bottomModel : nullptr;
    };
    switch (grid.layout) {
    case PanoLayoutRow:
        for (int i = 0; i + 1 < grid.count; ++i)
            models.push_back(right(i, 0));
        break;
    case PanoLayoutRing: // the last model is the wrap pair's
        for (int i = 0; i < grid.count; ++i)
            models.push_back(right(i, 0));
        break;
    case PanoLayoutColumn:
        for (int i = 0; i + 1 < grid.count; ++i)
            models.push_back(bottom(0, i));
        break;
    case PanoLayoutGrid:
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c + 1 < grid.cols; ++c)
                models.push_back(right(c, r));
        for (int c = 0; c < grid.cols; ++c)
            for (int r = 0; r + 1 < grid.rows; ++r)
                models.push_back(bottom(c, r));
        break;
    default:
        break;
    }
    return models;
}

bool PanoEngine::BackupPair(PanoCell cell, bool horizontal, PanoPairBackup &backup)
{
    const PanoImageEntry *entry = grid.Item(cell.col, cell.row);
    backup.pairs = entry ? (horizontal ? entry->rightPairs : entry->bottomPairs) : PanoPairList {};
    backup.modelMode = modelMode;
    backup.focal = focal;
    // Points are saved for one pair but models for the whole grid, so a restore can undo a refit
    // that touched other pairs.
    const std::vector<CMatrix3 *> models = ModelSlots();
    backup.models.assign(models.size(), CMatrix3 {});
    for (std::size_t i = 0; i < models.size(); ++i)
        if (models[i])
            backup.models[i] = *models[i];
    return true;
}

void PanoEngine::RestorePair(PanoCell cell, bool horizontal, bool keepModels, PanoPairBackup &backup)
{
    if (PanoImageEntry *entry = grid.Item(cell.col, cell.row))
        (horizontal ? entry->rightPairs : entry->bottomPairs) = backup.pairs;
    modelMode = backup.modelMode;
    focal = backup.focal;
    if (!keepModels) {
        const std::vector<CMatrix3 *> models = ModelSlots();
        // The second bound covers a grid whose slot count has grown since the backup.
        for (std::size_t i = 0; i < models.size() && i < backup.models.size(); ++i)
            if (models[i])
                *models[i] = backup.models[i];
    }
    // Swapping with an empty vector gives up the memory too. A second restore from this backup
    // finds no models and leaves the current ones alone.
    std::vector<CMatrix3>().swap(backup.models);
}

namespace {

double distance(double x0, double y0, double x1, double y1)
{
    return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
}

} // namespace

bool PanoEngine::CheckUserPoints(const PanoPointPair points[3])
{
    // True reports a mismatch. A turn and a shift keep lengths, so matching sides of the two
    // triangles should be about equally long: 500 in A against 850 in B differs by 350 and is
    // reported, a difference of exactly 300 is not.
    static constexpr int sides[3][2] = { { 0, 1 }, { 1, 2 }, { 0, 2 } };
    for (const auto &side : sides) {
        const PanoPointPair &p = points[side[0]];
        const PanoPointPair &q = points[side[1]];
        const std::int64_t a = std::int64_t(std::trunc(distance(p.xA, p.yA, q.xA, q.yA)));
        const std::int64_t b = std::int64_t(std::trunc(distance(p.xB, p.yB, q.xB, q.yB)));
        if (std::llabs(b - a) > 300)
            return true;
    }
    return false;
}

bool PanoPointsCollinear(POINT p0, POINT p1, POINT p2)
{
    const double d01 = distance(p0.x, p0.y, p1.x, p1.y);
    const double d12 = distance(p1.x, p1.y, p2.x, p2.y);
    const double d02 = distance(p0.x, p0.y, p2.x, p2.y);
    // The tolerance below bounds excess length, not distance from the line: (0, 0), (50, 5), (100,
    // 0) gives 50.25 + 50.25 + 100 - 200 = 0.5 and counts as in line. So does a triple in which
    // two points coincide.
    const double longest = std::max({ d01, d12, d02 });
    // The two shorter sides add up to the longest one when the points are in line.
    return std::fabs(d01 + d12 + d02 - 2.0 * longest) < 1.0;
}

void PanoEngine::ReleaseEntryFiles(PanoImageEntry &entry)
{
    RemoveEntryCacheFiles(entry);
    entry.DropAllLevels();
    std::vector<PanoDibHandle>().swap(entry.levels);
}

void PanoEngine::ClearEntries()
{
    for (PanoImageEntry &entry : grid.entries) {
        ReleaseEntryFiles(entry);
        std::vector<std::uint16_t>().swap(entry.seam);
        std::vector<std::uint16_t>().swap(entry.downSeam);
        entry.Clear();
    }
    std::vector<PanoImageEntry>().swap(grid.entries);
    grid.count = 0;
    outlines.clear();
    outlineCount = 0;
}

void PanoEngine::TrimToShape(int oldCols, int oldRows)
{
    // Releases the files of photos dropped from a strip; their entries stay in the vector. A row
    // trimmed from 5 to 4 columns releases entry 4 alone, and a grid layout releases nothing.
    int first = 0, end = 0;
    switch (grid.layout) {
    case PanoLayoutRow:
    case PanoLayoutRing:
        first = grid.cols;
        end = oldCols;
        break;
    case PanoLayoutColumn:
        first = grid.rows;
        end = oldRows;
        break;
    default:
        return;
    }
    end = std::min<std::int64_t>(end, std::int64_t(grid.entries.size()));
    for (int i = std::max(first, 0); i < end; ++i)
        ReleaseEntryFiles(grid.entries[std::size_t(i)]);
}

void PanoEngine::RestoreGridShape(int cols, int rows, const QStringList &paths)
{
    grid.cols = cols;
    grid.rows = rows;
    grid.count = cols * rows;
    const int n = std::min<std::int64_t>(std::max(grid.count, 0), std::int64_t(grid.entries.size()));
    for (int i = 0; i < n; ++i) {
        PanoImageEntry &entry = grid.entries[std::size_t(i)];
        // Matching clears this flag on a near-duplicate, so it is set again for the restored
        // shape.
        entry.distinct = 1;
        if (i >= paths.size() || entry.sourcePath == paths[i])
            continue;
        // Slots before i are already settled, so the search starts behind it; it runs past n
        // because a dropped photo may lie there. With A, C, B stored and A, B, C wanted, slot 1
        // swaps with slot 2. A path that is not found leaves the slot as it is.
        for (std::size_t j = std::size_t(i) + 1; j < grid.entries.size(); ++j) {
            if (grid.entries[j].sourcePath == paths[i]) {
                entry.SwapAll(grid.entries[j]);
                break;
            }
        }
    }
}
