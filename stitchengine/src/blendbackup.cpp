// What a fine-tune blend saves before it overwrites the previous panorama's
// state, and puts back when it fails.

#include "colorcorrection.h"
#include "panoengine.h"
#include "stitchblend.h"

#include <cstring>

namespace {

template <typename From, typename To> void CopyTables(const From &from, To &to)
{
    std::memcpy(to.lutBlue, from.lutBlue, sizeof to.lutBlue);
    std::memcpy(to.lutGreen, from.lutGreen, sizeof to.lutGreen);
    std::memcpy(to.lutRed, from.lutRed, sizeof to.lutRed);
}

// The fields a fine-tune blend overwrites, which a photo's entry and its
// backup record both carry under the same names.
template <typename From, typename To> void CopyRenderState(const From &from, To &to)
{
    to.camera = from.camera;
    to.placement = from.placement;
    to.brightnessOffset = from.brightnessOffset;
    to.rightBrightnessDiff = from.rightBrightnessDiff;
    to.bottomBrightnessDiff = from.bottomBrightnessDiff;
    CopyTables(from, to);
}

} // namespace

int CStitchBlend::BackupPairs(std::vector<EntryRenderBackup> &backup, RECT &blendRect, RECT &canvasRect)
{
    PanoImageGrid &grid = engine->grid;
    backup.assign(std::size_t(grid.cols) * std::size_t(grid.rows), EntryRenderBackup {});
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &entry) {
        CopyRenderState(entry, backup[std::size_t(row) * grid.cols + col]);
    });
    blendRect = engine->blendRect;
    canvasRect = engine->canvasRect;

    // The fine-tuned pairs' colours: a pass that fails may leave the tables
    // it had already rebuilt half changed, so they all go back.
    const int code = CColorCorrection(engine).Run(engine->workLevel, true);
    if (code != PanoOk)
        grid.ForEachPhoto([&](int col, int row, PanoImageEntry &entry) {
            CopyTables(backup[std::size_t(row) * grid.cols + col], entry);
        });
    return code;
}

void CStitchBlend::RestorePairs(
    const std::vector<EntryRenderBackup> &backup, const RECT &blendRect, const RECT &canvasRect)
{
    PanoImageGrid &grid = engine->grid;
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &entry) {
        const std::size_t index = std::size_t(row) * grid.cols + col;
        if (index < backup.size())
            CopyRenderState(backup[index], entry);
    });
    engine->blendRect = blendRect;
    engine->canvasRect = canvasRect;
}
