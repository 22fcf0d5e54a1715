/*
 * Looks after what an engine holds on disk and in memory, and builds the two arrays that describe
 * a finished render. Work files are known by number: the entries keep the numbers, while the cache
 * store deletes the files in the folder set by MakeWorkFolder. GetPairRects and GetOutlines walk
 * the layout in the same pair order, so an index means the same pair in both. GetPairRects has to
 * run first, because for a ring it can discard a seam that GetOutlines would otherwise point into.
 */
#include "panoengine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

PanoEngine::~PanoEngine()
{
    // Goes first and takes the work files along with the entries, so the file removal inside
    // FreeOutputs finds no entries left to visit.
    ClearEntries();
    FreeOutputs();
}

bool PanoEngine::MakeWorkFolder()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (location.isEmpty()) {
        qCWarning(lcStitchEngine, "no cache location for the work folder");
        workFolder.clear();
        cache.folder.clear();
        return false;
    }
    QDir().mkpath(location);
    const QString path = QDir(location).absolutePath() + QLatin1String("/Panorama");
    workFolder = path;
    cache.folder = path;
    // An existing folder is accepted as it is; mkdir alone would report failure for it.
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path)) {
        qCWarning(lcStitchEngine, "cannot make the work folder %s", qPrintable(path));
        return false;
    }
    const QFileInfo folder(path);
    if (!folder.isDir() || !folder.isWritable()) {
        qCWarning(lcStitchEngine, "the work folder %s is not writable", qPrintable(path));
        return false;
    }
    return true;
}

void PanoEngine::RemoveWorkFolder()
{
    // Only ever the folder this engine made: "Panorama" under the cache
    // location. remove_all removes a symbolic link itself, never its target.
    if (workFolder.isEmpty() || QFileInfo(workFolder).fileName() != QLatin1String("Panorama"))
        return;
    // With an error code remove_all reports a failed deletion here instead of throwing, so a file
    // that cannot be deleted does not stop the engine's teardown.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(workFolder).toStdString()), ignored);
}

void PanoEngine::RemoveCacheFile(int n)
{
    cache.Remove(n);
}

void PanoEngine::RemoveEntryCacheFiles(PanoImageEntry &entry)
{
    // A negative number means that no file is held. Resetting each one makes a second call
    // harmless and keeps a stale number from deleting a file later.
    for (std::int32_t *number : entry.WorkFiles()) {
        if (*number >= 0)
            RemoveCacheFile(*number);
        *number = -1;
    }
}

void PanoEngine::RemoveAllCacheFiles()
{
    for (PanoImageEntry &entry : grid.entries)
        RemoveEntryCacheFiles(entry);
}

void PanoEngine::FreeOutputs()
{
    // Both handles are cleared once freed, so repeated calls, including the one from the
    // destructor, release nothing twice.
    PanoFree(keptCanvas);
    keptCanvas = nullptr;
    PanoFree(output);
    output = nullptr;
    RemoveAllCacheFiles();
}

namespace {

RECT intersection(const RECT &a, const RECT &b)
{
    RECT common;
    // Rectangles that do not meet give an empty result, which GetPairRects passes on as "no
    // overlap".
    IntersectRect(&common, &a, &b);
    return common;
}

} // namespace

void PanoEngine::GetPairRects(RECT **out, int *count)
{
    pairRects.clear();
    const RECT none {};
    // An empty cell yields the empty rectangle, so its pair still takes a place in the array and
    // the indexes of later pairs do not shift.
    const auto placementAt = [this, &none](int col, int row) -> const RECT & {
        const PanoImageEntry *entry = grid.Item(col, row);
        return entry ? entry->placement : none;
    };
    const int n = grid.count;

    switch (grid.layout) {
    case PanoLayoutRow:
    case PanoLayoutColumn:
        for (int i = 0; i + 1 < n; ++i) {
            const std::size_t a = std::size_t(i), b = std::size_t(i) + 1;
            if (b < grid.entries.size())
                pairRects.push_back(intersection(grid.entries[a].placement, grid.entries[b].placement));
            else
                pairRects.push_back(none);
        }
        break;
    case PanoLayoutRing:
        for (int i = 0; i + 1 < n; ++i) {
            PanoImageEntry *entry = grid.Item(i, 0);
            RECT common = intersection(placementAt(i, 0), placementAt(i + 1, 0));
            if (common.right > canvasRect.right) {
                // The pair's overlap wraps past the canvas edge: the wrap piece
                // holds it, so it has no frame and no outline here.
                common = none;
                // Swapping with a temporary gives the memory back, which clear() would not. The
                // empty seam then becomes a null outline at this same index.
                if (entry)
                    std::vector<std::uint16_t>().swap(entry->seam);
            } else {
                common = intersection(common, canvasRect);
            }
            pairRects.push_back(common);
        }
        // The closing pair, last photo with first, uses the last photo's wrapRect instead of its
        // placement. A ring of 4 photos thus gives 3 + 1 = 4 rectangles.
        if (n > 0) {
            const PanoImageEntry *last = grid.Item(n - 1, 0);
            pairRects.push_back(last ? intersection(last->wrapRect, placementAt(0, 0)) : none);
        }
        break;
    case PanoLayoutGrid:
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c + 1 < grid.cols; ++c)
                pairRects.push_back(intersection(placementAt(c, r), placementAt(c + 1, r)));
        // Rows are paired through their column 0 photos only: first the overlaps of the
        // placements, then those of the down-seam rectangles. A grid of 3 columns and 2 rows gives
        // 4 + 1 + 1 = 6 rectangles but 5 outlines; the down-seam rectangles come last and have no
        // outline of their own.
        for (int r = 0; r + 1 < grid.rows; ++r)
            pairRects.push_back(intersection(placementAt(0, r), placementAt(0, r + 1)));
        for (int r = 0; r + 1 < grid.rows; ++r) {
            const PanoImageEntry *upper = grid.Item(0, r);
            const PanoImageEntry *lower = grid.Item(0, r + 1);
            pairRects.push_back(upper && lower ? intersection(upper->downSeamRect, lower->downSeamRect) : none);
        }
        break;
    default:
        break;
    }

    // Moves the origin to the canvas corner: with canvasRect.left at -20, a left edge of 30
    // becomes 50. Empty rectangles are left alone, so "no overlap" keeps its plain form.
    for (RECT &rect : pairRects)
        if (!IsRectEmpty(&rect))
            OffsetRect(&rect, -canvasRect.left, -canvasRect.top);
    *out = pairRects.empty() ? nullptr : pairRects.data();
    *count = int(pairRects.size());
}

void PanoEngine::GetOutlines(std::uint16_t ***out, int *count)
{
    outlines.clear();
    // Gives a pointer into the entry's own vector, not a copy, so it holds only while that seam is
    // neither resized nor freed. A missing photo or an empty seam gives null and keeps its index.
    const auto seamOf = [](PanoImageEntry *entry) -> std::uint16_t * {
        return entry && !entry->seam.empty() ? entry->seam.data() : nullptr;
    };
    const int n = grid.count;

    switch (grid.layout) {
    case PanoLayoutRow:
    case PanoLayoutColumn:
        for (int i = 0; i + 1 < n; ++i)
            outlines.push_back(std::size_t(i) < grid.entries.size() ? seamOf(&grid.entries[std::size_t(i)]) : nullptr);
        break;
    case PanoLayoutRing:
        for (int i = 0; i < n; ++i)
            outlines.push_back(seamOf(grid.Item(i, 0)));
        break;
    case PanoLayoutGrid:
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c + 1 < grid.cols; ++c)
                outlines.push_back(seamOf(grid.Item(c, r)));
        // One outline for each boundary between rows, taken from the column 0 photo above it.
        for (int r = 0; r + 1 < grid.rows; ++r) {
            PanoImageEntry *entry = grid.Item(0, r);
            outlines.push_back(entry && !entry->downSeam.empty() ? entry->downSeam.data() : nullptr);
        }
        break;
    default:
        break;
    }

    outlineCount = int(outlines.size());
    *out = outlines.empty() ? nullptr : outlines.data();
    *count = outlineCount;
}
