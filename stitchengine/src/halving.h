#pragma once

class CImage;

// Halves a 24-bit image into dest (width / 2 x height / 2): each channel is
// the rounded mean (s00 + s01 + s10 + s11 + 2) >> 2 of a 2 x 2 block; an odd
// last row or column is ignored. Reports progress from fromPercent before
// each row up to toPercent. Returns 0, -1 when cancelled, -2 when dest cannot
// be made, -3 when the source is not a 24-bit image.
int PanoHalveImage(CImage &source, CImage &dest, int fromPercent, int toPercent);
