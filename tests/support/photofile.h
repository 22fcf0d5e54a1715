#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace zt::test {

// A photo file of width x height with a diagonal ramp.
inline QString writePhoto(const QTemporaryDir &dir, const QString &name, int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            photo.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x + y) & 255));
    const QString path = dir.filePath(name);
    photo.save(path);
    return path;
}

} // namespace zt::test
