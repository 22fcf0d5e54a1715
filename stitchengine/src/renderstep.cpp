/*
 * Fills, stores and reloads the layers that renderers work on. PanoWarpCell, PanoLoadLayer and
 * PanoCreateLayer first give up what the layer held; PanoSaveLayer yields the two file numbers
 * that PanoLoadLayer later needs. Failures come back as codes, and the layer's destructor unlocks
 * and frees what a failed step leaves in it.
 */
#include "renderstep.h"

#include "levellock.h"
#include "panoengine.h"

#include <algorithm>
#include <cstring>

int PanoWarpCell(CStitchBlend &blend, PanoImageEntry &entry, int cell, PanoWarpFunction warp, PanoLayer &warped,
    int progressFrom, int progressTo)
{
    warped.Release();
    if (!entry.LevelImage(blend.level))
        return PanoBadInput;
    PanoLevelLock source(entry, blend.level);
    if (!source.IsLocked())
        return PanoMissingArgument;
    warped.rect = blend.placements[std::size_t(cell)].rect;
    return (blend.*warp)(
        source.Image(), entry, cell, warped.image, warped.mask, warped.locked, progressFrom, progressTo);
}

int PanoSaveLayer(PanoEngine &engine, PanoLayer &layer, std::int32_t &imageFile, std::int32_t &maskFile)
{
    // The number is handed out before the write, so the caller has it even when saving fails;
    // maskFile is not set if the image already failed.
    imageFile = engine.cache.NewIndex();
    if (!engine.cache.SaveImage(imageFile, *layer.image))
        return PanoBadInput;
    maskFile = engine.cache.NewIndex();
    return engine.cache.SaveMask(maskFile, layer.mask) ? PanoOk : PanoBadInput;
}

int PanoLoadLayer(PanoEngine &engine, std::int32_t imageFile, std::int32_t maskFile, const RECT &rect, PanoLayer &layer)
{
    layer.Release();
    layer.image = std::make_unique<CImage>();
    // Relock comes last, so the image is locked only once the other tests have passed. The sizes
    // are compared in 64 bits because right - left can overflow 32.
    if (!engine.cache.LoadImage(imageFile, *layer.image) || !engine.cache.LoadMask(maskFile, layer.mask)
        || layer.image->BitCount() != 24 || layer.image->Width() != layer.mask.Width()
        || layer.image->Height() != layer.mask.Height()
        || std::int64_t(layer.image->Width()) != std::int64_t(rect.right) - rect.left
        || std::int64_t(layer.image->Height()) != std::int64_t(rect.bottom) - rect.top || !layer.Relock()) {
        layer.Release();
        return PanoBadInput;
    }
    layer.rect = rect;
    return PanoOk;
}

int PanoCreateLayer(CStitchBlend &blend, PanoLayer &layer, const RECT &rect)
{
    layer.Release();
    layer.rect = rect;
    return blend.CreateCanvas(layer.image, layer.mask, rect, layer.locked);
}

void PanoCopyRows(const CImage &source, const RECT &rect, CImage &dest)
{
    // Columns of source, cut to both pictures. With rect from -10 to 50, a source 40 wide and dest
    // 60 wide, columns 0 to 39 land at dest column 10: 120 bytes from byte 30.
    const std::int64_t left = std::max<std::int64_t>(rect.left, 0);
    const std::int64_t right = std::min<std::int64_t>(
        std::min<std::int64_t>(rect.right, source.Width()), std::int64_t(rect.left) + dest.Width());
    if (right <= left)
        return;
    const std::int64_t top = std::max<std::int64_t>(rect.top, 0);
    const std::int64_t bottom = std::min<std::int64_t>(
        std::min<std::int64_t>(rect.bottom, source.Height()), std::int64_t(rect.top) + dest.Height());
    for (std::int64_t y = top; y < bottom; ++y)
        std::memcpy(dest.Row(int(y - rect.top)) + 3 * (left - rect.left), source.Row(int(y)) + 3 * left,
            std::size_t(3 * (right - left)));
}
