/*
 * Renders a stored picture through film grain and a chain of 3D colour tables. The selection
 * functions copy tables out of one process-wide data block into the handle's parameters, so the
 * data must be loaded before a selection can be filled. FilmProcess then folds the selected tables
 * and a tone curve into one composed table and makes a single pass over the rows, writing
 * handle->output in reversed row order. The parameters are created on first use and live until
 * FilmRelease. The stored source is never altered by rendering, so settings can change and
 * FilmProcess run again.
 */
#include "filmrenderer.h"

#include "filmdata.h"
#include "filmgrainrows.h"
#include "filmlut.h"
#include "filmparallel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// The loaded film data; one block for the whole process.
std::unique_ptr<uchar[]> loadedData;

// Creates the object only if there is none yet, so a repeated call keeps the existing block and
// its contents. Returns false when the allocation fails.
template <typename T> bool allocate(std::unique_ptr<T> &target)
{
    if (!target)
        target.reset(new (std::nothrow) T {});
    return bool(target);
}

// Stores a group selection: 0 selects none, numbers 1..count copy the table
// at offset(n) when film data is loaded.
int selectTable(
    FilmHandle *handle, int n, int count, int FilmParams::*index, FilmTableCopy FilmParams::*copy, int (*offset)(int))
{
    FilmParams *params = FilmParamsGet(handle);
    if (!params)
        return FilmRenderFailed;
    // The index is stored before it is checked, while filled is cleared. After an out-of-range
    // number the handle therefore names a table it does not have, and FilmProcess refuses to
    // render until a valid number or 0 is selected.
    params->*index = n;
    FilmTableCopy &table = params->*copy;
    table.filled = false;
    if (n == 0)
        return FilmRenderOk;
    if (n < 1 || n > count)
        return FilmRenderFailed;
    if (!allocate(table.lut))
        return FilmRenderOutOfMemory;
    // Without loaded data the selection still returns FilmRenderOk but stays unfilled, and loading
    // data later does not fill it: the selection has to be made again. Once copied, the table no
    // longer depends on the loaded block, so FilmFreeData does not disturb it.
    if (const uchar *data = filmData()) {
        std::memcpy(table.lut.get(), data + offset(n), FilmLut3d::Size);
        table.filled = true;
    }
    return FilmRenderOk;
}

int presetOffset(int n)
{
    return FilmData::presetOffset(n);
}
int lutAOffset(int n)
{
    return FilmData::lutAOffset(n);
}
int lutBOffset(int n)
{
    return FilmData::lutBOffset(n);
}
int lutCOffset(int n)
{
    return FilmData::lutCOffset(n);
}

int applyTable(const FilmTableCopy &table, int index, uchar *bgr, int width, int height, int stride)
{
    // filled is set only after the table has been allocated and copied, so this test also keeps a
    // null lut from being passed on.
    if (index == 0 || !table.filled)
        return FilmRenderFailed;
    return FilmApplyLut(table.lut.get(), bgr, width, height, stride);
}

// Every selection has the table it names.
bool selectionsFilled(const FilmParams &p)
{
    return (p.presetIndex == 0 || p.presetLut.filled) && (p.lutAIndex == 0 || p.lutA.filled)
        && (p.lutBIndex == 0 || p.lutB.filled) && (p.lutCIndex == 0 || p.lutC.filled)
        && (p.grainType == 0 || p.grainFilled);
}

} // namespace

int FilmLoadData(const void *data, int size)
{
    // Only a block of exactly FilmData::Size bytes is accepted; a rejected call leaves the data
    // loaded earlier in place.
    if (!data || size != FilmData::Size)
        return FilmRenderFailed;
    // The old block goes before the new one is allocated, so two never exist at once, and a failed
    // allocation leaves no data loaded. For the same reason data must not point into the block
    // that filmData() returns.
    loadedData.reset();
    loadedData.reset(new (std::nothrow) uchar[FilmData::Size]);
    if (!loadedData)
        return FilmRenderOutOfMemory;
    std::memcpy(loadedData.get(), data, FilmData::Size);
    return FilmRenderOk;
}

int FilmFreeData()
{
    loadedData.reset();
    return FilmRenderOk;
}

// Null while nothing is loaded. The pointer is valid only until the next successful load or
// FilmFreeData, and no lock guards it, so loading must not overlap with a selection.
const uchar *filmData()
{
    return loadedData.get();
}

// Creates the parameters on the first call for a handle. Null means either a null handle or a
// failed allocation, and the setters report both as FilmRenderFailed.
FilmParams *FilmParamsGet(FilmHandle *handle)
{
    if (!handle)
        return nullptr;
    allocate(handle->params);
    return handle->params.get();
}

// Resets strength and scale only; the source picture, the preset category and the table and grain
// selections stay as they are.
int FilmResetParams(FilmHandle *handle)
{
    FilmParams *params = FilmParamsGet(handle);
    if (!params)
        return FilmRenderFailed;
    params->strength = 100;
    params->scale = 1.0;
    return FilmRenderOk;
}

int FilmSetSource(FilmHandle *handle, const uchar *src, int width, int height, int stride, bool topDown)
{
    FilmParams *params = FilmParamsGet(handle);
    if (!params || !filmBgrUsable(src, width, height, stride))
        return FilmRenderFailed;
    // Whole rows are copied, padding included, so src must hold stride * height bytes, the last
    // row's padding too.
    const std::size_t rowBytes = std::size_t(stride);
    try {
        params->source.assign(rowBytes * std::size_t(height), 0);
    } catch (const std::bad_alloc &) {
        // Emptying the source and zeroing the sizes keeps the handle consistent: FilmProcess fails
        // on an empty source instead of using old dimensions with a missing picture.
        params->source.clear();
        params->width = params->height = params->stride = 0;
        handle->width = handle->height = handle->stride = 0;
        return FilmRenderOutOfMemory;
    }
    for (int y = 0; y < height; ++y) {
        // With topDown false the rows are reversed on the way in: for height 4, working row 0
        // comes from src row 3.
        const int from = topDown ? y : height - 1 - y;
        std::memcpy(params->source.data() + std::size_t(y) * rowBytes, src + std::size_t(from) * rowBytes, rowBytes);
    }
    params->width = handle->width = width;
    params->height = handle->height = height;
    params->stride = handle->stride = stride;
    return FilmRenderOk;
}

int FilmSetPresetCategory(FilmHandle *handle, int category)
{
    FilmParams *params = FilmParamsGet(handle);
    if (!params)
        return FilmRenderFailed;
    // Only stored here. FilmSelectPreset reads it at the moment of selection, so the category has
    // to be set first; changing it later does not affect a preset already copied.
    params->presetCategory = category;
    return FilmRenderOk;
}

int FilmSetStrength(FilmHandle *handle, int strength)
{
    FilmParams *params = FilmParamsGet(handle);
    if (!params)
        return FilmRenderFailed;
    params->strength = strength;
    return FilmRenderOk;
}

int FilmSetScale(FilmHandle *handle, double scale)
{
    FilmParams *params = FilmParamsGet(handle);
    // A NaN or infinite scale is refused and the previous value stays in force.
    if (!params || !std::isfinite(scale))
        return FilmRenderFailed;
    params->scale = scale;
    return FilmRenderOk;
}

int FilmSelectPreset(FilmHandle *handle, int preset)
{
    FilmParams *params = FilmParamsGet(handle);
    if (!params)
        return FilmRenderFailed;
    // The category only limits which presets are copied; categories beyond
    // 0..4 copy none, so such a selection cannot render.
    const bool copies = params->presetCategory >= 0 && params->presetCategory <= 4;
    // selectTable runs even for a category that copies nothing, so the index is recorded and an
    // out-of-range preset still reports failure; the copy is then marked unfilled below.
    const int status = selectTable(
        handle, preset, FilmData::PresetCount, &FilmParams::presetIndex, &FilmParams::presetLut, presetOffset);
    if (!copies)
        params->presetLut.filled = false;
    return status;
}

int FilmSelectGrain(FilmHandle *handle, int type)
{
    FilmParams *params = FilmParamsGet(handle);
    if (!params)
        return FilmRenderFailed;
    params->grainType = type;
    // Same contract as selectTable: the type is recorded first, and the flag turns true only once
    // the grain table has really been copied.
    params->grainFilled = false;
    if (type == 0)
        return FilmRenderOk;
    if (!filmGrainType(type))
        return FilmRenderFailed;
    if (!allocate(params->grainTable))
        return FilmRenderOutOfMemory;
    if (const uchar *data = filmData()) {
        std::memcpy(params->grainTable.get(), data + FilmData::grainOffset(type), FilmData::GrainTableSize);
        params->grainFilled = true;
    }
    return FilmRenderOk;
}

int FilmSelectLutA(FilmHandle *handle, int n)
{
    return selectTable(handle, n, FilmData::LutACount, &FilmParams::lutAIndex, &FilmParams::lutA, lutAOffset);
}

int FilmSelectLutB(FilmHandle *handle, int n)
{
    return selectTable(handle, n, FilmData::LutBCount, &FilmParams::lutBIndex, &FilmParams::lutB, lutBOffset);
}

int FilmSelectLutC(FilmHandle *handle, int n)
{
    return selectTable(handle, n, FilmData::LutCCount, &FilmParams::lutCIndex, &FilmParams::lutC, lutCOffset);
}

// Grows in steps of 0.1 with the longer side, from 1.0 at a threshold chosen by mode up to a cap
// of 10.0. Shorter pictures and other modes give 1.0.
int FilmResolutionFactor(double *out, int width, int height, int mode)
{
    if (!out)
        return FilmRenderFailed;
    const int longer = std::max(width, height);
    double factor = 1.0;
    switch (mode) {
    case 0:
        // Whole steps of 64 pixels count: a longer side of 4000 gives (4000 - 1424) >> 6 = 40, so
        // 5.0, and the cap is reached at 7184.
        if (longer >= 1424)
            factor = 1.0 + 0.1 * ((longer - 1424) >> 6);
        break;
    case 1:
        // The integer division drops a partial step: 3000 gives 1100 / 86 = 12, so 2.2.
        if (longer >= 1900)
            factor = 1.0 + 0.1 * ((longer - 1900) / 86);
        break;
    case 2:
        if (longer >= 3200)
            factor = 1.0 + 0.1 * ((longer - 3200) / 142);
        break;
    default:
        break;
    }
    *out = std::min(factor, 10.0);
    return FilmRenderOk;
}

int FilmFlipRows(uchar *buffer, int /*width*/, int rows, int rowBytes)
{
    if (!buffer || rows <= 1 || rowBytes <= 0)
        return FilmRenderOk;
    std::vector<uchar> line(std::size_t(rowBytes), 0);
    // Swaps the outermost pair and moves inwards. With 5 rows it swaps 0 and 4, then 1 and 3; the
    // middle row stays.
    for (int top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        uchar *a = buffer + std::size_t(top) * std::size_t(rowBytes);
        uchar *b = buffer + std::size_t(bottom) * std::size_t(rowBytes);
        std::memcpy(line.data(), a, std::size_t(rowBytes));
        std::memcpy(a, b, std::size_t(rowBytes));
        std::memcpy(b, line.data(), std::size_t(rowBytes));
    }
    return FilmRenderOk;
}

int FilmComposeLuts(FilmLut3d *a, const FilmLut3d *b)
{
    if (!a || !b)
        return FilmRenderFailed;
    std::unique_ptr<FilmLut3d> before(new (std::nothrow) FilmLut3d(*a));
    if (!before)
        return FilmRenderOutOfMemory;
    // Each colour stored in a is looked up in b and replaced by the result, so the new a equals
    // applying a first and b second. The order matters: swapping the arguments gives a different
    // table.
    for (int i = 0; i < FilmLut3d::PlaneSize; ++i) {
        uchar out[3];
        filmLutSample(*b, before->plane[0][i], before->plane[1][i], before->plane[2][i], out);
        for (int c = 0; c < 3; ++c)
            a->plane[c][i] = out[c];
    }
    return FilmRenderOk;
}

int FilmApplyCurveToLut(FilmLut3d *lut, const uchar table[256])
{
    if (!lut || !table)
        return FilmRenderFailed;
    // Changes the table's output colours, not its input grid, so the curve acts after the lookup.
    for (auto &plane : lut->plane)
        for (uchar &v : plane)
            v = table[v];
    return FilmRenderOk;
}

int FilmBuildToneTable(FilmParams *params)
{
    // The curve belongs to the pair of preset and table A. With either missing the old toneTable
    // is left alone, which is harmless because FilmBuildLut uses it only when both are present.
    if (!params || params->presetIndex == 0 || params->lutAIndex == 0)
        return FilmRenderOk;
    // The exponent for table A numbers other than 1, 2 and 3.
    double a = 1.8;
    switch (params->lutAIndex) {
    case 1:
        a = 0.5555555555555556;
        break;
    case 2:
        a = 0.7142857142857143;
        break;
    case 3:
        a = 1.4;
        break;
    default:
        break;
    }
    // d^a, with the straight line through the origin below d = 0.018 so the
    // curve has a finite slope at black.
    const double knee = 0.018;
    // Dividing by knee makes the line and the power meet at d = 0.018. The slope is about 0.04 for
    // exponent 1.8 and about 5.96 for 0.5556.
    const double kneeSlope = std::pow(knee, a) / knee;
    auto f = [&](double d) { return d < knee ? d * kneeSlope : std::pow(d, a); };
    // Mirrored: the curve runs from white, so exponents above 1 lighten.
    for (int j = 0; j < 256; ++j)
        params->toneTable[j] = uchar(255 - int(255.0 * f((255 - j) / 255.0) + 0.5));
    return FilmRenderOk;
}

int FilmBuildLut(FilmParams *params)
{
    if (!params)
        return FilmRenderFailed;
    if (!allocate(params->composedLut))
        return FilmRenderOutOfMemory;
    // Cleared on every build so that nothing of an earlier selection survives. It stays 0 when no
    // table is selected, and FilmProcess then skips the lookup.
    params->composedActive = 0;
    FilmLut3d &composed = *params->composedLut;
    // The first table is copied as the starting point and later ones are composed onto it, so the
    // calls must come in the order the tables act.
    auto add = [&](const FilmTableCopy &table) {
        if (!params->composedActive) {
            composed = *table.lut;
            params->composedActive = 1;
            return int(FilmRenderOk);
        }
        return FilmComposeLuts(&composed, table.lut.get());
    };
    int status = FilmRenderOk;
    // The order is preset, A, tone curve, B, C. Unfilled tables are skipped silently here;
    // FilmProcess rules them out beforehand with selectionsFilled.
    if (params->presetIndex && params->presetLut.filled) {
        composed = *params->presetLut.lut;
        params->composedActive = 1;
        if (params->lutAIndex && params->lutA.filled) {
            status = FilmComposeLuts(&composed, params->lutA.lut.get());
            FilmApplyCurveToLut(&composed, params->toneTable);
        }
    } else if (params->lutAIndex && params->lutA.filled) {
        // Without a preset, table A goes in without the tone curve.
        status = add(params->lutA);
    }
    if (status == FilmRenderOk && params->lutBIndex && params->lutB.filled)
        status = add(params->lutB);
    if (status == FilmRenderOk && params->lutCIndex && params->lutC.filled)
        status = add(params->lutC);
    return status;
}

int FilmApplyToneTable(const FilmParams *params, uchar *bgr, int width, int height, int stride)
{
    if (!params)
        return FilmRenderFailed;
    if (!filmBgrUsable(bgr, width, height, stride))
        return FilmPixelOk;
    const uchar *table = params->toneTable;
    filmForRowBands(height, width, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar *p = bgr + std::ptrdiff_t(y) * stride;
            // Covers the width * 3 colour bytes only; the padding up to stride is not touched.
            for (int i = 0; i < width * 3; ++i)
                p[i] = table[p[i]];
        }
    });
    return FilmPixelOk;
}

int FilmApplyPresetLut(const FilmParams *params, uchar *bgr, int width, int height, int stride)
{
    return params ? applyTable(params->presetLut, params->presetIndex, bgr, width, height, stride) : FilmRenderFailed;
}

// Applies table A alone, without the tone curve that FilmBuildLut adds after it when a preset is
// also selected.
int FilmApplyLutA(const FilmParams *params, uchar *bgr, int width, int height, int stride)
{
    return params ? applyTable(params->lutA, params->lutAIndex, bgr, width, height, stride) : FilmRenderFailed;
}

int FilmApplyLutB(const FilmParams *params, uchar *bgr, int width, int height, int stride)
{
    return params ? applyTable(params->lutB, params->lutBIndex, bgr, width, height, stride) : FilmRenderFailed;
}

int FilmApplyLutC(const FilmParams *params, uchar *bgr, int width, int height, int stride)
{
    return params ? applyTable(params->lutC, params->lutCIndex, bgr, width, height, stride) : FilmRenderFailed;
}

int FilmProcess(FilmHandle *handle)
{
    FilmParams *params = FilmParamsGet(handle);
    if (!params)
        return FilmRenderFailed;
    FilmParams &p = *params;
    // A selection that was never filled stops the render here, so no picture is produced with one
    // of its chosen tables missing.
    if (p.source.empty() || !selectionsFilled(p))
        return FilmRenderFailed;
    const int width = p.width, height = p.height, stride = p.stride;
    try {
        // A source replaced by a larger one needs a larger output.
        handle->output.resize(std::size_t(stride) * std::size_t(height));
    } catch (const std::bad_alloc &) {
        return FilmRenderOutOfMemory;
    }
    // Must come before FilmBuildLut, which bakes this curve into the composed table.
    FilmBuildToneTable(&p);
    if (const int status = FilmBuildLut(&p); status != FilmRenderOk)
        return status;

    std::unique_ptr<FilmGrainRows> grain;
    if (p.grainType != 0) {
        grain.reset(new (std::nothrow) FilmGrainRows(width, height, p.grainType, p.strength, p.scale));
        if (!grain || grain->status() != 0)
            return FilmRenderOutOfMemory;
    }

    // One pass per row: copy the working row to its reversed place, add its
    // grain, then the composed table. The same bytes as copying, adding the
    // grain field, applying the table and flipping, one step after another.
    const uchar *source = p.source.data();
    uchar *output = handle->output.data();
    std::unique_ptr<FilmPackedLut> lut;
    if (p.composedActive) {
        lut.reset(new (std::nothrow) FilmPackedLut(*p.composedLut));
        if (!lut)
            return FilmRenderOutOfMemory;
    }
    // Null when no grain was ever selected. It is dereferenced only with a cursor, which exists
    // only for a nonzero grainType, and selectionsFilled has then confirmed the copy.
    const FilmGrainTable *grainTable = p.grainTable.get();
    std::atomic<bool> outOfMemory { false };
    filmForRowBands(height, width, [&](int first, int end) {
        // Caught inside the band so that the exception does not leave the callback. The flag is
        // atomic because more than one band may set it. After a failure the output may be partly
        // written and is complete only when FilmRenderOk is returned.
        try {
            std::unique_ptr<FilmGrainRows::Cursor> cursor;
            // Each band makes its own cursor over the shared grain and asks for its rows in
            // ascending order.
            if (grain)
                cursor = std::make_unique<FilmGrainRows::Cursor>(*grain);
            for (int y = first; y < end; ++y) {
                // With height 4, working row 0 lands in output row 3. The mapping is one to one,
                // so bands never write the same row.
                uchar *row = output + std::size_t(height - 1 - y) * std::size_t(stride);
                std::memcpy(row, source + std::size_t(y) * std::size_t(stride), std::size_t(stride));
                if (cursor)
                    filmAddGrainRow(row, cursor->row(y), width, *grainTable);
                // Runs after the grain, so the colour tables act on the grained pixels; the other
                // order would give a different picture.
                if (lut)
                    lut->sampleRow(row, width);
            }
        } catch (const std::bad_alloc &) {
            outOfMemory = true;
        }
    });
    return outOfMemory ? FilmRenderOutOfMemory : FilmRenderOk;
}

int FilmRelease(FilmHandle *handle)
{
    // Assigning an empty handle frees the parameters, the source and the output, but not the
    // handle object itself, which can be used again because FilmParamsGet creates new parameters.
    // The loaded film data stays.
    if (handle)
        *handle = FilmHandle {};
    return FilmRenderOk;
}
