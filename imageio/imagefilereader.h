#pragma once

#include "regularfile.h"

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

// The largest image, in megabytes of decoded pixels, that any reader of the
// process will allocate: large enough for any real photo or stitched panorama,
// small enough that one crafted file cannot exhaust memory.
inline constexpr int ImageReaderAllocationLimitMB = 2048;

// Sets that bound process-wide. Called once at start-up, before any reader
// runs (readers on worker threads must not race on the setting).
void installImageReaderAllocationLimit();

// How every picture file of the application is read:
// - only a regular file is opened, so a FIFO, socket or device named like a
//   photo fails at once instead of blocking the reading thread;
// - Qt detects the format from the file, except that a file named like a
//   camera RAW is decoded by the RAW decoder or not at all (a damaged camera
//   file must not come back as the small preview a TIFF reader finds in it);
// - an orientation stored in the file (EXIF) is applied;
// - a JPEG whose scan data was cut off counts as unreadable rather than
//   coming back half grey.
class ImageFileReader
{
public:
    explicit ImageFileReader(const QString &path);
    ImageFileReader(const ImageFileReader &) = delete;
    ImageFileReader &operator=(const ImageFileReader &) = delete;

    // The reader, for questions before the read (size, orientation) and
    // options such as the scaled size. Without a device when the file could
    // not be opened.
    QImageReader &reader() { return m_reader; }

    // The picture, upright; null when the file is missing, not a regular
    // file, unreadable, of an unknown format, cut short or beyond the
    // allocation limit.
    QImage read();
    // Whether the last read() failed for memory: the picture its header
    // declares is beyond the allocation limit, or memory for it cannot be
    // had now. A file that cannot be decoded for any other reason (missing,
    // cut short, damaged) is not reported so.
    bool ranOutOfMemory() const { return m_outOfMemory; }

    // What read() allocates for the picture, in bytes, known before it runs:
    // the size the header declares, at four bytes a pixel or more, for a
    // format whose decoder makes exactly the picture its header declares;
    // for any other format (an icon file's header may name a small picture
    // and hold a large one), or a header that tells no size, the most the
    // reader's allocation limit lets a decode take. -1 when no reader takes
    // the file.
    qint64 decodeBytes();
    // Whether the file's format is decoded to exactly the picture its header
    // declares (so the size the reader tells beforehand is the size read()
    // gives); false for one that may hold a larger picture than it names,
    // and when no reader takes the file.
    bool declaresItsPicture();

private:
    RegularFile m_file; // outlives the reader, which reads from it
    QImageReader m_reader;
    bool m_outOfMemory = false;
};

// The whole image of the file at path, as ImageFileReader reads it.
QImage readImageFile(const QString &path);

// The image decoded to fit inside box keeping its aspect ratio (decoders that
// can, such as JPEG's, decode at the reduced size), upright; null on failure.
// A file whose size cannot be told in advance is read at exactly box.
QImage readImageThumbnail(const QString &path, const QSize &box);
