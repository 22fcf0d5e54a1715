#pragma once

#include "filmgrain.h"
#include "filmtypes.h"

#include <memory>
#include <vector>

// The film renderer: gives an 8-bit BGR picture the look of a film stock
// from the film data block (see filmdata.h). A handle holds its own copy of
// the source, a parameter block filled by small setters and the rendered
// output. Colour work is one trilinear lookup per pixel however many tables
// are selected: the selected tables are composed into one per render.
//
// Every number a selector takes is checked against its group; a number
// outside it, or a selection made while no film data was loaded, leaves the
// table unfilled and makes FilmProcess fail with FilmRenderFailed rather than
// render with a table it does not have.

enum FilmRenderStatus : int {
    FilmRenderOk = 0,
    FilmRenderFailed = -1, // wrong film data, a bad argument or an unfilled selection
    FilmRenderOutOfMemory = -2, // a table, field or buffer could not be allocated
};

// A copy of one selected lookup table and whether it holds the selection.
struct FilmTableCopy
{
    std::unique_ptr<FilmLut3d> lut;
    bool filled = false;
};

struct FilmParams
{
    std::vector<uchar> source; // height rows of stride bytes, in working order
    int width = 0;
    int height = 0;
    int stride = 0;
    int presetCategory = 0;
    int presetIndex = 0; // 0 none, 1..28
    int grainType = 0; // 0 none, 1..23
    int lutAIndex = 0; // 0 none, 1..4
    int lutBIndex = 0; // 0 none, 1..4
    int lutCIndex = 0; // 0 none, 1..7
    int strength = 100; // grain strength
    double scale = 1.0; // grain scale
    FilmTableCopy presetLut;
    std::unique_ptr<FilmGrainTable> grainTable;
    bool grainFilled = false;
    FilmTableCopy lutA;
    FilmTableCopy lutB;
    FilmTableCopy lutC;
    int composedActive = 0; // composedLut holds a table to apply
    std::unique_ptr<FilmLut3d> composedLut;
    uchar toneTable[256] = {};
};

// Owned by its user; empty (all zero) until the first call.
struct FilmHandle
{
    std::vector<uchar> output; // height rows of stride bytes, rows reversed
    int width = 0;
    int height = 0;
    int stride = 0;
    std::unique_ptr<FilmParams> params;
};

// The process-wide film data: FilmLoadData copies a block of exactly
// FilmData::Size bytes (-1 for any other size or no data, the loaded block
// then stays as it was; -2 when the copy cannot be allocated, nothing is then
// loaded); FilmFreeData unloads it. filmData() is null while none is loaded.
int FilmLoadData(const void *data, int size);
int FilmFreeData();
const uchar *filmData();

// The parameter block, made on first use; null when it cannot be allocated.
FilmParams *FilmParamsGet(FilmHandle *handle);
// Grain strength 100 and scale 1; nothing else changes. 0 or -1.
int FilmResetParams(FilmHandle *handle);
// Copies the source (rows reversed when topDown is false); 0, -1 for a
// picture that cannot be walked, -2 when it cannot be copied.
int FilmSetSource(FilmHandle *handle, const uchar *src, int width, int height, int stride, bool topDown);
int FilmSetPresetCategory(FilmHandle *handle, int category);
int FilmSetStrength(FilmHandle *handle, int strength);
// -1 for a scale that is not a finite number.
int FilmSetScale(FilmHandle *handle, double scale);

// Selectors: store the number (0 selects none) and copy its table from the
// film data; -1 for a number outside the group, -2 when the copy cannot be
// allocated. A preset is copied only under categories 0..4.
int FilmSelectPreset(FilmHandle *handle, int preset);
int FilmSelectGrain(FilmHandle *handle, int type);
int FilmSelectLutA(FilmHandle *handle, int n);
int FilmSelectLutB(FilmHandle *handle, int n);
int FilmSelectLutC(FilmHandle *handle, int n);

// The grain scale that suits a picture's size in one of three modes (larger
// pictures get coarser, stronger grain), 1 to 10; 0, -1 without `out`.
int FilmResolutionFactor(double *out, int width, int height, int mode);

// Renders source -> grain -> composed table into `output`, delivered with its
// rows in reverse working order; 0, -1 without a source or with a selection
// whose table is missing, -2 when memory runs out.
int FilmProcess(FilmHandle *handle);
// Frees everything the handle holds and empties it; 0.
int FilmRelease(FilmHandle *handle);

// Building blocks.
int FilmFlipRows(uchar *buffer, int width, int rows, int rowBytes);
// a becomes "a, then b"; 0, -2 when its temporary copy cannot be allocated.
int FilmComposeLuts(FilmLut3d *a, const FilmLut3d *b);
int FilmApplyCurveToLut(FilmLut3d *lut, const uchar table[256]);
// The tone curve after group A, when a preset and a group-A table are set.
int FilmBuildToneTable(FilmParams *params);
// Composes the selected tables into composedLut: preset, A (then the tone
// curve, with a preset), B, C; 0, -2.
int FilmBuildLut(FilmParams *params);
// One selected table or the tone table on a picture in place: 1, -1 when the
// selection has no table.
int FilmApplyToneTable(const FilmParams *params, uchar *bgr, int width, int height, int stride);
int FilmApplyPresetLut(const FilmParams *params, uchar *bgr, int width, int height, int stride);
int FilmApplyLutA(const FilmParams *params, uchar *bgr, int width, int height, int stride);
int FilmApplyLutB(const FilmParams *params, uchar *bgr, int width, int height, int stride);
int FilmApplyLutC(const FilmParams *params, uchar *bgr, int width, int height, int stride);
