#pragma once

#include <QByteArray>
#include <QColor>
#include <QColorSpace>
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

// The same, clear inside a disc on its upper left and opaque around it, so
// no flip leaves the shape as it is.
inline QImage hardAlpha(int width = 13, int height = 9)
{
    QImage image = asymmetric(width, height).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (9 * (x - width / 3) * (x - width / 3) + 9 * (y - height / 3) * (y - height / 3) < height * height)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

// The mask a picture with an alpha channel makes of it: white where opaque
// from 128, in the colour table createAlphaMask gives (white first), its
// row padding set by the inversion.
inline QImage ownMask(const QImage &image)
{
    QImage mask = image.createAlphaMask();
    mask.invertPixels();
    return mask;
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
    // The ways a mask can be read, each in the picture's own size: 1-bit
    // through its colour table and colour space, most significant bit first
    // or last; 8-bit indices through their colours' alpha; 32-bit colours
    // through their grey levels.
    QImage colouredBits
        = mask(w, h, [](int x, int y) { return (x / 3 + y / 2) % 3 == 0; }).convertToFormat(QImage::Format_Mono);
    colouredBits.setColorTable({ qRgb(200, 10, 50), qRgba(30, 240, 90, 128) });
    colouredBits.setColorSpace(QColorSpace::DisplayP3);
    QImage indexed(size, QImage::Format_Indexed8);
    indexed.setColorTable({ qRgba(10, 20, 30, 0), qRgba(90, 80, 70, 100), qRgb(255, 255, 255), qRgba(0, 0, 0, 250) });
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            indexed.scanLine(y)[x] = uchar((x + 2 * y) % 4);
    QImage colours = greyMask(size).convertToFormat(QImage::Format_RGB32);
    colours.setPixel(0, 0, qRgb(250, 0, 0));
    colours.setColorSpace(QColorSpace::AdobeRgb);
    return {
        { "1-bit mask", mask(w, h, [w, h](int x, int y) { return 9 * x * x + 16 * y * y < 9 * w * h; }) },
        { "opaque 1-bit mask", mask(w, h, [](int, int) { return true; }) },
        { "own soft alpha", ownMask(softAlpha(w, h)) },
        { "own hard alpha", ownMask(hardAlpha(w, h)) },
        { "coloured 1-bit mask", colouredBits },
        { "indexed mask", indexed },
        { "colour mask", colours },
        { "soft mask", greyMask(size) },
        { "stretched soft mask", greyMask(size / 2 + QSize(3, 1)) },
        { "shrunk soft mask", greyMask(size * 2 + QSize(1, 3)) },
        { "stretched 1-bit mask", mask(5, 4, [](int x, int y) { return (x + y) % 2; }) },
        { "shrunk 1-bit mask", mask(2 * w + 3, 2 * h + 1, [](int x, int y) { return (x / 7 + y / 5) % 2; }) },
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
