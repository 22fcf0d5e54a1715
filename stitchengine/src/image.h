#pragma once

// CImage: every picture inside the stitch engine, held as one packed DIB
// whose memory comes from the caller's memory callbacks.
//
// Packed DIB: the 40-byte BITMAPINFOHEADER, then the palette (4 bytes per
// entry: blue, green, red, 0), then the pixel rows, row 0 first; each row is
// padded to a multiple of four bytes. Row y is the y-th stored row: a
// bottom-up DIB displays row 0 at the bottom, and every engine coordinate
// counts stored rows. A 24-bit pixel is blue, green, red; a 32-bit pixel adds
// a reserved byte; 1- and 8-bit pixels are palette indexes.

#include "panocallbacks.h"

#include <QString>

#include <cstddef>
#include <cstdint>

class CImage
{
public:
    CImage() = default;
    // An empty image, then Create (the image stays empty when that fails).
    CImage(int width, int height, int bitCount);
    // An empty image, then Attach.
    explicit CImage(PanoDibHandle handle);
    CImage(const CImage &) = delete;
    CImage &operator=(const CImage &) = delete;

    // An attached DIB is forgotten, an owned one is given to the free slot.
    virtual ~CImage();
    // As the destructor, leaving an empty image.
    virtual void Release();
    // Uses the caller's DIB without owning it. -1002 for a null handle (the
    // image unchanged); otherwise the current DIB is released first, then
    // -1001 when the handle cannot be locked and -1003 when its header is not
    // a usable one (size 40, sides >= 1, one plane, 1, 8, 24 or 32 bits,
    // uncompressed, a block within 32 bits); the image then stays empty. On
    // success the header's image-size field is rewritten as stride x height.
    virtual int Attach(PanoDibHandle handle);
    // Hands the DIB out without freeing or unlocking it; the image is empty.
    virtual PanoDibHandle Detach();
    // Reads a BMP file, or a ".jpg"/".jpeg" through the decode callback.
    virtual int Load(const QString &path);
    // Writes the image as a BMP file, whatever the path's suffix.
    virtual int Save(const QString &path);

    // A new owned DIB, zeroed, with a grey-ramp palette for 8 bits and
    // black-then-white for 1 bit. -1002 for a side below 1, -1003 for another
    // bit count, -1001 when the memory is not obtained; the image is empty
    // after any failure.
    int Create(int width, int height, int bitCount);
    // As Create, for a caller that writes every pixel itself before the image
    // is read: the pixel bytes are left as the memory came, only each row's
    // padding past its last pixel is zeroed (so no stray bytes reach a file).
    int CreateForWriting(int width, int height, int bitCount);
    // header and bits for the DIB; -1001 when it cannot be addressed (also for
    // an empty image), -1003 when its bit count is not one the engine handles.
    int Lock();
    // Ends an access; when the unlock slot answers false, header and bits are cleared.
    void Unlock();

    // Every pixel of a 24-bit image becomes colour, given as 0x00BBGGRR.
    int Fill(std::uint32_t colour);
    // Every byte of the pixel rows becomes value; the image must be locked.
    void FillBytes(std::uint8_t value);

    bool IsEmpty() const { return m_hDib == nullptr; }
    // Same width, height and bit count; false when image is empty.
    static bool Identical(CImage *image, CImage *other);
    bool IsSameSize(const CImage &other) const;
    // 0 without change when the image already has that size and bit count.
    int EnsureFormat(int width, int height, int bitCount);
    // Copies the pixel rows into dest, which must be Identical.
    int CopyTo(CImage &dest);
    // A 24-bit image from three top-down planes of width x height bytes.
    int FromPlanes(const std::uint8_t *red, const std::uint8_t *green, const std::uint8_t *blue, int width, int height);
    // Resamples an 8- or 24-bit image into dest with 8.8 fixed-point weights.
    int ResizeTo(CImage &dest, int width, int height);
    // Palette entries of a header: the colours-used field when non-zero, else
    // 2, 16 or 256 for 1, 4 or 8 bits, else 0.
    static std::int64_t PaletteSize(const BITMAPINFOHEADER *header);
    // Replaces an 8-bit image by a 24-bit grey one (the palette is not
    // consulted); a 24-bit image is left as it is.
    int ToRgb24();
    // Splits a 24- or 32-bit image into three 8-bit images of its blue, green
    // and red bytes, and merges three such images back into a 24-bit image.
    int SplitChannels(CImage &blue, CImage &green, CImage &red);
    int MergeChannels(CImage &blue, CImage &green, CImage &red);
    // The grey of columns x0..x1 and stored rows y0..y1 of a locked 24-bit
    // image, (306 R + 601 G + 117 B) >> 10, smoothed by (1, 2, 1) / 4 along
    // rows and then columns, the border values repeated; row y0 first.
    // -1002 when the rectangle is empty or leaves the image, -1003 for
    // another bit count.
    int GetGreyPatch(std::uint8_t *out, int x0, int x1, int y0, int y1) const;

    PanoDibHandle Handle() const { return m_hDib; }
    bool IsAttached() const { return m_attached; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitCount() const { return m_bitCount; }
    // Stored row y of a locked image.
    std::uint8_t *Row(int y) const { return bits + std::ptrdiff_t(y) * stride; }

    // Bytes per stored row of width pixels of bitCount bits.
    static std::int64_t StrideFor(std::int64_t width, int bitCount) { return ((bitCount * width + 31) / 32) * 4; }

    // Valid between Lock and an Unlock that cleared them.
    BITMAPINFOHEADER *header = nullptr;
    std::uint8_t *bits = nullptr;
    std::int32_t stride = 0;

private:
    // Create's work; clearPixels false leaves the pixel bytes but the row padding.
    int Make(int width, int height, int bitCount, bool clearPixels);

    void Install(PanoDibHandle handle, bool attached, const BITMAPINFOHEADER &h);

    PanoDibHandle m_hDib = nullptr;
    bool m_attached = false;
    int m_width = 0;
    int m_height = 0;
    int m_bitCount = 0;
};
