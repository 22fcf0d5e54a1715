#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QString>
#include <QTemporaryDir>
#include <QTransform>
#include <QtEndian>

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

// A picture with the look of a photo: a sky-to-ground gradient with soft
// round shapes whose places and colours follow the seed, so that no two
// seeds give the same picture and no half of it mirrors the other.
inline QImage photoPicture(int width, int height, quint32 seed = 1)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, QColor::fromHsv(int(seed * 47 % 360), 90, 235));
    ground.setColorAt(1, QColor::fromHsv(int(seed * 91 % 360), 160, 70));
    painter.fillRect(picture.rect(), ground);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    quint32 state = seed * 2654435761u + 1;
    const auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(range));
    };
    for (int i = 0; i < 12; ++i) {
        const QPointF centre(next(width), next(height));
        const qreal radius = 0.05 * qMin(width, height) + next(qMax(1, qMin(width, height) / 4));
        QRadialGradient shape(centre, radius);
        shape.setColorAt(0, QColor::fromHsv(next(360), 200, 255));
        shape.setColorAt(1, QColor::fromHsv(next(360), 120, 40 + next(120), 0));
        painter.setBrush(shape);
        painter.drawEllipse(centre, radius, radius);
    }
    return picture;
}

inline QByteArray jpegBytes(const QImage &picture, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", quality);
    return bytes;
}

// The pixels a camera stores for an upright picture when it records the
// EXIF orientation (1 to 8): turning the stored pixels as the tag says gives
// the upright picture back.
inline QImage storedForOrientation(const QImage &upright, int orientation)
{
    const auto turned
        = [](const QImage &image, int degrees) { return image.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
    case 2:
        return upright.mirrored(true, false);
    case 3:
        return turned(upright, 180);
    case 4:
        return upright.mirrored(false, true);
    case 5: // shown transposed
        return turned(upright, 90).mirrored(true, false);
    case 6: // shown a quarter turn clockwise
        return turned(upright, 270);
    case 7: // shown transposed across the other diagonal
        return turned(upright, 270).mirrored(true, false);
    case 8: // shown a quarter turn anticlockwise
        return turned(upright, 90);
    default:
        return upright;
    }
}

// A JPEG of the upright picture as a camera writes it with the given EXIF
// orientation: the stored pixels turned, and an EXIF block holding the
// orientation tag after the JFIF block (or the start-of-image marker).
inline QByteArray orientedJpeg(const QImage &upright, int orientation)
{
    const QByteArray jpeg = jpegBytes(storedForOrientation(upright, orientation));
    // A big-endian TIFF header and one directory of one entry: tag 0x0112
    // (orientation), type SHORT, count 1, the value in the entry itself.
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);
    tiff += QByteArray("\0\x01", 2);
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);
    tiff += char(0);
    tiff += char(orientation);
    tiff += QByteArray(2, '\0');
    tiff += QByteArray(4, '\0'); // no next directory
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    QByteArray length(2, '\0');
    qToBigEndian(quint16(body.size() + 2), length.data());
    segment += length + body;
    qsizetype at = 2;
    if (jpeg.mid(2, 2) == QByteArray("\xff\xe0", 2))
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + 4);
    return jpeg.left(at) + segment + jpeg.mid(at);
}

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A JPEG photo of width x height (photoPicture of the seed).
inline QString writeJpeg(const QTemporaryDir &dir, const QString &name, int width, int height, quint32 seed = 1)
{
    return writeFile(dir, name, jpegBytes(photoPicture(width, height, seed)));
}

// A JPEG whose second half is missing, as an interrupted copy leaves it.
inline QString writeTruncatedJpeg(const QTemporaryDir &dir, const QString &name, int width = 320, int height = 240)
{
    const QByteArray whole = jpegBytes(photoPicture(width, height, 7));
    return writeFile(dir, name, whole.left(whole.size() / 2));
}

// The "effects" element of a camera photo's picture as the canvas writes it
// after the fine-tune panel: saturation, contrast, brightness, sharpness,
// temperature and tint on.
inline QByteArray cameraEffectsXml()
{
    return "<effects>"
           "<effect type=\"15\" param=\"20\" enable=\"1\"/>"
           "<effect type=\"16\" param=\"10\" enable=\"1\"/>"
           "<effect type=\"17\" param=\"-5\" enable=\"1\"/>"
           "<effect type=\"18\" param=\"30\" enable=\"1\"/>"
           "<effect type=\"19\" param=\"5600\" enable=\"1\"/>"
           "<effect type=\"20\" param=\"12\" enable=\"1\"/>"
           "</effects>";
}

} // namespace zt::test
