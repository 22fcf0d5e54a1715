#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <libheif/heif.h>

namespace fixtures {

// A small DNG that LibRaw opens and develops: 16-bit RGGB sensor data whose top
// half (in sensor orientation) is bright and bottom half dark, optionally with
// an uncompressed 8-bit RGB preview and an EXIF orientation (1, 3, 6 or 8).
struct DngSpec
{
    int width = 128;
    int height = 96;
    int orientation = 1;
    QImage preview; // null: no preview
    int previewBits = 8; // 8 or 16 bits per sample
};
QByteArray makeDng(const DngSpec &spec);

// A picture whose left half is red and right half blue.
QImage splitPicture(int width, int height);

// HEVC-coded HEIF holding the given images as top-level images, with the image
// at index primary marked primary and every image stored with the orientation.
// A thumbnail picture, when given, is shrunk to fit thumbnailBox (its longer
// side) and stored, with the same orientation, as the primary image's thumbnail;
// it need not show the same picture, so tests can tell which one was decoded.
QByteArray makeHeif(const QList<QImage> &images, int primary = 0,
    heif_orientation orientation = heif_orientation_normal, const QImage &thumbnail = QImage(), int thumbnailBox = 0);

// Mean of one colour channel (0 red, 1 green, 2 blue) over a rectangle.
double channelMean(const QImage &image, const QRect &area, int channel);

} // namespace fixtures
