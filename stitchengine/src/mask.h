#pragma once

// CMask: one bit per pixel saying which pixels of an image carry content.
// Row y (a stored row of the image it describes) starts at y x stride; pixel
// x of a row is bit (x & 7) of byte x >> 3, least significant bit first.

#include "wincompat.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class CImage;

class CMask
{
public:
    CMask() = default;
    // A mask of that size with every bit clear; a side below 1 gives an empty mask.
    CMask(int lWidth, int lHeight);
    // The same size and bits; the copy's rect is the bounding rectangle of the
    // bits, computed afresh (and stored in other too).
    CMask(const CMask &other);
    CMask &operator=(const CMask &other);
    CMask(CMask &&other) noexcept = default;
    CMask &operator=(CMask &&other) noexcept = default;

    // Remakes the mask at that size, all clear. False (and an empty mask) for
    // a side below 1 or when the memory is not there.
    bool Create(int lWidth, int lHeight);

    int Width() const { return int(m_width); }
    int Height() const { return int(m_height); }
    int Stride() const { return int(m_stride); }
    std::uint32_t Size() const { return m_size; }
    bool IsEmpty() const { return m_bits.empty(); }
    std::uint8_t *Bits() { return m_bits.data(); }
    const std::uint8_t *Bits() const { return m_bits.data(); }
    // Right and bottom inclusive; set by BoundingRect and by a copy.
    const RECT &Rect() const { return m_rect; }

    // The bit at row y, column x, which must lie inside the mask.
    bool GetBit(int y, int x) const { return (m_bits[std::size_t(y) * m_stride + std::size_t(x >> 3)] >> (x & 7)) & 1; }
    // As GetBit; false outside the mask.
    bool TestBit(int y, int x) const;
    // Sets or clears the bit at row y, column x, which must lie inside the mask.
    void SetBit(int y, int x, bool value)
    {
        std::uint8_t &byte = m_bits[std::size_t(y) * m_stride + std::size_t(x >> 3)];
        const std::uint8_t bit = std::uint8_t(1u << (x & 7));
        byte = value ? std::uint8_t(byte | bit) : std::uint8_t(byte & ~bit);
    }
    void Clear();
    // Copies the bits into a mask of the same size; false otherwise.
    bool CopyBitsTo(CMask &other) const;
    // Left and top start at width and height, right and bottom at 0, and take
    // in every set pixel: an empty mask gives (width, height, 0, 0).
    RECT BoundingRect() const;
    // Sets (clears) every bit that is set in mask; false when the sizes differ.
    bool Or(const CMask &mask);
    bool AndNot(const CMask &mask);
    // Sets (value non-zero) or clears the pixels of the line from (x0, y0)
    // towards (x1, y1), not drawing (x1, y1) itself; pixels outside are skipped.
    void DrawLine(int x0, int y0, int x1, int y1, int value);

    // The mask file on an open stream: int32 width, height, stride, the rect
    // as four int32, then the bits. True when the bits went across whole.
    bool WriteTo(std::FILE *file) const;
    // Replaces the mask by the one in the file; a header that does not
    // describe a mask, or promises more bits than the file holds, leaves an
    // empty mask and gives false.
    bool ReadFrom(std::FILE *file);

private:
    void MakeEmpty();

    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    std::uint32_t m_stride = 0;
    std::uint32_t m_size = 0;
    mutable RECT m_rect {};
    std::vector<std::uint8_t> m_bits;
};

// Copies the 24-bit pixels of src whose srcMask bit is set into dst, over the
// canvas rectangle region; srcOrigin and dstOrigin are the canvas positions
// of the two images' pixel (0, 0). Sets dstMask's bit at every copied pixel
// when dstMask is given. Both images must be locked; the parts of region that
// fall outside either image or mask are left alone.
void PasteMasked(const RECT &region, POINT srcOrigin, POINT dstOrigin, const CImage &src, const CMask &srcMask,
    CImage &dst, CMask *dstMask);
// The same with the origins given as the top-left corners of rectangles.
inline void PasteMasked(const RECT &region, const RECT &srcRect, const RECT &dstRect, const CImage &src,
    const CMask &srcMask, CImage &dst, CMask *dstMask)
{
    PasteMasked(
        region, POINT { srcRect.left, srcRect.top }, POINT { dstRect.left, dstRect.top }, src, srcMask, dst, dstMask);
}
// As PasteMasked, except that a pixel the destination already covers
// becomes the mean (destination + source) >> 1 of each channel.
void PasteAveraged(const RECT &region, POINT srcOrigin, POINT dstOrigin, const CImage &src, const CMask &srcMask,
    CImage &dst, CMask &dstMask);
inline void PasteAveraged(const RECT &region, const RECT &srcRect, const RECT &dstRect, const CImage &src,
    const CMask &srcMask, CImage &dst, CMask &dstMask)
{
    PasteAveraged(
        region, POINT { srcRect.left, srcRect.top }, POINT { dstRect.left, dstRect.top }, src, srcMask, dst, dstMask);
}
