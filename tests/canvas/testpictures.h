#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSize>

// Small pictures for the picture tests, and the comparison they share.
namespace TestPictures {

// A picture without symmetry (every pixel differs from its mirror images) in
// colours the adjustments visibly change.
inline QImage asymmetric(int width = 13, int height = 9)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 + 15 * x, 30 + 20 * y, (x * 31 + y * 17) % 200 + 20));
    return image;
}

// Red on the left half, blue on the right, so a fitted, scaled or mirrored
// copy shows which way it went.
inline QImage halves(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    return image;
}

// The same with a soft alpha ramp from left (transparent) to right (opaque).
inline QImage softAlpha(int width = 13, int height = 9)
{
    QImage image = asymmetric(width, height).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb p = image.pixel(x, y);
            image.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), x * 255 / (width - 1)));
        }
    return image;
}

// A mask in the pictures' form: white (opaque) where keep is true.
template <typename Keep> QImage mask(int width, int height, Keep keep)
{
    QImage image(width, height, QImage::Format_MonoLSB);
    image.setColor(0, qRgb(0, 0, 0));
    image.setColor(1, qRgb(255, 255, 255));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, keep(x, y) ? 1 : 0);
    return image;
}

// A mask of soft grey levels in a pattern of its own size.
inline QImage greyMask(const QSize &size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            mask.scanLine(y)[x] = uchar((x * 37 + y * 11) % 256);
    return mask;
}

struct NamedMask
{
    QByteArray name;
    QImage mask;
};

// Masks for a picture of `size`, of the kinds the canvas meets: the size of
// the picture, smaller and larger, in sizes that divide none of its sides.
inline QList<NamedMask> masksFor(const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    return {
        { "soft mask", greyMask(size) },
        { "stretched soft mask", greyMask(size / 2 + QSize(3, 1)) },
        { "shrunk soft mask", greyMask(size * 2 + QSize(1, 3)) },
        { "stretched 1-bit mask", mask(5, 4, [](int x, int y) { return (x + y) % 2; }) },
        // A template's size and kind: a round shape, 1-bit.
        { "300 x 300 disc",
            mask(300, 300, [](int x, int y) { return (x - 150) * (x - 150) + (y - 140) * (y - 140) < 120 * 120; }) },
        // "Restore to original" for a master without alpha.
        { "white 300 x 300", mask(300, 300, [](int, int) { return true; }) },
        // Clear only in its last row: a picture found opaque until its end.
        { "clear in the last row", mask(w / 3 + 1, h / 2 + 1, [h](int, int y) { return y < h / 2; }) },
    };
}

// Pixels as unpremultiplied ARGB, fully transparent ones as 0, so two
// pictures compare equal exactly when they look the same.
inline QImage visible(const QImage &image)
{
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) == 0)
                line[x] = 0;
    }
    return argb;
}

} // namespace TestPictures
