#pragma once

#include "filmtypes.h"

// Radial warps and blurs of 8-bit BGR pictures. Each reads src and writes
// dst (same size and stride; they must not overlap) and returns 1, or 0
// without writing when a work buffer cannot be allocated. Distances are
// measured from the centre ((width + 1) >> 1, (height + 1) >> 1), normalised
// by the half diagonal unless said otherwise; effects are evaluated per
// 16 x 16 block.

// Barrel (amount < 0) or pincushion (> 0) warp; `balance` shifts it between
// the middle and the rim. Pixels whose source lies outside are not written.
int FilmRadialWarp(const uchar *src, int width, int height, int stride, uchar *dst, int amount, int balance);
// Pulls the picture into a circle (amount 1..100); outside it is black.
int FilmCircleWarp(const uchar *src, int width, int height, int stride, uchar *dst, int amount);
// Squeezes columns and rows towards the centre by a horizontal and a vertical amount.
int FilmLensDistort(const uchar *src, int width, int height, int stride, uchar *dst, int horizontal, int vertical);
// A Gaussian blur of `sigma` pixels that shows more towards the rim.
int FilmRadialGaussianBlur(const uchar *src, int width, int height, int stride, uchar *dst, double sigma, int percent);
// One 3 x 3 smoothing that shows more towards the rim.
int FilmRadialBlend(const uchar *src, int width, int height, int stride, uchar *dst, int percent);
// A zoom blur of up to `length` pixels outside a clear radius (percent).
int FilmRadialBlur(const uchar *src, int width, int height, int stride, uchar *dst, int length, int clearRadius);
// The zoom blur run on a reduced copy of a large picture and blended back.
int FilmRadialBlurPyramid(const uchar *src, int width, int height, int stride, uchar *dst, int length, int clearRadius);
