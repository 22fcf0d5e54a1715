#include "picturecompose.h"

#include <QColorSpace>
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

namespace PictureCompose {

namespace {

// Below this many pixels starting the bands costs more than it saves.
constexpr qint64 minimumParallelPixels = 1 << 17;
// Qt's own conversions split a picture of more than this many pixels over
// its global pool, and its painting splits fills of more than about a
// hundred rows: steps this small it does on the calling thread.
constexpr qint64 bandPixels = 1 << 16;
constexpr int paintedRows = 64;
// The bands a thread of the pool takes on average. Other threads share the
// cores (the decodes of an open run beside its renders), and a band waits
// whenever its thread does: in bands this small the threads that run take
// over the rest, and a step is not held up by its slowest thread.
constexpr int bandsPerThread = 8;

Q_GLOBAL_STATIC(QThreadPool, bandPool)

// Calls work(first, end) over [0, rows) in contiguous bands, which the
// pool's threads take as they come free. Each output row is written by
// exactly one band.
template <typename Work> void forRowBands(int rows, qint64 pixelsPerRow, Work work)
{
    QThreadPool *pool = bandPool();
    const qint64 pixels = qint64(rows) * pixelsPerRow;
    const int bands = pixels < minimumParallelPixels
        ? 1
        : int(std::clamp<qint64>(std::min<qint64>(qint64(pool->maxThreadCount()) * bandsPerThread, pixels / bandPixels),
            1, std::max(rows, 1)));
    if (bands == 1) {
        work(0, rows);
        return;
    }
    std::vector<int> indices(static_cast<std::size_t>(bands));
    std::iota(indices.begin(), indices.end(), 0);
    QtConcurrent::blockingMap(pool, indices,
        [&](int band) { work(int(qint64(rows) * band / bands), int(qint64(rows) * (band + 1) / bands)); });
}

int bandRows(int width)
{
    return int(std::max<qint64>(1, bandPixels / std::max(width, 1)));
}

// A band of rows of image as an image of its own, sharing the pixels.
QImage rowsOf(const QImage &image, int first, int count)
{
    return QImage(image.constScanLine(first), image.width(), count, image.bytesPerLine(), image.format());
}

// The levels setAlphaChannel reads from a mask as alpha, worked out a band
// of rows at a time so that no copy of a whole large mask is made: it reads
// an 8-bit grey or alpha mask's bytes as they are and any other mask (an
// indexed one of colours too) as Format_Grayscale8. That conversion goes
// pixel by pixel, so a band of rows converts as the whole mask would. An indexed mask (every 1-bit one among them) is
// read through a table of what QImage's own conversion makes of each index, its colour table and colour space included,
// and needs no image of its own.
class MaskLevels
{
public:
    explicit MaskLevels(const QImage &mask)
        : m_mask(mask)
    {
        if (mask.isNull())
            return;
        if (mask.format() == QImage::Format_Alpha8 || (mask.depth() == 8 && mask.isGrayscale()))
            m_kind = Kind::Direct;
        else if (mask.depth() == 1 || mask.depth() == 8)
            m_kind = readTable() ? (mask.depth() == 1 ? Kind::OneBit : Kind::Indexed) : Kind::Unreadable;
        else
            m_kind = Kind::Converted;
    }

    // False when setAlphaChannel leaves the mask unapplied: it is null, or
    // its conversion fails.
    bool isReadable() const { return m_kind != Kind::Unreadable; }
    // Whether rows() gives the mask's own bytes.
    bool readsInPlace() const { return m_kind == Kind::Direct; }

    // Rows [first, first + count) of levels as Format_Alpha8: the mask's own
    // bytes, or worked out into `scratch`, which each thread keeps for its
    // bands. Null when memory runs out.
    QImage rows(int first, int count, QImage &scratch) const
    {
        const int width = m_mask.width();
        switch (m_kind) {
        case Kind::Unreadable:
            return QImage();
        case Kind::Direct:
            return QImage(m_mask.constScanLine(first), width, count, m_mask.bytesPerLine(), QImage::Format_Alpha8);
        case Kind::Converted: {
            QImage part = rowsOf(m_mask, first, count);
            part.setColorSpace(m_mask.colorSpace());
            part = part.convertToFormat(QImage::Format_Grayscale8);
            if (!part.reinterpretAsFormat(QImage::Format_Alpha8))
                return QImage();
            return part;
        }
        case Kind::OneBit:
        case Kind::Indexed:
            break;
        }
        // One-bit rows are expanded a whole byte at a time, into the padding.
        const int scratchWidth = m_kind == Kind::OneBit ? (width + 7) / 8 * 8 : width;
        if (scratch.width() != scratchWidth || scratch.height() < count)
            scratch = QImage(scratchWidth, std::max(count, scratch.height()), QImage::Format_Alpha8);
        if (scratch.isNull())
            return QImage();
        for (int row = 0; row < count; ++row) {
            const uchar *indices = m_mask.constScanLine(first + row);
            uchar *levels = scratch.scanLine(row);
            if (m_kind == Kind::Indexed) {
                for (int x = 0; x < width; ++x)
                    levels[x] = m_levels[indices[x]];
                continue;
            }
            for (int byte = 0; byte < scratchWidth / 8; ++byte)
                std::memcpy(levels + 8 * byte, m_bitLevels[indices[byte]].data(), 8);
        }
        return QImage(scratch.constBits(), width, count, scratch.bytesPerLine(), QImage::Format_Alpha8);
    }

private:
    enum class Kind { Unreadable, Direct, OneBit, Indexed, Converted };

    // The level of each index, from a copy of the mask (format, colour
    // table and colour space with it) holding every index once, converted
    // as setAlphaChannel converts the whole mask.
    bool readTable()
    {
        const bool oneBit = m_mask.depth() == 1;
        QImage indices = m_mask.copy(0, 0, oneBit ? 8 : 256, 1);
        if (indices.isNull())
            return false;
        uchar *bits = indices.scanLine(0);
        if (oneBit)
            bits[0] = m_mask.format() == QImage::Format_MonoLSB ? 0x02 : 0x40; // pixel 1 is index 1
        else
            std::iota(bits, bits + 256, 0);
        const QImage levels = indices.convertToFormat(QImage::Format_Grayscale8);
        if (levels.isNull())
            return false;
        std::memcpy(m_levels.data(), levels.constScanLine(0), oneBit ? 2 : 256);
        if (!oneBit)
            return true;
        // Pixel x of a row lies in bit x % 8 of its byte, counted from the
        // lowest bit in Format_MonoLSB, from the highest in Format_Mono.
        const bool lsbFirst = m_mask.format() == QImage::Format_MonoLSB;
        for (int byte = 0; byte < 256; ++byte)
            for (int bit = 0; bit < 8; ++bit)
                m_bitLevels[byte][bit] = m_levels[(byte >> (lsbFirst ? bit : 7 - bit)) & 1];
        return true;
    }

    const QImage &m_mask;
    Kind m_kind = Kind::Unreadable;
    std::array<uchar, 256> m_levels {};
    std::array<std::array<uchar, 8>, 256> m_bitLevels {};
};

bool allOpaque(const QImage &levels)
{
    for (int y = 0; y < levels.height(); ++y) {
        const uchar *line = levels.constScanLine(y);
        if (std::any_of(line, line + levels.width(), [](uchar level) { return level != 0xff; }))
            return false;
    }
    return true;
}

// Calls work(part, first) for the mask's levels in bands of rows on every
// core, part holding rows [first, first + part.height()), until work
// returns false; false when a band cannot be worked out.
template <typename Work> bool forLevelBands(const QImage &mask, const MaskLevels &levels, Work work)
{
    const int rows = bandRows(mask.width());
    const int bands = (mask.height() + rows - 1) / rows;
    std::atomic<bool> failed { false };
    std::atomic<bool> done { false };
    forRowBands(bands, qint64(rows) * mask.width(), [&](int firstBand, int endBand) {
        QImage scratch;
        for (int band = firstBand; band < endBand && !done.load(std::memory_order_relaxed); ++band) {
            const int first = band * rows;
            const QImage part = levels.rows(first, std::min(rows, mask.height() - first), scratch);
            if (part.isNull())
                failed = true;
            if (part.isNull() || !work(part, first))
                done = true;
        }
    });
    return !failed;
}

// The levels of a mask stretched over the picture, whole, as the painter
// draws them, and whether they are all opaque: stretched smoothly or not,
// such a mask leaves every pixel as it is. Null when it cannot be read.
struct StretchedLevels
{
    QImage alpha;
    bool opaque = true;
};

StretchedLevels stretchedLevels(const QImage &mask)
{
    const MaskLevels levels(mask);
    if (!levels.isReadable())
        return {};
    const bool inPlace = levels.readsInPlace();
    QImage alpha = inPlace
        ? QImage(mask.constBits(), mask.width(), mask.height(), mask.bytesPerLine(), QImage::Format_Alpha8)
        : QImage(mask.size(), QImage::Format_Alpha8);
    if (alpha.isNull())
        return {};
    // bits() detaches; once, here, never from the bands.
    uchar *target = inPlace ? nullptr : alpha.bits();
    const qsizetype stride = alpha.bytesPerLine();
    std::atomic<bool> opaque { true };
    const bool read = forLevelBands(mask, levels, [&](const QImage &part, int first) {
        if (target) {
            for (int row = 0; row < part.height(); ++row)
                std::memcpy(target + (first + row) * stride, part.constScanLine(row), std::size_t(part.width()));
        }
        if (opaque.load(std::memory_order_relaxed) && !allOpaque(part))
            opaque = false;
        return true;
    });
    if (!read)
        return {};
    return { alpha, opaque };
}

// The picture in 32-bit rows: where it lies and how it is laid out.
struct Rows
{
    uchar *bits;
    qsizetype stride;
    int width;
    int height;

    quint32 *line(int y) const { return reinterpret_cast<quint32 *>(bits + y * stride); }
};

// Output pixel (x, y) comes from (flipH ? w - 1 - x : x, flipV ? h - 1 - y : y).
int sourceRow(const Rows &out, int y, bool flipV)
{
    return flipV ? out.height - 1 - y : y;
}

// Calls write(x, sx, bgr) for each pixel x of an output row, sx being the
// pixel of the BGR row it comes from and bgr that pixel as the low three
// bytes of an RGB32 one. Each pixel is read as four bytes, the fourth
// being the next pixel's, but the rightmost, whose next byte may lie past
// the picture.
template <bool Mirrored, typename Write> inline void forRowPixels(const uchar *row, int width, Write write)
{
    for (int x = 0; x < width; ++x) {
        const int sx = Mirrored ? width - 1 - x : x;
        const uchar *s = row + 3 * sx;
        write(x, sx,
            sx + 1 < width ? qFromLittleEndian<quint32>(s) & 0xffffffu : s[0] | (uint(s[1]) << 8) | (uint(s[2]) << 16));
    }
}

template <bool Mirrored> void writeOpaqueRow(const uchar *row, quint32 *d, int width)
{
    forRowPixels<Mirrored>(row, width, [d](int x, int, quint32 bgr) { d[x] = 0xff000000u | bgr; });
}

// The pixel times a / 255 in every channel, rounded as the raster engine's
// DestinationIn rounds it (two channels at once, as it does).
inline quint32 multiplied(quint32 pixel, uint a)
{
    quint32 t = (pixel & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 u = ((pixel >> 8) & 0xff00ff) * a;
    u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return t | u;
}

// The same under the levels of the mask's row over the BGR row; whether
// any of them is less than opaque.
template <bool Mirrored> bool writeMaskedRow(const uchar *row, const uchar *levels, quint32 *d, int width)
{
    uint all = 0xff;
    forRowPixels<Mirrored>(row, width, [d, levels, &all](int x, int sx, quint32 bgr) {
        const uint level = levels[sx];
        all &= level;
        d[x] = multiplied(0xff000000u | bgr, level);
    });
    return all != 0xff;
}

// Writes rows [first, end) of out, opaque, from the BGR picture.
void writeRows(const QImage &bgr, bool flipH, bool flipV, const Rows &out, int first, int end)
{
    for (int y = first; y < end; ++y) {
        const uchar *row = bgr.constScanLine(sourceRow(out, y, flipV));
        if (flipH)
            writeOpaqueRow<true>(row, out.line(y), out.width);
        else
            writeOpaqueRow<false>(row, out.line(y), out.width);
    }
}

// setAlphaChannel's own drawing of a mask of another size, smoothly
// stretched over the whole picture, one small band of rows at a time: the
// clip leaves each pixel's sample as it is. Each band of the caller paints through an image of its
// own over the same pixels, so each has a painter of its own.
class MaskPainter
{
public:
    MaskPainter(const QImage &alpha, const Rows &out)
        : m_picture(out.bits, out.width, out.height, out.stride, QImage::Format_ARGB32_Premultiplied)
        , m_alpha(alpha)
        , m_painter(&m_picture)
    {
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    }

    void paint(int first, int count)
    {
        m_painter.setClipRect(QRect(0, first, m_picture.width(), count));
        m_painter.drawImage(m_picture.rect(), m_alpha);
    }

private:
    QImage m_picture;
    const QImage &m_alpha;
    QPainter m_painter;
};

bool anyTranslucent(const Rows &out, int first, int end)
{
    for (int y = first; y < end; ++y) {
        const quint32 *line = out.line(y);
        if (std::any_of(line, line + out.width, [](quint32 pixel) { return pixel < 0xff000000u; }))
            return true;
    }
    return false;
}

// QImage::mirrored, in place: row y trades places with row h - 1 - y.
void mirrorInPlace(const Rows &out, bool flipH, bool flipV)
{
    const int rows = flipV ? (out.height + 1) / 2 : out.height;
    forRowBands(rows, out.width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            quint32 *top = out.line(y);
            quint32 *bottom = out.line(flipV ? out.height - 1 - y : y);
            if (flipH) {
                std::reverse(top, top + out.width);
                if (bottom != top)
                    std::reverse(bottom, bottom + out.width);
            }
            if (bottom != top)
                std::swap_ranges(top, top + out.width, bottom);
        }
    });
}

// Under a mask of the picture's size setAlphaChannel draws no sample of
// its own: each pixel keeps the level over it as alpha, multiplied in as
// DestinationIn multiplies. The mask lies over the picture as it is, so a
// turned pixel takes the level where it comes from; each band works out
// only the levels of its own rows.
bool composeUnder(const QImage &bgr, const MaskLevels &levels, bool flipH, bool flipV, const Rows &out)
{
    if (!levels.isReadable()) {
        forRowBands(out.height, out.width, [&](int first, int end) { writeRows(bgr, flipH, flipV, out, first, end); });
        return false;
    }
    const int step = bandRows(out.width);
    std::atomic<bool> translucent { false };
    forRowBands(out.height, out.width, [&](int first, int end) {
        QImage scratch;
        bool any = false;
        for (int y = first; y < end; y += step) {
            const int count = std::min(step, end - y);
            // The mask's rows under output rows [y, y + count).
            const int top = flipV ? out.height - y - count : y;
            const QImage part = levels.rows(top, count, scratch);
            if (part.isNull()) {
                // Out of memory for a few rows: shown unmasked, not left
                // undefined.
                writeRows(bgr, flipH, flipV, out, y, y + count);
                continue;
            }
            for (int row = y; row < y + count; ++row) {
                const int source = sourceRow(out, row, flipV);
                const uchar *pixels = bgr.constScanLine(source);
                const uchar *levelRow = part.constScanLine(source - top);
                any |= flipH ? writeMaskedRow<true>(pixels, levelRow, out.line(row), out.width)
                             : writeMaskedRow<false>(pixels, levelRow, out.line(row), out.width);
            }
        }
        if (any)
            translucent = true;
    });
    return translucent;
}

// Under a mask of another size: the picture as it is, the mask drawn over
// it, then turned.
bool composeStretched(const QImage &bgr, const QImage &alpha, bool flipH, bool flipV, const Rows &out)
{
    const int step = std::min(bandRows(out.width), paintedRows);
    std::atomic<bool> translucent { false };
    forRowBands(out.height, out.width, [&](int first, int end) {
        MaskPainter painter(alpha, out);
        for (int y = first; y < end; y += step) {
            const int count = std::min(step, end - y);
            writeRows(bgr, false, false, out, y, y + count);
            painter.paint(y, count);
            if (!translucent.load(std::memory_order_relaxed) && anyTranslucent(out, y, y + count))
                translucent = true;
        }
    });
    if (flipH || flipV)
        mirrorInPlace(out, flipH, flipV);
    return translucent;
}

} // namespace

QImage converted(const QImage &image, QImage::Format format)
{
    if (image.isNull() || image.format() == format || image.colorCount() > 0)
        return image.convertToFormat(format);
    QImage out(image.size(), format);
    if (out.isNull())
        return QImage();
    const int rows = bandRows(image.width());
    const int bands = (image.height() + rows - 1) / rows;
    uchar *target = out.bits();
    const qsizetype stride = out.bytesPerLine();
    std::atomic<bool> failed { false };
    forRowBands(bands, qint64(rows) * image.width(), [&, target, stride](int firstBand, int endBand) {
        for (int band = firstBand; band < endBand; ++band) {
            const int first = band * rows;
            const int count = std::min(rows, image.height() - first);
            const QImage part = rowsOf(image, first, count).convertToFormat(format);
            if (part.isNull()) {
                failed = true;
                return;
            }
            for (int row = 0; row < count; ++row)
                std::memcpy(target + (first + row) * stride, part.constScanLine(row), std::size_t(stride));
        }
    });
    return failed ? QImage() : out;
}

QImage::Format outputFormat(bool withMask)
{
    return withMask ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

bool takesOutput(const QImage &pixels, const QSize &size)
{
    return !pixels.isNull() && pixels.size() == size && pixels.depth() == 32;
}

QImage outputOver(QImage &pixels, const QSize &size, QImage::Format format)
{
    if (takesOutput(pixels, size) && pixels.isDetached()) {
        QImage out = std::exchange(pixels, QImage());
        if (out.reinterpretAsFormat(format))
            return out;
        pixels = std::move(out);
    }
    return QImage(size, format);
}

void copyPixels(const QImage &from, QImage &to)
{
    Q_ASSERT(from.size() == to.size() && from.bytesPerLine() == to.bytesPerLine());
    const qsizetype stride = from.bytesPerLine();
    const uchar *source = from.constBits();
    // bits() detaches; once, here, never from the bands.
    uchar *target = to.bits();
    forRowBands(from.height(), from.width(), [=](int first, int end) {
        std::memcpy(target + first * stride, source + first * stride, std::size_t(end - first) * stride);
    });
}

bool compose(const QImage &bgr, const QImage &mask, bool flipH, bool flipV, QImage &out)
{
    Q_ASSERT(bgr.format() == QImage::Format_BGR888 && out.size() == bgr.size());
    Q_ASSERT(out.format() == outputFormat(!mask.isNull()));
    // bits() detaches; once, here, never from the bands.
    const Rows rows { out.bits(), out.bytesPerLine(), out.width(), out.height() };
    if (!mask.isNull() && mask.size() == bgr.size())
        return composeUnder(bgr, MaskLevels(mask), flipH, flipV, rows);
    // setAlphaChannel leaves a mask it cannot read unapplied.
    const StretchedLevels stretched = mask.isNull() ? StretchedLevels() : stretchedLevels(mask);
    if (!stretched.alpha.isNull() && !stretched.opaque)
        return composeStretched(bgr, stretched.alpha, flipH, flipV, rows);
    forRowBands(rows.height, rows.width, [&](int first, int end) { writeRows(bgr, flipH, flipV, rows, first, end); });
    return false;
}

bool leavesOpaque(const QImage &mask)
{
    const MaskLevels levels(mask);
    if (!levels.isReadable())
        return true;
    std::atomic<bool> opaque { true };
    const bool read = forLevelBands(mask, levels, [&](const QImage &part, int) {
        if (!allOpaque(part))
            opaque = false;
        return opaque.load(std::memory_order_relaxed);
    });
    return read && opaque;
}

QPixmap pixmapOf(QImage &&composed, bool translucent)
{
    // An opaque picture in a format with alpha becomes RGB32 in the pixmap.
    if (!translucent && composed.format() == QImage::Format_ARGB32_Premultiplied)
        composed.reinterpretAsFormat(QImage::Format_RGB32);
    return QPixmap::fromImage(std::move(composed), Qt::NoOpaqueDetection);
}

} // namespace PictureCompose
