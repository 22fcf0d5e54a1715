#pragma once

#include "syntheticscene.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// Photos of the synthetic scenes as files, for the tests that stitch through
// the application's own reading of photos.

// A picture of width x height from a pixel source, source row y as row y.
inline QImage pictureOf(const PixelSource &pixels, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            std::uint8_t bgr[3];
            pixels(x, y, bgr);
            row[x] = qRgb(bgr[2], bgr[1], bgr[0]);
        }
    }
    return image;
}

// The photos written as PNG files "p0.png" ...
inline QStringList writePhotos(const QTemporaryDir &dir, const QList<PixelSource> &photos, int width, int height)
{
    QStringList paths;
    for (int k = 0; k < photos.size(); ++k) {
        paths << dir.filePath(QStringLiteral("p%1.png").arg(k));
        pictureOf(photos[k], width, height).save(paths.last());
    }
    return paths;
}
