#pragma once

// The steps the seamed renderers share for each photo: warping it from its
// level picture, and keeping the warped photo and its mask as work files.

#include "renderlayer.h"
#include "stitchblend.h"

struct PanoEngine;
struct PanoImageEntry;

using PanoWarpFunction = int (CStitchBlend::*)(
    const CImage &, const PanoImageEntry &, int, std::unique_ptr<CImage> &, CMask &, bool &, int, int);

// Warps the photo of placement cell into warped (locked, its rect the
// footprint), holding the photo's level picture for the warp only. 0, -1,
// -2 (the level picture cannot be attached, or the warped image made) or
// -3 (no level picture).
int PanoWarpCell(CStitchBlend &blend, PanoImageEntry &entry, int cell, PanoWarpFunction warp, PanoLayer &warped,
    int progressFrom, int progressTo);

// Saves a layer's image and mask under fresh numbers into imageFile and
// maskFile: 0, or -3 when either is not written.
int PanoSaveLayer(PanoEngine &engine, PanoLayer &layer, std::int32_t &imageFile, std::int32_t &maskFile);
// Loads a stored image (locked) and mask into layer, its rect set to rect:
// 0, or -3 when either cannot be read or they differ in size from rect.
int PanoLoadLayer(
    PanoEngine &engine, std::int32_t imageFile, std::int32_t maskFile, const RECT &rect, PanoLayer &layer);
// A seamed render: the work files put aside, render.Run() composing the
// canvas, then the canvas published; when Run fails, render.Release() frees
// what it holds, the saved work files come back and Run's code is returned.
template <typename Render> int PanoSeamedRender(CStitchBlend &blend, Render &render)
{
    blend.SetPerimeter();
    PanoSavedWork saved(blend);
    if (const int code = render.Run(); code != PanoOk) {
        // Released before the saved work files come back at the return.
        render.Release();
        return code;
    }
    render.canvas.locked = false;
    blend.Publish(std::move(render.canvas.image), std::move(render.canvas.mask), &saved);
    return PanoOk;
}

// A layer of rect's size made by CreateCanvas: 0 or -2.
int PanoCreateLayer(CStitchBlend &blend, PanoLayer &layer, const RECT &rect);
// Copies source's pixels at rect into dest (rect's size; both locked,
// 24-bit); what rect holds outside source stays as dest has it.
void PanoCopyRows(const CImage &source, const RECT &rect, CImage &dest);
