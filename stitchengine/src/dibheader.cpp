#include "dibheader.h"

#include "image.h"

#include <limits>

bool DibBitCountSupported(int bitCount)
{
    return bitCount == 1 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

bool DibLayoutOf(const BITMAPINFOHEADER &header, DibLayout &layout)
{
    if (header.biSize != sizeof(BITMAPINFOHEADER) || header.biWidth < 1 || header.biHeight < 1 || header.biPlanes != 1
        || !DibBitCountSupported(header.biBitCount) || header.biCompression != BI_RGB)
        return false;
    // Width, bit count and palette are small enough that their products fit
    // 64 bits (at most 2^36 bytes a row, 2^34 of palette); the rows are
    // bounded before they are multiplied by the height, which could wrap.
    constexpr std::int64_t largestBlock = std::numeric_limits<std::uint32_t>::max();
    layout.stride = CImage::StrideFor(header.biWidth, header.biBitCount);
    layout.paletteBytes = CImage::PaletteSize(&header) * 4;
    if (layout.stride > largestBlock || header.biHeight > largestBlock / layout.stride)
        return false;
    layout.pixelBytes = layout.stride * header.biHeight;
    layout.blockBytes = std::int64_t(sizeof(BITMAPINFOHEADER)) + layout.paletteBytes + layout.pixelBytes;
    return layout.blockBytes <= largestBlock;
}

BITMAPINFOHEADER Rgb24DibHeader(std::int32_t width, std::int32_t height)
{
    BITMAPINFOHEADER header {};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height; // positive: bottom-up
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Left 0 for rows beyond what the field holds; DibLayoutOf refuses such
    // a picture.
    const std::int64_t stride = CImage::StrideFor(width, 24);
    if (stride > 0 && height > 0 && stride <= std::numeric_limits<std::uint32_t>::max() / height)
        header.biSizeImage = static_cast<std::uint32_t>(stride * height);
    return header;
}
