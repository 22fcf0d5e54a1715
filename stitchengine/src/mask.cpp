/*
 * Keeps a one-bit-per-pixel coverage mask in a single byte vector and uses such masks to steer
 * pixel copies between 24-bit images. Creation fixes the size and stride that the bit access, line
 * drawing, mask combining and file code all rely on. The bounding rectangle is stored state that
 * bit changes do not refresh; it is recomputed on request and on copying. Both paste functions
 * share one walker that clips the work to the images and masks first, so the per-pixel step can
 * use unchecked bit access.
 */
#include "mask.h"

#include "fileio.h"
#include "image.h"

#include "availablememory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// Rounds a row up to whole 32-bit words and returns bytes: width 32 gives 63 >> 5 = 1 word, 4
// bytes; width 33 gives 2 words, 8 bytes.
std::uint32_t strideFor(std::uint32_t width)
{
    return ((width + 31) >> 5) << 2;
}

// Masks above this size ask whether the memory is there before the bits are
// cleared, which touches every page.
constexpr std::uint64_t checkedMaskBytes = std::uint64_t(1) << 24;

} // namespace

CMask::CMask(int lWidth, int lHeight)
{
    Create(lWidth, lHeight);
}

CMask::CMask(const CMask &other)
    : m_width(other.m_width)
    , m_height(other.m_height)
    , m_stride(other.m_stride)
    , m_size(other.m_size)
    , m_bits(other.m_bits)
{
    m_rect = other.BoundingRect();
}

CMask &CMask::operator=(const CMask &other)
{
    if (this != &other) {
        m_width = other.m_width;
        m_height = other.m_height;
        m_stride = other.m_stride;
        m_size = other.m_size;
        m_bits = other.m_bits;
        m_rect = other.BoundingRect();
    }
    return *this;
}

void CMask::MakeEmpty()
{
    m_width = m_height = m_stride = m_size = 0;
    m_rect = RECT {};
    // Swapping with a temporary gives the memory back, whereas clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(m_bits);
}

bool CMask::Create(int lWidth, int lHeight)
{
    MakeEmpty();
    if (lWidth < 1 || lHeight < 1)
        return false;
    const std::uint32_t stride = strideFor(std::uint32_t(lWidth));
    // The product is formed in 64 bits because stride times height can exceed 32; m_size holds
    // only 32, hence the limit below.
    const std::uint64_t size = std::uint64_t(stride) * std::uint32_t(lHeight);
    if (size > UINT32_MAX || (size > checkedMaskBytes && !zt::fitsInAvailableMemory(std::int64_t(size))))
        return false;
    try {
        m_bits.assign(std::size_t(size), 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    // The dimensions are set only after the allocation succeeded, so every failure leaves the
    // empty state from MakeEmpty.
    m_width = std::uint32_t(lWidth);
    m_height = std::uint32_t(lHeight);
    m_stride = stride;
    m_size = std::uint32_t(size);
    return true;
}

bool CMask::TestBit(int y, int x) const
{
    // The sign tests come before the unsigned casts, and the short circuit keeps GetBit from
    // indexing outside the bits.
    return x >= 0 && y >= 0 && std::uint32_t(x) < m_width && std::uint32_t(y) < m_height && GetBit(y, x);
}

void CMask::Clear()
{
    std::fill(m_bits.begin(), m_bits.end(), 0);
}

bool CMask::CopyBitsTo(CMask &other) const
{
    if (other.m_width != m_width || other.m_height != m_height)
        return false;
    // Only the bits are copied; the other mask's stored rectangle stays as it was until
    // BoundingRect is called on it.
    other.m_bits = m_bits;
    return true;
}

// Scans byte by byte, skipping zero bytes, and widens the rectangle for each set bit. Pixels (3,
// 2) and (7, 5) give left 3, top 2, right 7, bottom 5. A mask with only pixel (0, 0) set gives all
// zeros, so emptiness shows as left greater than right, not as a zero rectangle.
RECT CMask::BoundingRect() const
{
    std::int32_t left = std::int32_t(m_width), top = std::int32_t(m_height), right = 0, bottom = 0;
    for (std::uint32_t y = 0; y < m_height; ++y) {
        const std::uint8_t *row = m_bits.data() + std::size_t(y) * m_stride;
        for (std::uint32_t byte = 0; byte < m_stride; ++byte) {
            if (!row[byte])
                continue;
            for (int bit = 0; bit < 8; ++bit) {
                const std::int32_t x = std::int32_t(byte * 8 + bit);
                // Bits beyond the width are row padding; they can be set by data read from a file
                // and must not widen the rectangle.
                if (!((row[byte] >> bit) & 1) || x >= std::int32_t(m_width))
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, std::int32_t(y));
                bottom = std::max(bottom, std::int32_t(y));
            }
        }
    }
    m_rect = RECT { left, top, right, bottom };
    return m_rect;
}

bool CMask::Or(const CMask &mask)
{
    if (mask.m_width != m_width || mask.m_height != m_height)
        return false;
    // Equal sizes imply equal strides, so whole bytes can be combined without looking at rows.
    for (std::size_t i = 0; i < m_bits.size(); ++i)
        m_bits[i] |= mask.m_bits[i];
    return true;
}

bool CMask::AndNot(const CMask &mask)
{
    if (mask.m_width != m_width || mask.m_height != m_height)
        return false;
    for (std::size_t i = 0; i < m_bits.size(); ++i)
        m_bits[i] &= std::uint8_t(~mask.m_bits[i]);
    return true;
}

// The line is stepped along its longer axis: step k (from 0, the end point
// excluded) sits at major coordinate a0 + k (or a0 - k) and minor coordinate
// trunc(b0 + (major - a0) x slope + 0.5). Only the steps whose major
// coordinate lies inside the mask are visited, so far-away end points cost no
// more than the mask is long.
void CMask::DrawLine(int x0, int y0, int x1, int y1, int value)
{
    if (x0 == x1 && y0 == y1)
        return;
    const std::int64_t dx = std::int64_t(x1) - x0;
    const std::int64_t dy = std::int64_t(y1) - y0;
    // On a tie y is the major axis. As the end points differ, the longer span is non-zero and the
    // slope division is defined. From (0, 0) to (4, 2) the slope is 0.5 and the pixels set are (0,
    // 0), (1, 1), (2, 1) and (3, 2).
    const bool alongX = std::llabs(dy) < std::llabs(dx);
    const std::int64_t a0 = alongX ? x0 : y0;
    const std::int64_t b0 = alongX ? y0 : x0;
    const std::int64_t span = alongX ? dx : dy;
    const double slope = alongX ? double(dy) / double(dx) : double(dx) / double(dy);
    const std::int64_t majorSize = alongX ? m_width : m_height;
    const std::int64_t minorSize = alongX ? m_height : m_width;
    const std::int64_t direction = span > 0 ? 1 : -1;
    const std::int64_t steps = std::llabs(span);

    // major = a0 + direction k must lie in [0, majorSize).
    std::int64_t first = 0, last = steps - 1;
    // Solves the range condition for k. Going up from a0 = -5, first becomes 5, the step that
    // reaches coordinate 0; going down, k may be at most a0. A line wholly outside ends with first
    // > last and draws nothing.
    if (direction > 0) {
        first = std::max<std::int64_t>(first, -a0);
        last = std::min<std::int64_t>(last, majorSize - 1 - a0);
    } else {
        first = std::max<std::int64_t>(first, a0 - (majorSize - 1));
        last = std::min<std::int64_t>(last, a0);
    }
    for (std::int64_t k = first; k <= last; ++k) {
        const std::int64_t major = a0 + direction * k;
        const double minorValue = std::trunc(double(b0) + double(direction * k) * slope + 0.5);
        // Compared as a double, before the cast, since a far-off minor coordinate need not fit an
        // int.
        if (!(minorValue >= 0.0 && minorValue < double(minorSize)))
            continue;
        const int minor = int(minorValue);
        if (alongX)
            SetBit(minor, int(major), value != 0);
        else
            SetBit(int(major), minor, value != 0);
    }
}

// Writes the rectangle as last stored, so after changing bits call BoundingRect first if the file
// should carry the current one. An empty mask writes just its header and succeeds, but ReadFrom
// refuses it because its width is 0.
bool CMask::WriteTo(std::FILE *file) const
{
    const std::int32_t head[7] = { std::int32_t(m_width), std::int32_t(m_height), std::int32_t(m_stride), m_rect.left,
        m_rect.top, m_rect.right, m_rect.bottom };
    return file && std::fwrite(head, sizeof head, 1, file) == 1
        && std::fwrite(m_bits.data(), 1, m_bits.size(), file) == m_bits.size();
}

bool CMask::ReadFrom(std::FILE *file)
{
    MakeEmpty();
    std::int32_t head[7];
    if (!file || std::fread(head, sizeof head, 1, file) != 1)
        return false;
    const std::int32_t width = head[0], height = head[1], stride = head[2];
    // Demanding the exact stride for the width ensures that Create below allocates just the byte
    // count checked against the file.
    if (width < 1 || height < 1 || std::uint32_t(stride) != strideFor(std::uint32_t(width)))
        return false;
    const std::int64_t left = PanoBytesLeft(file);
    // Tested before Create, so a header promising too much costs no allocation.
    if (left < 0 || std::int64_t(stride) * height > left)
        return false;
    if (!Create(width, height))
        return false;
    if (std::fread(m_bits.data(), 1, m_bits.size(), file) != m_bits.size()) {
        MakeEmpty();
        return false;
    }
    m_rect = RECT { head[3], head[4], head[5], head[6] };
    return true;
}

namespace {

// Visits every canvas pixel of region whose source pixel is covered and
// whose source and destination pixels (and mask bits) all exist, with the
// two pixels and the destination's mask bit position.
template <typename Paste>
void WalkPaste(const RECT &region, POINT srcOrigin, POINT dstOrigin, const CImage &src, const CMask &srcMask,
    CImage &dst, CMask *dstMask, Paste paste)
{
    if (!src.bits || !dst.bits || src.BitCount() != 24 || dst.BitCount() != 24)
        return;
    // 64-bit bounds keep origin plus width from overflowing. Each clip intersects the rectangle,
    // right and bottom exclusive. With region x 0 to 100, a source 30 wide at 40 and a destination
    // 100 wide at 50, x runs from 50 to 69: source columns 10 to 29, destination columns 0 to 19.
    std::int64_t left = region.left, top = region.top, right = region.right, bottom = region.bottom;
    const auto clip = [&](std::int64_t originX, std::int64_t originY, std::int64_t width, std::int64_t height) {
        left = std::max(left, originX);
        top = std::max(top, originY);
        right = std::min(right, originX + width);
        bottom = std::min(bottom, originY + height);
    };
    clip(srcOrigin.x, srcOrigin.y, std::min(src.Width(), srcMask.Width()), std::min(src.Height(), srcMask.Height()));
    clip(dstOrigin.x, dstOrigin.y, dst.Width(), dst.Height());
    if (dstMask)
        clip(dstOrigin.x, dstOrigin.y, dstMask->Width(), dstMask->Height());

    for (std::int64_t y = top; y < bottom; ++y) {
        const int sy = int(y - srcOrigin.y);
        const int dy = int(y - dstOrigin.y);
        const std::uint8_t *in = src.Row(sy);
        std::uint8_t *out = dst.Row(dy);
        for (std::int64_t x = left; x < right; ++x) {
            const int sx = int(x - srcOrigin.x);
            if (!srcMask.GetBit(sy, sx))
                continue;
            const int dx = int(x - dstOrigin.x);
            paste(out + 3 * dx, in + 3 * sx, dy, dx);
        }
    }
}

} // namespace

void PasteMasked(const RECT &region, POINT srcOrigin, POINT dstOrigin, const CImage &src, const CMask &srcMask,
    CImage &dst, CMask *dstMask)
{
    WalkPaste(region, srcOrigin, dstOrigin, src, srcMask, dst, dstMask,
        [dstMask](std::uint8_t *out, const std::uint8_t *in, int dy, int dx) {
            std::memcpy(out, in, 3);
            // With no mask given the pixels are still copied, but coverage is not recorded.
            if (dstMask)
                dstMask->SetBit(dy, dx, true);
        });
}

void PasteAveraged(const RECT &region, POINT srcOrigin, POINT dstOrigin, const CImage &src, const CMask &srcMask,
    CImage &dst, CMask &dstMask)
{
    WalkPaste(region, srcOrigin, dstOrigin, src, srcMask, dst, &dstMask,
        [&dstMask](std::uint8_t *out, const std::uint8_t *in, int dy, int dx) {
            // The first image to reach a pixel is copied as it is, since the old destination
            // content does not count. Later ones are averaged in turn, so order matters: 100, then
            // 200, gives 150, and a following 50 gives 100, not the mean of all three.
            if (dstMask.GetBit(dy, dx)) {
                for (int c = 0; c < 3; ++c)
                    out[c] = std::uint8_t((out[c] + in[c]) >> 1);
            } else {
                std::memcpy(out, in, 3);
                dstMask.SetBit(dy, dx, true);
            }
        });
}
