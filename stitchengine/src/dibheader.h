#pragma once

// Checks on a packed DIB's header, shared by every way a DIB enters the engine,
// and the 24-bit header callers build for the photos they hand it.

#include "wincompat.h"

#include <cstdint>

struct DibLayout
{
    std::int64_t stride = 0; // bytes per stored row
    std::int64_t paletteBytes = 0; // 4 per palette entry
    std::int64_t pixelBytes = 0; // stride x height
    std::int64_t blockBytes = 0; // header + palette + pixel rows
};

bool DibBitCountSupported(int bitCount);

// True for a header the engine can use: size 40, width and height at least 1
// (bottom-up rows), one plane, 1, 8, 24 or 32 bits, uncompressed, and a block
// whose size an alloc slot and the header's 32-bit image-size field can
// express. Fills layout from the header.
bool DibLayoutOf(const BITMAPINFOHEADER &header, DibLayout &layout);

// The header of an uncompressed bottom-up 24-bit DIB of width x height pixels:
// size 40, one plane, the image size of rows padded to 4 bytes, no resolution
// and no palette. The caller checks that the block fits 32 bits (DibLayoutOf).
BITMAPINFOHEADER Rgb24DibHeader(std::int32_t width, std::int32_t height);
