// Pixel conversions of CImage: resampling, planes, grey to colour, channels.

#include "dibheader.h"
#include "image.h"

#include <algorithm>
#include <cstring>
#include <vector>

// Converts between pixel layouts: separate planes, grey, 24-bit colour, other sizes and a smoothed
// grey patch. The conversions that produce an image create the destination first, then lock what
// they read and write, so a late failure can leave a destination already replaced. Colour bytes
// are stored blue, green, red, hence channel c starts c bytes into a pixel. GetGreyPatch differs
// in that it takes no lock and relies on the caller's.
int CImage::FromPlanes(
    const std::uint8_t *red, const std::uint8_t *green, const std::uint8_t *blue, int width, int height)
{
    if (!red || !green || !blue)
        return PanoImageBadArgument;
    if (Create(width, height, 24) != PanoOk)
        return PanoImageNoMemory;
    const int code = Lock();
    if (code != PanoOk)
        return code;
    // The planes run top-down, the DIB bottom-up.
    for (int r = 0; r < height; ++r) {
        // Start of the plane row for stored row r. With height 3 and width 4, r = 0 reads from
        // offset 8, the last plane row, and r = 2 from offset 0.
        const std::size_t source = std::size_t(height - 1 - r) * std::size_t(width);
        std::uint8_t *row = Row(r);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = blue[source + x];
            row[3 * x + 1] = green[source + x];
            row[3 * x + 2] = red[source + x];
        }
    }
    Unlock();
    return PanoOk;
}

// Each destination sample blends two neighbouring source samples in each
// direction with 8.8 weights: position p = i x (source / destination) falls
// between xi = trunc(p) and xi + 1 (clamped to the last column), which weigh
// trunc((xi + 1 - p) x 256) and the rest of 256. Rows blend first into a
// 16-bit intermediate (at most 255 x 256), columns second, and the sum of the
// two 8-bit weights' products is shifted back by 16.
int CImage::ResizeTo(CImage &dest, int width, int height)
{
    // Creating dest releases its old block, so resizing an image into itself would destroy the
    // source before it is read.
    if (IsEmpty() || &dest == this)
        return PanoImageBadArgument;
    if (m_bitCount != 8 && m_bitCount != 24)
        return PanoImageBadFile;
    const int channels = m_bitCount / 8;
    int code = dest.Create(width, height, m_bitCount);
    if (code != PanoOk)
        return code;

    const double sx = double(m_width) / width;
    const double sy = double(m_height) / height;
    // The tables have one entry per output byte, not per pixel, so the inner loop below is the
    // same for one channel and three.
    std::vector<std::size_t> leftOffset(std::size_t(width) * channels);
    std::vector<std::size_t> rightOffset(leftOffset.size());
    std::vector<std::uint32_t> leftWeight(leftOffset.size());
    for (int i = 0; i < width; ++i) {
        const double position = i * sx;
        const int xi = int(position);
        // Shrinking 3 columns to 2 gives sx = 1.5; for i = 1 the position is 1.5, xi = 1, wx = 0.5
        // x 256 = 128 and xr = 2, an even blend of columns 1 and 2. A whole-number position gives
        // wx = 256, the left sample alone.
        const std::uint32_t wx = std::uint32_t((xi + 1 - position) * 256);
        // Enlarging 2 columns to 4 puts i = 3 at 1.5, where xi + 1 = 2 lies outside. The clamp
        // makes both samples column 1, so the weights no longer matter.
        const int xr = std::min(xi + 1, m_width - 1);
        for (int c = 0; c < channels; ++c) {
            const std::size_t k = std::size_t(i) * channels + c;
            leftOffset[k] = std::size_t(xi) * channels + c;
            rightOffset[k] = std::size_t(xr) * channels + c;
            leftWeight[k] = wx;
        }
    }

    if ((code = Lock()) != PanoOk)
        return code;
    if ((code = dest.Lock()) != PanoOk) {
        Unlock();
        return code;
    }
    for (int j = 0; j < height; ++j) {
        const double position = j * sy;
        const int yi = int(position);
        const std::uint32_t wy = std::uint32_t((yi + 1 - position) * 256);
        const std::uint8_t *upper = Row(yi);
        const std::uint8_t *lower = Row(std::min(yi + 1, m_height - 1));
        std::uint8_t *out = dest.Row(j);
        for (std::size_t k = 0; k < leftOffset.size(); ++k) {
            // The two weights add up to 256, so the largest sum is 255 x 256 = 65280 and the
            // 16-bit cast loses nothing.
            const std::uint32_t left = std::uint16_t(upper[leftOffset[k]] * wy + lower[leftOffset[k]] * (256 - wy));
            const std::uint32_t right = std::uint16_t(upper[rightOffset[k]] * wy + lower[rightOffset[k]] * (256 - wy));
            const std::uint32_t wx = leftWeight[k];
            // A flat area of 255 gives 256 x 65280 >> 16 = 255, so full white survives; fractions
            // are cut off, not rounded.
            out[k] = std::uint8_t((wx * left + (256 - wx) * right) >> 16);
        }
    }
    dest.Unlock();
    Unlock();
    return PanoOk;
}

int CImage::ToRgb24()
{
    if (m_bitCount == 24)
        return PanoOk;
    if (m_bitCount != 8)
        return IsEmpty() ? PanoImageBadArgument : PanoImageBadFile;
    // The colour picture is built in a temporary, so a failure up to the swap below leaves this
    // image's pixels as they were.
    CImage rgb;
    if (rgb.Create(m_width, m_height, 24) != PanoOk)
        return PanoImageNoMemory;
    int code = Lock();
    if (code != PanoOk)
        return code;
    if ((code = rgb.Lock()) != PanoOk) {
        Unlock();
        return code;
    }
    for (int y = 0; y < m_height; ++y) {
        const std::uint8_t *grey = Row(y);
        std::uint8_t *out = rgb.Row(y);
        for (int x = 0; x < m_width; ++x)
            out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = grey[x];
    }
    rgb.Unlock();
    Unlock();

    // Built before Release, which sets m_width and m_height to 0.
    const BITMAPINFOHEADER h = Rgb24DibHeader(m_width, m_height);
    Release();
    // Detach takes the block away from rgb, whose destructor then frees nothing. The image owns
    // the result even if it was attached to a caller's DIB before.
    Install(rgb.Detach(), false, h);
    return PanoOk;
}

int CImage::SplitChannels(CImage &blue, CImage &green, CImage &red)
{
    if (m_bitCount != 24 && m_bitCount != 32)
        return IsEmpty() ? PanoImageBadArgument : PanoImageBadFile;
    CImage *planes[3] = { &blue, &green, &red };
    for (CImage *plane : planes) {
        // Create on a plane that is this image would release the source. The check runs plane by
        // plane, so planes before a refused one have already been replaced.
        if (plane == this)
            return PanoImageBadArgument;
        const int code = plane->Create(m_width, m_height, 8);
        if (code != PanoOk)
            return code;
    }
    int code = Lock();
    if (code != PanoOk)
        return code;
    const int step = m_bitCount / 8;
    for (int c = 0; c < 3; ++c) {
        // Leaves by break, not return, so that this image is still unlocked below; planes already
        // filled stay filled.
        if ((code = planes[c]->Lock()) != PanoOk)
            break;
        for (int y = 0; y < m_height; ++y) {
            // Starting at byte c and stepping 3 or 4 bytes picks one colour per pixel; for 32 bits
            // the reserved byte is passed over.
            const std::uint8_t *in = Row(y) + c;
            std::uint8_t *out = planes[c]->Row(y);
            for (int x = 0; x < m_width; ++x)
                out[x] = in[step * x];
        }
        planes[c]->Unlock();
    }
    Unlock();
    return code;
}

int CImage::MergeChannels(CImage &blue, CImage &green, CImage &red)
{
    CImage *planes[3] = { &blue, &green, &red };
    for (CImage *plane : planes) {
        if (plane == this)
            return PanoImageBadArgument;
        // Blue sets the size for the others; compared with itself it fails only when empty. All
        // three planes are checked before Create, so a refusal leaves this image untouched.
        if (plane->BitCount() != 8 || !plane->IsSameSize(blue))
            return plane->IsEmpty() ? PanoImageBadArgument : PanoImageBadFile;
    }
    int code = Create(blue.Width(), blue.Height(), 24);
    if (code != PanoOk)
        return code;
    if ((code = Lock()) != PanoOk)
        return code;
    for (int c = 0; c < 3; ++c) {
        if ((code = planes[c]->Lock()) != PanoOk)
            break;
        for (int y = 0; y < m_height; ++y) {
            const std::uint8_t *in = planes[c]->Row(y);
            std::uint8_t *out = Row(y) + c;
            for (int x = 0; x < m_width; ++x)
                out[3 * x] = in[x];
        }
        planes[c]->Unlock();
    }
    Unlock();
    return code;
}

int CImage::GetGreyPatch(std::uint8_t *out, int x0, int x1, int y0, int y1) const
{
    if (m_bitCount != 24 || !bits)
        return PanoImageBadFile;
    if (x0 < 0 || y0 < 0 || x1 < x0 || y1 < y0 || x1 >= m_width || y1 >= m_height)
        return PanoImageBadArgument;
    // The bounds are inclusive, hence the + 1. The caller's out must hold w x h bytes, as rows are
    // written without padding.
    const int w = x1 - x0 + 1;
    const int h = y1 - y0 + 1;
    // Rows filtered along x, three at a time (the row above, this one and the
    // one below, the edge rows repeating themselves), then filtered along y.
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(w));
    std::vector<std::uint8_t> ring(std::size_t(w) * 3);
    const auto filteredRow = [&](int r) {
        std::uint8_t *row = ring.data() + std::size_t(r % 3) * std::size_t(w);
        const std::uint8_t *pixel = Row(y0 + r) + 3 * std::ptrdiff_t(x0);
        // The weights add up to 1024, so white gives 1024 x 255 >> 10 = 255 and the result fits a
        // byte.
        for (int c = 0; c < w; ++c, pixel += 3)
            grey[std::size_t(c)] = std::uint8_t((306 * pixel[2] + 601 * pixel[1] + 117 * pixel[0]) >> 10);
        for (int c = 0; c < w; ++c) {
            // At the edge a sample stands in for its missing neighbour: a row starting 10, 20
            // gives (10 + 2 x 10 + 20) >> 2 = 12. In a patch one column wide the values pass
            // through unchanged.
            const int left = grey[std::size_t(std::max(c - 1, 0))];
            const int right = grey[std::size_t(std::min(c + 1, w - 1))];
            row[c] = std::uint8_t((left + 2 * grey[std::size_t(c)] + right) >> 2);
        }
    };
    // The loop filters only the row below the current one, so row 0 has to be in the ring
    // beforehand.
    filteredRow(0);
    for (int r = 0; r < h; ++r) {
        if (r + 1 < h)
            filteredRow(r + 1); // into the slot of row r - 2, no longer needed
        // Slots go by row number modulo 3: for r = 3 the row above is in slot 2, the row itself in
        // slot 0 and the row below in slot 1. At r = 0, above is row 0 itself.
        const std::uint8_t *above = ring.data() + std::size_t(std::max(r - 1, 0) % 3) * std::size_t(w);
        const std::uint8_t *row = ring.data() + std::size_t(r % 3) * std::size_t(w);
        const std::uint8_t *below = ring.data() + std::size_t(std::min(r + 1, h - 1) % 3) * std::size_t(w);
        std::uint8_t *target = out + std::size_t(r) * std::size_t(w);
        for (int c = 0; c < w; ++c)
            target[c] = std::uint8_t((above[c] + 2 * row[c] + below[c]) >> 2);
    }
    return PanoOk;
}
