#pragma once

#include "filmrowops.h"
#include "filmtypes.h"

// Colour and tone effects on 8-bit BGR buffers, in place, in integer
// arithmetic (luma weights 306/601/117 over 1024). Each returns 1 (a buffer
// that cannot be walked is left alone), except that FilmContrastSaturation
// returns 0 for a saturation outside -100..100.

int FilmContrastSaturation(uchar *bgr, int width, int height, int stride, int contrast, int saturation);
int FilmColorTone(uchar *bgr, int width, int height, int stride, uchar red, uchar green, uchar blue, int strength,
    bool preserveLuminance);
int FilmGrayscale(uchar *bgr, int width, int height, int stride);
int FilmApplyBuiltinLut(uchar *bgr, int width, int height, int stride);
int FilmVignette(uchar *bgr, int width, int height, int stride, int amount);

// The same effects as row steps, for running several of them in one pass.
// Each adds to `ops` what its function above runs on a usable buffer and
// returns what that function returns.
int filmAddContrastSaturation(FilmRowOps &ops, int contrast, int saturation);
int filmAddColorTone(FilmRowOps &ops, uchar red, uchar green, uchar blue, int strength, bool preserveLuminance);
int filmAddGrayscale(FilmRowOps &ops);
// The vignette of a picture of width x height.
int filmAddVignette(FilmRowOps &ops, int width, int height, int amount);

// The 10-bit luma of a pixel.
inline int filmLuma(int r, int g, int b)
{
    return (306 * r + 601 * g + 117 * b) >> 10;
}
