#pragma once

#include "filmrowops.h"
#include "filmtypes.h"

// The luma unsharp mask of FilmSharpen as one streaming pass that also runs
// pointwise row steps before it (on each row before its luma is taken) and
// after it (on each row once it is sharpened), so a chain of steps around the
// sharpening reads and writes the picture once. Reads src and writes dst: the
// same buffer, or another of the same layout whose rows first receive the
// src rows with their padding (src is then only read).
//
// Returns 0; -201 when its row buffers cannot be allocated, in which case the
// row steps still run and only the sharpening is left out.
int filmSharpenRows(const uchar *src, uchar *dst, int width, int height, int stride, int amount,
    const FilmRowOps &before, const FilmRowOps &after);
