#include "picturecompose.h"

#include <QPainter>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>
#include <vector>

namespace PictureCompose {

namespace {

// Below this many pixels starting the bands costs more than it saves.
constexpr qint64 minimumParallelPixels = 1 << 17;

// Calls work(first, end) over [0, rows) in contiguous bands. Each output row
// is written by exactly one band.
template <typename Work> void forRowBands(int rows, qint64 pixelsPerRow, Work work)
{
    const int bands = qint64(rows) * pixelsPerRow < minimumParallelPixels
        ? 1
        : std::clamp(QThread::idealThreadCount(), 1, std::max(rows, 1));
    if (bands == 1) {
        work(0, rows);
        return;
    }
    std::vector<int> indices(static_cast<std::size_t>(bands));
    std::iota(indices.begin(), indices.end(), 0);
    QtConcurrent::blockingMap(
        indices, [&](int band) { work(int(qint64(rows) * band / bands), int(qint64(rows) * (band + 1) / bands)); });
}

// Qt's own conversions and painting split a large picture over a thread
// pool of their own, the one the window's painting uses too: a repaint
// would wait behind a whole picture's work. Bands this small Qt does on the
// calling thread.
constexpr qint64 bandPixels = 1 << 16;

int bandRows(int width)
{
    return int(std::max<qint64>(1, bandPixels / std::max(width, 1)));
}

// A band of rows of image as an image of its own, sharing the pixels.
QImage rowsOf(const QImage &image, int first, int count)
{
    return QImage(image.constScanLine(first), image.width(), count, image.bytesPerLine(), image.format());
}

// x * a / 255, rounded as the raster engine's DestinationIn rounds it.
inline uint multiplied(uint x, uint a)
{
    const uint t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}

} // namespace

QImage alphaFor(const QImage &mask, const QSize &size)
{
    if (mask.isNull() || size.isEmpty())
        return QImage();
    // The grey levels, read as alpha, as setAlphaChannel reads them.
    QImage source = mask.format() == QImage::Format_Alpha8 || (mask.depth() == 8 && mask.isGrayscale())
        ? mask
        : mask.convertToFormat(mask.depth() == 8 ? QImage::Format_Alpha8 : QImage::Format_Grayscale8);
    if (!source.reinterpretAsFormat(QImage::Format_Alpha8))
        return QImage();
    if (source.size() == size)
        return source;
    // setAlphaChannel draws the mask smoothly stretched over the picture with
    // DestinationIn; over an opaque white picture that leaves exactly the
    // sampled mask as alpha.
    QImage opaque(size, QImage::Format_ARGB32_Premultiplied);
    if (opaque.isNull())
        return QImage();
    uchar *bits = opaque.bits();
    const qsizetype stride = opaque.bytesPerLine();
    forRowBands(opaque.height(), opaque.width(),
        [=](int first, int end) { std::memset(bits + first * stride, 0xff, std::size_t(end - first) * stride); });
    {
        // One band at a time: clipping leaves every pixel's sample as it is.
        QPainter painter(&opaque);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        const int rows = bandRows(opaque.width());
        for (int y = 0; y < opaque.height(); y += rows) {
            painter.setClipRect(QRect(0, y, opaque.width(), std::min(rows, opaque.height() - y)));
            painter.drawImage(opaque.rect(), source);
        }
    }
    return converted(opaque, QImage::Format_Alpha8);
}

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

QImage::Format outputFormat(bool withAlpha)
{
    return withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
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

void compose(const QImage &bgr, const QImage &alpha, bool flipH, bool flipV, QImage &out)
{
    Q_ASSERT(bgr.format() == QImage::Format_BGR888 && out.size() == bgr.size());
    Q_ASSERT(alpha.isNull() || (alpha.format() == QImage::Format_Alpha8 && alpha.size() == bgr.size()));
    Q_ASSERT(out.format() == outputFormat(!alpha.isNull()));
    const int width = bgr.width();
    const int height = bgr.height();
    const uchar *source = bgr.constBits();
    const qsizetype sourceStride = bgr.bytesPerLine();
    const uchar *alphaBits = alpha.isNull() ? nullptr : alpha.constBits();
    const qsizetype alphaStride = alpha.bytesPerLine();
    uchar *target = out.bits();
    const qsizetype targetStride = out.bytesPerLine();

    // Output pixel (x, y) comes from (flipH ? w - 1 - x : x, flipV ? h - 1 - y : y);
    // the alpha is read at the source pixel, so it turns with the picture.
    forRowBands(height, width, [=](int first, int end) {
        const int step = flipH ? -1 : 1;
        for (int y = first; y < end; ++y) {
            const int sourceRow = flipV ? height - 1 - y : y;
            const int start = flipH ? width - 1 : 0;
            const uchar *s = source + sourceRow * sourceStride + 3 * start;
            auto *d = reinterpret_cast<QRgb *>(target + y * targetStride);
            if (!alphaBits) {
                for (int x = 0; x < width; ++x, s += 3 * step)
                    d[x] = 0xff000000u | (uint(s[2]) << 16) | (uint(s[1]) << 8) | s[0];
                continue;
            }
            const uchar *a = alphaBits + sourceRow * alphaStride + start;
            for (int x = 0; x < width; ++x, s += 3 * step, a += step) {
                const uint level = *a;
                d[x] = (level << 24) | (multiplied(s[2], level) << 16) | (multiplied(s[1], level) << 8)
                    | multiplied(s[0], level);
            }
        }
    });
}

} // namespace PictureCompose
