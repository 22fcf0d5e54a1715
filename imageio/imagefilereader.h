#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// How every picture of the application is read: Qt detects the format from the
// file, an orientation stored in the file (EXIF) is applied, and a JPEG whose
// data stops before its end marker counts as unreadable rather than coming
// back half grey.

// The largest image, in megabytes of decoded pixels, that any reader of the
// process will allocate: large enough for any real photo or stitched panorama,
// small enough that one crafted file cannot exhaust memory.
inline constexpr int ImageReaderAllocationLimitMB = 2048;

// Sets that bound process-wide. Called once at start-up, before any reader
// runs (readers on worker threads must not race on the setting).
void installImageReaderAllocationLimit();

// The whole image, upright; null when the file is missing, unreadable, of an
// unknown format, truncated or beyond the allocation limit.
QImage readImageFile(const QString &path);

// The image decoded to fit inside box keeping its aspect ratio (decoders that
// can, such as JPEG's, decode at the reduced size), upright; null on failure.
// A file whose size cannot be told in advance is read at exactly box.
QImage readImageThumbnail(const QString &path, const QSize &box);

// Whether a JPEG stream on device reaches its end-of-image marker after the
// first scan. Streams that are not JPEG, or not files, answer true.
bool jpegIsComplete(QIODevice *device);
