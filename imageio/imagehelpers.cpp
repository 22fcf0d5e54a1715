/*
 * Picks free file names, computes sizes that cover or fit a box, and turns an image's alpha into a
 * one-bit mask. The functions share no state. The two that scale through int pointers round each
 * side to the nearest pixel, while fitScaleInRect hands out unrounded sizes.
 */
#include "imagehelpers.h"

#include <QFileInfo>

#include <algorithm>

QString makeUniqueFileName(const QString &fileName, const QString &dir)
{
    // Only the last dot separates the suffix: "a.tar.gz" splits into "a.tar" and "gz", so its
    // first numbered name is "a.tar_1.gz".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
    const auto candidate = [&](int counter) {
        QString name = counter == 0 ? base : QStringLiteral("%1_%2").arg(base).arg(counter);
        if (dot >= 0)
            name += QLatin1Char('.') + suffix;
        return dir + QLatin1Char('/') + name;
    };
    int counter = 0;
    QString path = candidate(counter);
    while (QFileInfo::exists(path))
        path = candidate(++counter);
    return path;
}

double scaleSizeToCover(int *width, int *height, int boxWidth, int boxHeight, bool enlarge)
{
    if (*width == 0 || *height == 0)
        return 0;
    // The larger ratio makes both sides reach the box: 400 x 300 over 100 x 100 has ratios 0.25
    // and 0.333, and becomes 133 x 100.
    const double scale = std::max(double(boxWidth) / *width, double(boxHeight) / *height);
    if (scale >= 1 && !enlarge)
        return 1;
    *width = int(*width * scale + 0.5);
    *height = int(*height * scale + 0.5);
    return scale;
}

void scaleSizeToFit(int *width, int *height, int boxWidth, int boxHeight)
{
    if (*width == 0 || *height == 0)
        return;
    // The smaller ratio keeps both sides inside: 400 x 300 in 100 x 100 takes 0.25 and becomes 100
    // x 75.
    const double scale = std::min(double(boxWidth) / *width, double(boxHeight) / *height);
    *width = int(*width * scale + 0.5);
    *height = int(*height * scale + 0.5);
}

double fitScaleInRect(QSize size, const QRect &rect, double *outWidth, double *outHeight)
{
    if (size.width() > rect.width() || size.height() > rect.height()) {
        const double scale = std::min(double(rect.width()) / size.width(), double(rect.height()) / size.height());
        if (outWidth)
            *outWidth = size.width() * scale;
        if (outHeight)
            *outHeight = size.height() * scale;
        // The outputs use the full scale and only the result is reduced: 400 x 300 in 100 x 100
        // gives 100 and 75, but returns 0.249.
        return scale - 0.001;
    }
    if (outWidth)
        *outWidth = size.width();
    if (outHeight)
        *outHeight = size.height();
    return 1;
}

QImage alphaToMonoMask(const QImage &image)
{
    QImage mask(image.size(), QImage::Format_MonoLSB);
    if (mask.isNull())
        return mask;
    mask.setColorTable({ 0xFFFFFFFFu, 0xFF000000u });
    // A new QImage holds undefined bytes, and the loops below only set bits, so the mask has to
    // start at zero.
    mask.fill(0);
    const int width = image.width();
    const bool hasAlpha = image.depth() == 32;
    for (int y = 0; y < image.height(); ++y) {
        uchar *bits = mask.scanLine(y);
        if (!hasAlpha) {
            // The byte is x / 8 and the bit x % 8, lowest bit first as MonoLSB orders them: pixel
            // 10 is bit 2 of byte 1.
            for (int x = 0; x < width; ++x)
                bits[x >> 3] |= uchar(1u << (x & 7));
            continue;
        }
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(pixels[x]) != 0)
                bits[x >> 3] |= uchar(1u << (x & 7));
        }
    }
    return mask;
}
