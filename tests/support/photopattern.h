#pragma once

#include <QImage>

// A photo-like picture of camera size for benchmarks and tests: smooth
// gradients with fine texture, so a JPEG of it has a camera photo's size on
// disk and scaling it does real work. Null when memory cannot hold it.
inline QImage makePhoto(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = ((x * 13 + y * 7 + seed * 31) ^ (x * y)) & 15;
            row[x] = qRgb((x / 24 + seed * 11 + grain) & 255, (y / 16 + grain) & 255, ((x + y) / 40 + seed * 5) & 255);
        }
    }
    return image;
}
