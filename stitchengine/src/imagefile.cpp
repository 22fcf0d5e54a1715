// BMP files of CImage: the engine's warped-image work files, and photos
// handed in as ".jpg" paths, which the caller decodes.
//
// File layout: 14-byte file header ("BM", file size, two reserved words,
// pixel offset), the 40-byte BITMAPINFOHEADER, the palette, the pixel rows
// bottom-up as stored.

#include "image.h"

#include "dibheader.h"
#include "fileio.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

std::uint16_t readU16(const std::uint8_t *p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::uint32_t readU32(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

void writeU16(std::uint8_t *p, std::uint16_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

void writeU32(std::uint8_t *p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(v >> (8 * i));
}

} // namespace

int CImage::Load(const QString &path)
{
    if (path.isEmpty())
        return PanoImageBadArgument;

    const QString suffix = QFileInfo(path).suffix().toUpper();
    if (suffix == QLatin1String("JPG") || suffix == QLatin1String("JPEG")) {
        PanoDibHandle decoded = nullptr;
        if (PanoDecode(path, &decoded) != 0 || !decoded)
            return PanoImageBadArgument;
        const int code = Attach(decoded);
        if (code != PanoOk)
            PanoReleaseSource(&decoded);
        return code;
    }

    PanoFile file = PanoOpenFile(path, "rb");
    if (!file)
        return PanoImageBadArgument;

    std::uint8_t fileHeader[BMP_FILE_HEADER_SIZE];
    if (std::fread(fileHeader, 1, sizeof fileHeader, file.get()) != sizeof fileHeader
        || readU16(fileHeader) != BMP_SIGNATURE)
        return PanoImageBadFile;
    const std::uint32_t fileSize = readU32(fileHeader + 2);
    const std::uint32_t pixelOffset = readU32(fileHeader + 10);

    BITMAPINFOHEADER h;
    if (std::fread(&h, 1, sizeof h, file.get()) != sizeof h)
        return PanoImageBadFile;
    DibLayout layout;
    if (!DibLayoutOf(h, layout))
        return PanoImageBadFile;

    // The rows follow the palette directly; a file-size field promising more
    // than the rows need is read that far. Nothing is allocated for bytes the
    // file does not hold.
    const std::int64_t pixelBytes = std::max(std::int64_t(fileSize) - std::int64_t(pixelOffset), layout.pixelBytes);
    const std::int64_t dataBytes = layout.paletteBytes + pixelBytes;
    const std::int64_t left = PanoBytesLeft(file.get());
    if (left < 0 || dataBytes > left)
        return PanoImageBadFile;

    PanoDibHandle handle = PanoAlloc(std::uint64_t(sizeof h) + std::uint64_t(dataBytes));
    if (!handle)
        return PanoImageNoMemory;
    BITMAPINFOHEADER *block = PanoLock(handle);
    if (!block) {
        PanoFree(handle);
        return PanoImageNoMemory;
    }
    *block = h;
    if (std::fread(block + 1, 1, std::size_t(dataBytes), file.get()) != std::size_t(dataBytes)) {
        PanoUnlock(handle);
        PanoFree(handle);
        return PanoImageBadFile;
    }
    block->biSizeImage = static_cast<std::uint32_t>(pixelBytes);
    PanoUnlock(handle);

    Release();
    Install(handle, false, h);
    return h.biBitCount == 8 ? ToRgb24() : PanoOk;
}

int CImage::Save(const QString &path)
{
    PanoFile file = PanoOpenFile(path, "wb");
    if (!file)
        return PanoImageBadArgument;
    const int code = Lock();
    if (code != PanoOk)
        return code;

    const std::int64_t headerAndPalette = std::int64_t(sizeof(BITMAPINFOHEADER)) + PaletteSize(header) * 4;
    const std::int64_t pixelBytes = StrideFor(header->biWidth, header->biBitCount) * header->biHeight;
    std::uint8_t fileHeader[BMP_FILE_HEADER_SIZE] = {};
    writeU16(fileHeader, BMP_SIGNATURE);
    writeU32(fileHeader + 2, std::uint32_t(BMP_FILE_HEADER_SIZE + headerAndPalette + pixelBytes));
    writeU32(fileHeader + 10, std::uint32_t(BMP_FILE_HEADER_SIZE + headerAndPalette));

    const bool written = std::fwrite(fileHeader, 1, sizeof fileHeader, file.get()) == sizeof fileHeader
        && std::fwrite(header, 1, std::size_t(headerAndPalette), file.get()) == std::size_t(headerAndPalette)
        && std::fwrite(bits, 1, std::size_t(pixelBytes), file.get()) == std::size_t(pixelBytes);
    Unlock();
    // Closing flushes the last buffer; a failure there is a short write too.
    const bool closed = PanoCloseFile(file);
    return written && closed ? PanoOk : PanoImageBadArgument;
}
