// The blend driver: from an aligned photo set to the output panorama.
// Cameras from the pair models, footprints on the canvas, brightness
// offsets, a look at the layout, then the renderer of the engine's render
// mode. A fine-tune blend saves what it overwrites and puts it back when it
// fails.

#include "canvasbounds.h"
#include "exposurebalance.h"
#include "globalgeometry.h"
#include "panoengine.h"
#include "placementcheck.h"
#include "stitchblend.h"

namespace {

// A canvas this narrow or low in either direction is not rendered.
constexpr std::int64_t smallestSide = 32;

} // namespace

int CStitchBlend::Blend(bool finetune)
{
    PanoImageGrid &grid = engine->grid;
    placements.assign(std::size_t(std::max(grid.cols, 0)) * std::size_t(std::max(grid.rows, 0)), CImagePlacement {});

    std::vector<EntryRenderBackup> backup;
    RECT blendBackup {}, canvasBackup {};
    if (finetune) {
        if (const int code = BackupPairs(backup, blendBackup, canvasBackup); code != PanoOk)
            return code;
        if (engine->output && PanoHasNotifyOutput()) {
            PanoFree(engine->output);
            engine->output = nullptr;
        }
    }
    // Only cameras and colour tables have changed this far, so putting all
    // of the backup back restores just those.
    const auto fail = [&](int code) {
        if (finetune)
            RestorePairs(backup, blendBackup, canvasBackup);
        return code;
    };

    const bool ring = grid.layout == PanoLayoutRing;
    double angle = 0.0;
    int code = PanoOk;
    if (ring) {
        ringAxis = std::make_unique<CVector3>();
        code = CGlobalGeometry(engine).SolveRing(*ringAxis, angle, level);
    } else {
        code = CGlobalGeometry(engine).Solve();
    }
    if (code != PanoOk)
        return fail(code);

    CCanvasBounds bounds(&canvas, &placements, engine, level);
    CExposureBalance balance(engine);
    if (ring) {
        bounds.ComputeRing(*ringAxis, angle);
        balance.BalanceRing();
    } else {
        bounds.Compute();
        balance.BalanceGrid();
    }
    // The placements and offsets are new by now: a rejected fine-tune puts
    // them back with everything else.
    if (std::int64_t(canvas.right) - canvas.left < smallestSide
        || std::int64_t(canvas.bottom) - canvas.top < smallestSide)
        return fail(PanoFailure);
    // What would be drawn must show the photos arranged: a broken layout is
    // no arrangement, not a panorama.
    if (const int check = CPlacementCheck(engine, placements, canvas, level).Run(); check != PanoOk)
        return fail(check);

    engine->canvasRect = canvas;
    engine->blendRect = canvas;
    switch (engine->renderMode) {
    case PanoRenderPlanar:
        code = RenderPlanar();
        break;
    case PanoRenderGrid:
        code = RenderGrid();
        break;
    default:
        code = RenderRows();
        break;
    }
    return code != PanoOk ? fail(code) : PanoOk;
}
