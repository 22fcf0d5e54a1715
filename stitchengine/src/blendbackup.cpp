// What a fine-tune blend saves before it overwrites the previous panorama's
// state, and puts back when it fails.

#include "colorcorrection.h"
#include "panoengine.h"
#include "stitchblend.h"

#include <cstring>

namespace {

void CopyTables(const std::uint8_t (&blue)[256], const std::uint8_t (&green)[256], const std::uint8_t (&red)[256],
    std::uint8_t (&toBlue)[256], std::uint8_t (&toGreen)[256], std::uint8_t (&toRed)[256])
{
    std::memcpy(toBlue, blue, sizeof blue);
    std::memcpy(toGreen, green, sizeof green);
    std::memcpy(toRed, red, sizeof red);
}

// Calls visit(entry, record) for every cell that holds a photo.
template <typename Backup, typename Visit> void ForEachPhoto(PanoEngine *engine, Backup &backup, Visit visit)
{
    PanoImageGrid &grid = engine->grid;
    for (int row = 0; row < grid.rows; ++row) {
        for (int col = 0; col < grid.cols; ++col) {
            const std::size_t index = std::size_t(row) * std::size_t(grid.cols) + std::size_t(col);
            if (PanoImageEntry *entry = grid.Item(col, row); entry && index < backup.size())
                visit(*entry, backup[index]);
        }
    }
}

} // namespace

int CStitchBlend::BackupPairs(std::vector<EntryRenderBackup> &backup, RECT &blendRect, RECT &canvasRect)
{
    backup.assign(std::size_t(engine->grid.cols) * std::size_t(engine->grid.rows), EntryRenderBackup {});
    ForEachPhoto(engine, backup, [](PanoImageEntry &entry, EntryRenderBackup &saved) {
        saved.camera = entry.camera;
        saved.placement = entry.placement;
        saved.brightnessOffset = entry.brightnessOffset;
        saved.rightBrightnessDiff = entry.rightBrightnessDiff;
        saved.bottomBrightnessDiff = entry.bottomBrightnessDiff;
        CopyTables(entry.lutBlue, entry.lutGreen, entry.lutRed, saved.lutBlue, saved.lutGreen, saved.lutRed);
    });
    blendRect = engine->blendRect;
    canvasRect = engine->canvasRect;

    // The fine-tuned pairs' colours: a pass that fails leaves the tables it
    // had already rebuilt half changed, so they all go back.
    const int code = CColorCorrection(engine).Run(engine->workLevel, true);
    if (code != PanoOk)
        ForEachPhoto(engine, backup, [](PanoImageEntry &entry, EntryRenderBackup &saved) {
            CopyTables(saved.lutBlue, saved.lutGreen, saved.lutRed, entry.lutBlue, entry.lutGreen, entry.lutRed);
        });
    return code;
}

void CStitchBlend::RestorePairs(
    const std::vector<EntryRenderBackup> &backup, const RECT &blendRect, const RECT &canvasRect)
{
    ForEachPhoto(engine, backup, [](PanoImageEntry &entry, const EntryRenderBackup &saved) {
        entry.camera = saved.camera;
        entry.placement = saved.placement;
        entry.brightnessOffset = saved.brightnessOffset;
        entry.rightBrightnessDiff = saved.rightBrightnessDiff;
        entry.bottomBrightnessDiff = saved.bottomBrightnessDiff;
        CopyTables(saved.lutBlue, saved.lutGreen, saved.lutRed, entry.lutBlue, entry.lutGreen, entry.lutRed);
    });
    engine->blendRect = blendRect;
    engine->canvasRect = canvasRect;
}
