#pragma once

// The rectangle, point and bitmap-header layouts the engine exchanges with its
// callers, and the small rectangle functions it computes with. Fields are fixed
// 32-bit integers: `long` is 64 bits on this platform, and the DIB header is a
// byte layout shared with files and callers.

#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
    "DIB headers and work files are little-endian and are read and written as held in memory");

// Right and bottom are exclusive.
struct RECT
{
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

typedef struct tagPOINT
{
    std::int32_t x;
    std::int32_t y;
} POINT;

// The 40-byte header that starts every packed DIB.
struct BITMAPINFOHEADER
{
    std::uint32_t biSize;
    std::int32_t biWidth;
    std::int32_t biHeight;
    std::uint16_t biPlanes;
    std::uint16_t biBitCount;
    std::uint32_t biCompression;
    std::uint32_t biSizeImage;
    std::int32_t biXPelsPerMeter;
    std::int32_t biYPelsPerMeter;
    std::uint32_t biClrUsed;
    std::uint32_t biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "a BITMAPINFOHEADER is 40 bytes");

constexpr std::uint32_t BI_RGB = 0;

// The 14-byte BMP file header: "BM", file size, two reserved words, pixel
// offset. Written and read field by field (it is not 4-byte aligned).
constexpr int BMP_FILE_HEADER_SIZE = 14;
constexpr std::uint16_t BMP_SIGNATURE = 0x4D42; // "BM" read as a little-endian word

bool SetRect(RECT *rect, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
bool SetRectEmpty(RECT *rect);
// Empty when right <= left or bottom <= top.
bool IsRectEmpty(const RECT *rect);
// The common part of a and b; an empty (all zero) rectangle and false when
// they do not overlap.
bool IntersectRect(RECT *dst, const RECT *a, const RECT *b);
// The smallest rectangle holding a and b; an empty rectangle contributes
// nothing. False (and all zero) when both are empty.
bool UnionRect(RECT *dst, const RECT *a, const RECT *b);
bool OffsetRect(RECT *rect, std::int32_t dx, std::int32_t dy);
bool EqualRect(const RECT *a, const RECT *b);
// left <= x < right and top <= y < bottom.
bool PtInRect(const RECT *rect, POINT point);
