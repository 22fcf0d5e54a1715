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
    layout.stride = CImage::StrideFor(header.biWidth, header.biBitCount);
    layout.paletteBytes = CImage::PaletteSize(&header) * 4;
    layout.pixelBytes = layout.stride * header.biHeight;
    layout.blockBytes = std::int64_t(sizeof(BITMAPINFOHEADER)) + layout.paletteBytes + layout.pixelBytes;
    return layout.blockBytes <= std::int64_t(std::numeric_limits<std::uint32_t>::max());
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
    header.biSizeImage = static_cast<std::uint32_t>(CImage::StrideFor(width, 24) * height);
    return header;
}
