#pragma once

#include <cstddef>
#include <cstdint>

// The shared vocabulary of the filter library: image descriptors, the colour
// lookup table layout and the status codes. Plain C++ so that the library can
// be used (and tested) without any of Qt.

using uchar = unsigned char;

// Status codes of the filter library.
enum FilmStatus : int {
    FilmOk = 0, // context operations
    FilmPixelOk = 1, // pixel operations
    FilmBadArgument = 0, // pixel operation refused its argument (saturation)
    FilmBadContext = -2, // missing context or unsupported format
    FilmOutOfMemory = -201, // context creation, block measurement, sharpening
};

// Pixel formats of a FilmImage.
enum FilmFormat : int {
    FilmFormatBgr8 = 1,
    FilmFormatGray8 = 2,
    FilmFormatBgr16 = 3,
    FilmFormatGray16 = 4,
};

// An image the caller owns; the library never keeps it.
struct FilmImage
{
    int width = 0;
    int height = 0;
    int format = FilmFormatBgr8;
    int stride = 0;
    uchar *data = nullptr;
};

// A part of a larger picture, for processing it piece by piece.
struct FilmImageRegion
{
    int fullWidth = 0;
    int fullHeight = 0;
    int format = FilmFormatBgr8;
    int width = 0;
    int height = 0;
    int left = 0; // where the part sits; the library does not read these
    int top = 0;
    int stride = 0;
    uchar *data = nullptr;
};

// A 17 x 17 x 17 colour lookup table: plane 0 is the output blue, 1 green,
// 2 red; node (b, g, r), each 0..16, sits at b + 17 g + 289 r in every plane
// and stands for the input value 16 x node (16 meaning 256).
struct FilmLut3d
{
    static constexpr int Nodes = 17;
    static constexpr int PlaneSize = Nodes * Nodes * Nodes; // 4913
    static constexpr int Size = 3 * PlaneSize; // 14739

    static constexpr int index(int b, int g, int r) { return b + Nodes * g + Nodes * Nodes * r; }

    uchar plane[3][PlaneSize];
};
static_assert(sizeof(FilmLut3d) == FilmLut3d::Size, "lookup tables are stored byte for byte");

// Bytes per pixel of a format, 0 for an unknown one.
inline int filmBytesPerPixel(int format)
{
    switch (format) {
    case FilmFormatBgr8:
        return 3;
    case FilmFormatGray8:
        return 1;
    case FilmFormatBgr16:
        return 6;
    case FilmFormatGray16:
        return 2;
    default:
        return 0;
    }
}

// True when the descriptor addresses a usable picture: known format, data
// present and rows wide enough for their pixels.
inline bool filmImageUsable(const FilmImage *image)
{
    if (!image || !image->data || image->width <= 0 || image->height <= 0)
        return false;
    const int bpp = filmBytesPerPixel(image->format);
    return bpp > 0 && std::int64_t(image->stride) >= std::int64_t(image->width) * bpp;
}

// True when a BGR buffer can be walked: data present, positive size and rows
// of at least three bytes a pixel.
inline bool filmBgrUsable(const uchar *bgr, int width, int height, int stride)
{
    return bgr && width > 0 && height > 0 && std::int64_t(stride) >= std::int64_t(width) * 3;
}
