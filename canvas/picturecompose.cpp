#include "picturecompose.h"

#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>
#include <optional>
#include <vector>

namespace PictureCompose {

namespace {

// Below this many pixels starting the bands costs more than it saves.
constexpr qint64 minimumParallelPixels = 1 << 17;

Q_GLOBAL_STATIC(QThreadPool, bandPool)

// Calls work(first, end) over [0, rows) in contiguous bands. Each output row
// is written by exactly one band.
template <typename Work> void forRowBands(int rows, qint64 pixelsPerRow, Work work)
{
    QThreadPool *pool = bandPool();
    const int bands = qint64(rows) * pixelsPerRow < minimumParallelPixels
        ? 1
        : std::clamp(pool->maxThreadCount(), 1, std::max(rows, 1));
    if (bands == 1) {
        work(0, rows);
        return;
    }
    std::vector<int> indices(static_cast<std::size_t>(bands));
    std::iota(indices.begin(), indices.end(), 0);
    QtConcurrent::blockingMap(pool, indices,
        [&](int band) { work(int(qint64(rows) * band / bands), int(qint64(rows) * (band + 1) / bands)); });
}

// Qt's own conversions split a picture of more than this many pixels over
// its global pool, and its painting splits fills of more than about a
// hundred rows: steps this small it does on the calling thread.
constexpr qint64 bandPixels = 1 << 16;
constexpr int paintedRows = 64;

int bandRows(int width)
{
    return int(std::max<qint64>(1, bandPixels / std::max(width, 1)));
}

// A band of rows of image as an image of its own, sharing the pixels.
QImage rowsOf(const QImage &image, int first, int count)
{
    return QImage(image.constScanLine(first), image.width(), count, image.bytesPerLine(), image.format());
}

// The mask's grey levels read as alpha, as setAlphaChannel reads them; null
// when it cannot be read so.
QImage alphaSource(const QImage &mask)
{
    QImage source = mask.format() == QImage::Format_Alpha8 || (mask.depth() == 8 && mask.isGrayscale())
        ? mask
        : mask.convertToFormat(mask.depth() == 8 ? QImage::Format_Alpha8 : QImage::Format_Grayscale8);
    if (!source.reinterpretAsFormat(QImage::Format_Alpha8))
        return QImage();
    return source;
}

// Stretched smoothly or not, a mask of nothing but 255 leaves every pixel as
// it is.
bool isOpaque(const QImage &alpha)
{
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *line = alpha.constScanLine(y);
        if (std::any_of(line, line + alpha.width(), [](uchar level) { return level != 0xff; }))
            return false;
    }
    return true;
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

// Writes rows [first, end) of out, opaque, from the BGR picture; output
// pixel (x, y) comes from (flipH ? w - 1 - x : x, flipV ? h - 1 - y : y).
void writeRows(const QImage &bgr, bool flipH, bool flipV, const Rows &out, int first, int end)
{
    const int width = out.width;
    const int step = flipH ? -1 : 1;
    for (int y = first; y < end; ++y) {
        const uchar *s = bgr.constScanLine(flipV ? out.height - 1 - y : y) + 3 * (flipH ? width - 1 : 0);
        quint32 *d = out.line(y);
        for (int x = 0; x < width; ++x, s += 3 * step)
            d[x] = 0xff000000u | (uint(s[2]) << 16) | (uint(s[1]) << 8) | s[0];
    }
}

// setAlphaChannel's own drawing of the stretched mask over the whole
// picture, one small band of rows at a time: the clip leaves each pixel's
// sample as it is. Each band of the caller paints through an image of its
// own over the same pixels, so each has a painter of its own.
class MaskPainter
{
public:
    MaskPainter(const QImage &alpha, const Rows &out)
        : m_picture(out.bits, out.width, out.height, out.stride, QImage::Format_ARGB32_Premultiplied)
        , m_alpha(alpha)
        , m_painter(&m_picture)
    {
        if (alpha.size() != m_picture.size())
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
    // setAlphaChannel leaves a mask it cannot read unapplied.
    const QImage alpha = mask.isNull() ? QImage() : alphaSource(mask);
    const bool masked = !alpha.isNull() && !isOpaque(alpha);
    // The mask lies over the picture as it is: the pixels turn after it.
    const bool turnAfter = masked && (flipH || flipV);
    // bits() detaches; once, here, never from the bands.
    const Rows rows { out.bits(), out.bytesPerLine(), out.width(), out.height() };
    const int step = std::min(bandRows(rows.width), paintedRows);
    std::atomic<bool> translucent { false };
    forRowBands(rows.height, rows.width, [&](int first, int end) {
        std::optional<MaskPainter> painter;
        if (masked)
            painter.emplace(alpha, rows);
        for (int y = first; y < end; y += step) {
            const int count = std::min(step, end - y);
            writeRows(bgr, flipH && !turnAfter, flipV && !turnAfter, rows, y, y + count);
            if (!painter)
                continue;
            painter->paint(y, count);
            if (!translucent.load(std::memory_order_relaxed) && anyTranslucent(rows, y, y + count))
                translucent = true;
        }
    });
    if (turnAfter)
        mirrorInPlace(rows, flipH, flipV);
    return translucent;
}

QPixmap pixmapOf(QImage &&composed, bool translucent)
{
    // An opaque picture in a format with alpha becomes RGB32 in the pixmap.
    if (!translucent && composed.format() == QImage::Format_ARGB32_Premultiplied)
        composed.reinterpretAsFormat(QImage::Format_RGB32);
    return QPixmap::fromImage(std::move(composed), Qt::NoOpaqueDetection);
}

} // namespace PictureCompose
