/*
 * Creates, adopts, addresses and frees the one memory block behind an image. Create and Attach
 * both end in Install, which caches the size and leaves header and bits null, so a Lock has to
 * come before pixels are touched. The cached width, height and bit count answer size questions
 * without locking. The m_attached flag decides ownership: an attached block is forgotten on
 * release, an owned one goes to PanoFree.
 */
#include "image.h"

#include "dibheader.h"

#include <algorithm>
#include <cstring>

CImage::CImage(int width, int height, int bitCount)
{
    Create(width, height, bitCount);
}

CImage::CImage(PanoDibHandle handle)
{
    Attach(handle);
}

CImage::~CImage()
{
    if (m_hDib && !m_attached)
        PanoFree(m_hDib);
}

void CImage::Release()
{
    if (m_hDib && !m_attached)
        PanoFree(m_hDib);
    // The fields are reset together so that the cached size never describes a block that is gone;
    // IsEmpty looks at the handle alone.
    m_hDib = nullptr;
    m_attached = false;
    header = nullptr;
    bits = nullptr;
    stride = 0;
    m_width = m_height = m_bitCount = 0;
}

// Overwrites m_hDib without freeing what it held, so callers Release first. The stride is
// computed, not read: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words, 16 bytes.
void CImage::Install(PanoDibHandle handle, bool attached, const BITMAPINFOHEADER &h)
{
    m_hDib = handle;
    m_attached = attached;
    m_width = h.biWidth;
    m_height = h.biHeight;
    m_bitCount = h.biBitCount;
    stride = static_cast<std::int32_t>(StrideFor(h.biWidth, h.biBitCount));
    header = nullptr;
    bits = nullptr;
}

int CImage::Attach(PanoDibHandle handle)
{
    if (!handle)
        return PanoImageBadArgument;
    // Must come before Release: attaching the handle an image already owns would otherwise free
    // the block and then lock it. Ownership stays as it was.
    if (handle == m_hDib)
        return PanoOk;
    Release();
    BITMAPINFOHEADER *h = PanoLock(handle);
    if (!h)
        return PanoImageNoMemory;
    DibLayout layout;
    if (!DibLayoutOf(*h, layout)) {
        PanoUnlock(handle);
        return PanoImageBadFile;
    }
    h->biSizeImage = static_cast<std::uint32_t>(layout.pixelBytes);
    // Install runs after the unlock, when h may no longer be addressable, so it gets a copy.
    const BITMAPINFOHEADER copy = *h;
    PanoUnlock(handle);
    Install(handle, true, copy);
    return PanoOk;
}

PanoDibHandle CImage::Detach()
{
    PanoDibHandle handle = m_hDib;
    // With the handle cleared first, Release finds nothing to free and only resets the fields.
    // Whoever receives an owned block must now free it.
    m_hDib = nullptr;
    Release();
    return handle;
}

int CImage::Create(int width, int height, int bitCount)
{
    return Make(width, height, bitCount, true);
}

int CImage::CreateForWriting(int width, int height, int bitCount)
{
    return Make(width, height, bitCount, false);
}

// The new block is finished before the old one is released, so both exist for a moment. Each
// failing path releases the old picture too, which is what leaves the image empty.
int CImage::Make(int width, int height, int bitCount, bool clearPixels)
{
    if (!DibBitCountSupported(bitCount)) {
        Release();
        return PanoImageBadFile;
    }
    if (width < 1 || height < 1) {
        Release();
        return PanoImageBadArgument;
    }
    BITMAPINFOHEADER h {};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<std::uint16_t>(bitCount);
    h.biCompression = BI_RGB;
    h.biClrUsed = bitCount == 8 ? 256 : bitCount == 1 ? 2 : 0;
    DibLayout layout;
    if (!DibLayoutOf(h, layout)) {
        Release();
        return PanoImageNoMemory;
    }
    h.biSizeImage = static_cast<std::uint32_t>(layout.pixelBytes);

    PanoDibHandle handle = PanoAlloc(std::uint64_t(layout.blockBytes));
    if (!handle) {
        Release();
        return PanoImageNoMemory;
    }
    BITMAPINFOHEADER *block = PanoLock(handle);
    if (!block) {
        PanoFree(handle);
        Release();
        return PanoImageNoMemory;
    }
    // The bytes ahead of the pixel rows. They are zeroed in either mode, because the palette code
    // below writes three bytes of an entry and relies on the fourth being 0.
    const std::size_t headBytes = std::size_t(layout.blockBytes - layout.pixelBytes);
    std::memset(block, 0, clearPixels ? std::size_t(layout.blockBytes) : headBytes);
    *block = h;
    if (!clearPixels) {
        const std::size_t rowStride = std::size_t(layout.stride);
        // Bytes of a row that hold pixels, rounded up: 10 pixels of 1 bit use (10 + 7) / 8 = 2 of
        // the 4 stride bytes, so 2 are cleared.
        const std::size_t used = (std::size_t(bitCount) * std::size_t(width) + 7) / 8;
        if (used < rowStride) {
            auto *rows = reinterpret_cast<std::uint8_t *>(block) + headBytes;
            for (int y = 0; y < height; ++y)
                std::memset(rows + std::size_t(y) * rowStride + used, 0, rowStride - used);
        }
    }
    auto *palette = reinterpret_cast<std::uint8_t *>(block + 1);
    if (bitCount == 8) {
        for (int i = 0; i < 256; ++i)
            std::memset(palette + 4 * i, i, 3);
    } else if (bitCount == 1) {
        std::memset(palette + 4, 0xff, 3); // entry 0 black, entry 1 white
    }
    PanoUnlock(handle);

    Release();
    Install(handle, false, h);
    return PanoOk;
}

int CImage::Lock()
{
    BITMAPINFOHEADER *h = PanoLock(m_hDib);
    if (!h) {
        header = nullptr;
        bits = nullptr;
        return PanoImageNoMemory;
    }
    if (!DibBitCountSupported(h->biBitCount)) {
        PanoUnlock(m_hDib);
        header = nullptr;
        bits = nullptr;
        return PanoImageBadFile;
    }
    header = h;
    // The palette length comes from the header in the block: 8 bits with biClrUsed 0 means 256
    // entries, so the rows start 40 + 1024 = 1064 bytes in; with biClrUsed 16 they start at 104.
    bits = reinterpret_cast<std::uint8_t *>(h + 1) + PaletteSize(h) * 4;
    return PanoOk;
}

void CImage::Unlock()
{
    if (!m_hDib)
        return;
    if (!PanoUnlock(m_hDib)) {
        header = nullptr;
        bits = nullptr;
    }
}

int CImage::Fill(std::uint32_t colour)
{
    if (m_bitCount != 24)
        return IsEmpty() ? PanoImageNoMemory : PanoImageBadFile;
    const int code = Lock();
    if (code != PanoOk)
        return code;
    // Red is the low byte of colour but the last byte of a stored pixel: 0x00FF8000 gives red 0,
    // green 0x80, blue 0xFF, stored as FF 80 00.
    const std::uint8_t red = colour & 0xff;
    const std::uint8_t green = (colour >> 8) & 0xff;
    const std::uint8_t blue = (colour >> 16) & 0xff;
    std::uint8_t *first = Row(0);
    for (int x = 0; x < m_width; ++x) {
        first[3 * x] = blue;
        first[3 * x + 1] = green;
        first[3 * x + 2] = red;
    }
    for (int y = 1; y < m_height; ++y)
        std::memcpy(Row(y), first, std::size_t(stride));
    Unlock();
    return PanoOk;
}

void CImage::FillBytes(std::uint8_t value)
{
    if (bits)
        std::memset(bits, value, std::size_t(stride) * std::size_t(m_height));
}

bool CImage::Identical(CImage *image, CImage *other)
{
    if (!image || !other || image->IsEmpty() || other->IsEmpty())
        return false;
    if (image->Lock() != PanoOk)
        return false;
    if (other->Lock() != PanoOk) {
        image->Unlock();
        return false;
    }
    const BITMAPINFOHEADER *a = image->header;
    const BITMAPINFOHEADER *b = other->header;
    // Compared before the unlocks, since those may clear both header pointers.
    const bool same = a->biWidth == b->biWidth && a->biHeight == b->biHeight && a->biBitCount == b->biBitCount;
    other->Unlock();
    image->Unlock();
    return same;
}

// The bit count is not compared, and two empty images do not count as the same size.
bool CImage::IsSameSize(const CImage &other) const
{
    return !IsEmpty() && m_width == other.m_width && m_height == other.m_height;
}

int CImage::EnsureFormat(int width, int height, int bitCount)
{
    // A matching image keeps its old pixels, while the Create path returns zeroed ones; callers
    // cannot count on a blank picture.
    if (!IsEmpty() && m_width == width && m_height == height && m_bitCount == bitCount)
        return PanoOk;
    return Create(width, height, bitCount);
}

int CImage::CopyTo(CImage &dest)
{
    if (&dest == this || !Identical(this, &dest))
        return PanoImageBadArgument;
    int code = Lock();
    if (code != PanoOk)
        return code;
    code = dest.Lock();
    if (code != PanoOk) {
        Unlock();
        return code;
    }
    // Equal width and bit count mean equal strides, so one block copy covers all rows with their
    // padding. The palette is not copied: an 8-bit dest keeps its own.
    std::memcpy(dest.bits, bits, std::size_t(stride) * std::size_t(m_height));
    dest.Unlock();
    Unlock();
    return PanoOk;
}

std::int64_t CImage::PaletteSize(const BITMAPINFOHEADER *h)
{
    if (h->biClrUsed != 0)
        return h->biClrUsed;
    switch (h->biBitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}
