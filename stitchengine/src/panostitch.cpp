// The stitch entry points: creating and destroying an engine, handing it an
// image set, editing and arranging the set, and releasing the output.

#include "panoapi.h"

#include "detectarrangement.h"
#include "layoutdetector.h"
#include "panoaligner.h"
#include "panoengine.h"
#include "stitchblend.h"

#include <algorithm>
#include <memory>

namespace {

// Model and render mode from the model flag and the layout type: a
// 360-degree row is never rendered planar, and a grid takes the grid
// renderer unless the planar model is asked for.
void chooseModes(PanoEngine &engine, int layoutType, int modelFlag)
{
    if (modelFlag == 1) {
        if (layoutType == PanoLayoutRing) {
            engine.modelMode = PanoModelRotation;
            engine.renderMode = PanoRenderRows;
        } else {
            engine.modelMode = PanoModelPlanar;
            engine.renderMode = PanoRenderPlanar;
        }
        return;
    }
    engine.modelMode = modelFlag == 0 ? PanoModelRotation : PanoModelRotationGivenFocal;
    engine.renderMode = layoutType == PanoLayoutGrid ? PanoRenderGrid : PanoRenderRows;
}

} // namespace

PanoEngine *PanoCreate(int layoutType, int levelOption, int modelFlag, const PanoCallbacks *callbacks)
{
    if (!callbacks || layoutType < PanoLayoutRow || layoutType > PanoLayoutGrid)
        return nullptr;
    PanoProcessState &state = PanoState();
    state.previousUser = state.userRetired ? nullptr : state.user;

    auto engine = std::make_unique<PanoEngine>();
    engine->levelOption = levelOption;
    // Nothing is made yet when the folder cannot be: no folder to remove.
    if (!engine->MakeWorkFolder())
        return nullptr;

    engine->grid.layout = layoutType;
    engine->callbackUser = callbacks->user;
    PanoInstallCallbacks(*callbacks);
    chooseModes(*engine, layoutType, modelFlag);
    // The switch belongs to the image set of this engine, not to an earlier
    // planar stitch in the same process.
    state.planarSwitch = false;
    return engine.release();
}

void PanoDestroy(PanoEngine *engine)
{
    if (!engine)
        return;
    engine->ClearEntries();
    engine->FreeOutputs();
    engine->RemoveWorkFolder();
    // The owner of this engine's user value may go with it: a later
    // engine's cancelled image set must not make that value current again.
    PanoProcessState &state = PanoState();
    if (state.previousUser == engine->callbackUser)
        state.previousUser = nullptr;
    if (state.user == engine->callbackUser)
        state.userRetired = true;
    delete engine;
}

namespace {

// A new image set of n photos laid out cols x rows, levels chosen from the
// sizes and every pyramid built; on success the set is accepted: the previous
// user value is forgotten, a given 35-mm focal length becomes pixels and a
// planar engine turns the planar switch on.
int loadImageSet(PanoEngine &engine, const QStringList &paths, const PanoImageSize *sizes, int n, int cols, int rows)
{
    engine.ClearEntries();
    engine.grid.entries.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        engine.grid.entries.emplace_back(paths[i]);
    engine.grid.cols = cols;
    engine.grid.rows = rows;
    engine.grid.count = n;
    PanoChooseLevels(&engine, n, sizes);

    PanoProcessState &state = PanoState();
    const int code = engine.grid.PrepareLevels(1, &engine);
    if (code != PanoOk) {
        PanoProgress(100);
        if (code == PanoCancelled && state.previousUser) {
            state.user = state.previousUser;
            state.previousUser = nullptr;
        }
        return code;
    }
    state.previousUser = nullptr;
    if (engine.modelMode == PanoModelRotationGivenFocal)
        engine.focal = std::max(state.largestWidth, state.largestHeight) * engine.focal / 36.0;
    else if (engine.modelMode == PanoModelPlanar)
        state.planarSwitch = true;
    return PanoOk;
}

// The source paths of the first `count` entries, in array order.
QStringList entryOrder(const PanoImageGrid &grid, int count)
{
    QStringList paths;
    for (int i = 0; i < count && std::size_t(i) < grid.entries.size(); ++i)
        paths.append(grid.entries[std::size_t(i)].sourcePath);
    return paths;
}

} // namespace

int PanoSetImages(PanoEngine *engine, int count, const QStringList *paths, const PanoImageSize *sizes)
{
    if (!engine || !paths || paths->isEmpty() || !sizes || count < 1 || count > paths->size())
        return PanoBadInput;
    const bool column = engine->grid.layout == PanoLayoutColumn;
    return loadImageSet(*engine, *paths, sizes, count, column ? 1 : count, column ? count : 1);
}

int PanoRemoveImages(PanoEngine *engine, int count, const int *indexes)
{
    if (!engine || !indexes || count < 0)
        return PanoBadInput;
    PanoImageGrid &grid = engine->grid;
    std::vector<bool> named(grid.entries.size(), false);
    for (int i = 0; i < count; ++i) {
        const int index = indexes[i];
        if (index < 0 || std::size_t(index) >= grid.entries.size() || !grid.entries[std::size_t(index)].valid
            || named[std::size_t(index)])
            return PanoBadInput;
        named[std::size_t(index)] = true;
    }
    if (count == 0)
        return PanoOk;

    std::vector<PanoImageEntry> kept;
    kept.reserve(grid.entries.size() - std::size_t(count));
    for (std::size_t i = 0; i < grid.entries.size(); ++i) {
        PanoImageEntry &entry = grid.entries[i];
        if (!named[i]) {
            kept.push_back(std::move(entry));
            continue;
        }
        engine->ReleaseEntryFiles(entry);
        std::vector<std::uint16_t>().swap(entry.seam);
        std::vector<std::uint16_t>().swap(entry.downSeam);
    }
    // The outline array points into the seams of entries that moved or went.
    engine->outlines.clear();
    engine->outlineCount = 0;
    grid.entries = std::move(kept);

    const int remaining = std::max(grid.count - count, 0);
    grid.count = remaining;
    if (remaining == 0) {
        grid.entries.clear();
        return PanoOk;
    }
    if (grid.layout == PanoLayoutColumn) {
        grid.cols = 1;
        grid.rows = remaining;
    } else if (grid.layout != PanoLayoutGrid) {
        grid.cols = remaining;
        grid.rows = 1;
    }
    return PanoOk;
}

int PanoReorderImages(PanoEngine *engine, const QStringList *order)
{
    if (!engine || !order)
        return PanoMissingArgument;
    std::vector<PanoImageEntry> &entries = engine->grid.entries;
    // The places of the photos in array order; grid cells without a photo stay where they are.
    std::vector<std::size_t> places;
    QStringList current;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].valid) {
            places.push_back(i);
            current.append(entries[i].sourcePath);
        }
    }
    QStringList wanted = *order;
    std::sort(current.begin(), current.end());
    std::sort(wanted.begin(), wanted.end());
    if (current != wanted)
        return PanoBadInput;

    for (std::size_t k = 0; k < places.size(); ++k) {
        PanoImageEntry &entry = entries[places[k]];
        const QString &path = (*order)[qsizetype(k)];
        if (entry.sourcePath == path)
            continue;
        for (std::size_t j = k + 1; j < places.size(); ++j) {
            if (entries[places[j]].sourcePath == path) {
                entry.SwapAll(entries[places[j]]);
                break;
            }
        }
    }
    return PanoOk;
}

int PanoDetectLayout(
    PanoEngine *engine, QStringList *paths, int *cols, int *rows, bool autoLayout, int maxCols, int maxRows)
{
    if (!engine || !cols || !rows)
        return PanoMissingArgument;
    PanoImageGrid &grid = engine->grid;
    const int n = grid.count;
    if (grid.layout == PanoLayoutGrid && std::int64_t(grid.cols) * grid.rows != n) {
        // The first column count from 2 that divides the photos into at most
        // maxRows rows; else two columns.
        int shapeCols = 2, shapeRows = n / 2;
        for (int i = 2; i <= std::min(maxCols, n / 2); ++i) {
            if (n % i == 0 && n / i <= maxRows) {
                shapeCols = i;
                shapeRows = n / i;
                break;
            }
        }
        grid.cols = shapeCols;
        grid.rows = shapeRows;
    }

    engine->autoLayout = autoLayout ? 1 : 0;
    if (!autoLayout) {
        if (std::int64_t(*cols) * *rows != n) {
            PanoProgress(100);
            return PanoFailure;
        }
        grid.cols = *cols;
        grid.rows = *rows;
    }

    CLayoutDetector detector(engine, 0);
    const int code = detector.Detect(maxCols, maxRows, false);
    if (code != PanoOk) {
        PanoProgress(100);
        return code;
    }
    if (paths)
        *paths = entryOrder(grid, n);
    if (autoLayout) {
        *cols = grid.cols;
        *rows = grid.rows;
    }
    return PanoOk;
}

namespace {

// A render keeps only the working and the coarsest level of each pyramid;
// a second restitch registers again on every level between them, so the
// pyramids are built again first when a level is missing.
int ensureLevels(PanoEngine &engine)
{
    bool complete = true;
    engine.grid.ForEachPhoto([&](int, int, const PanoImageEntry &entry) {
        for (int k = std::max(engine.workLevel, 1); k <= engine.coarseLevel; ++k)
            complete = complete && std::size_t(k) < entry.levels.size() && entry.levels[std::size_t(k)];
    });
    return complete ? PanoOk : engine.grid.PrepareLevels(1, &engine);
}

// Registration, then compositing: the stitch of an arranged image set.
int alignAndBlend(PanoEngine &engine)
{
    if (const int code = ensureLevels(engine))
        return code;
    CPanoAligner aligner(&engine);
    if (const int code = PanoAlign(aligner))
        return code;
    CStitchBlend blend(&engine, engine.workLevel);
    return blend.Blend(false);
}

} // namespace

void PanoHandOut(PanoEngine &engine, PanoDibHandle *out, RECT *crop, RECT **pairRects, int *pairRectCount,
    std::uint16_t ***outlines, int *outlineCount)
{
    *out = engine.output;
    if (crop)
        *crop = engine.cropRect;
    if (pairRects && pairRectCount)
        engine.GetPairRects(pairRects, pairRectCount);
    if (outlines && outlineCount)
        engine.GetOutlines(outlines, outlineCount);
}

int PanoRestitch(PanoEngine *engine, std::uint32_t background, int *cols, int *rows, QStringList *paths,
    PanoDibHandle *out, RECT **pairRects, int *pairRectCount, std::uint16_t ***outlines, int *outlineCount, RECT *crop)
{
    if (!engine || !out || !cols || !rows)
        return PanoMissingArgument;
    engine->background = background;
    PanoImageGrid &grid = engine->grid;
    const std::int64_t cells = std::int64_t(*cols) * *rows;
    if (!engine->MakeWorkFolder() || *cols < 1 || *rows < 1 || cells > std::int64_t(grid.entries.size())) {
        PanoProgress(100);
        return PanoFailure;
    }
    // The order the restitch starts from, for a caller that gives no list
    // to put back after a failure.
    const QStringList startOrder = entryOrder(grid, int(cells));
    grid.cols = *cols;
    grid.rows = *rows;
    grid.count = int(cells);
    engine->finetuning = 0;

    const int code = alignAndBlend(*engine);
    if (code != PanoOk) {
        // Registration may have taken a photo that repeats its neighbour out
        // of the strip; the caller's shape and order come back, so that a
        // later restitch starts from what the caller knows.
        if (grid.cols != *cols || grid.rows != *rows)
            engine->RestoreGridShape(*cols, *rows, paths && !paths->isEmpty() ? *paths : startOrder);
        PanoProgress(100);
        return code;
    }

    const bool planar = engine->renderMode == PanoRenderPlanar || engine->modelMode == PanoModelPlanar;
    PanoHandOut(
        *engine, out, crop, planar ? nullptr : pairRects, pairRectCount, planar ? nullptr : outlines, outlineCount);
    if (!planar && (grid.cols != *cols || grid.rows != *rows)) {
        engine->TrimToShape(*cols, *rows);
        *cols = grid.cols;
        *rows = grid.rows;
        if (paths)
            paths->append(entryOrder(grid, grid.count));
    }
    return PanoOk;
}

int PanoStitch(PanoEngine *engine, std::uint32_t background, const PanoImageSize *sizes, int *cols, int *rows,
    QStringList *paths, int *layoutOut, PanoDibHandle *out, RECT *crop, RECT **pairRects, int *pairRectCount,
    std::uint16_t ***outlines, int *outlineCount)
{
    if (!engine || !paths || paths->isEmpty() || !sizes || !cols || !rows || !out)
        return PanoBadInput;
    const std::int64_t n = std::int64_t(*cols) * *rows;
    if (*cols < 1 || *rows < 1 || n > paths->size())
        return PanoBadInput;
    engine->background = background;
    engine->finetuning = 0;
    if (const int code = loadImageSet(*engine, *paths, sizes, int(n), int(n), 1))
        return code;
    if (!engine->MakeWorkFolder()) {
        PanoProgress(100);
        return PanoFailure;
    }
    if (const int code = DetectArrangement(engine, int(n), int(n))) {
        PanoProgress(100);
        return code;
    }
    if (layoutOut)
        *layoutOut = engine->grid.layout;

    PanoImageGrid &grid = engine->grid;
    const int arrangedCols = grid.cols, arrangedRows = grid.rows;
    if (const int code = alignAndBlend(*engine)) {
        PanoProgress(100);
        return code;
    }
    if (grid.cols != arrangedCols || grid.rows != arrangedRows)
        engine->TrimToShape(arrangedCols, arrangedRows);
    *paths = entryOrder(grid, grid.count);
    *cols = grid.cols;
    *rows = grid.rows;
    PanoHandOut(*engine, out, crop, pairRects, pairRectCount, outlines, outlineCount);
    return PanoOk;
}

void PanoFreeDib(PanoEngine *engine)
{
    if (!engine || !engine->output)
        return;
    PanoFree(engine->output);
    engine->output = nullptr;
}
