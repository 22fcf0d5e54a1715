#pragma once

#include <QColor>
#include <QImage>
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
