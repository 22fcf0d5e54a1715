#include "imagefilereader.h"

#include <QFileDevice>
#include <QImageReader>

#include <cstring>

void installImageReaderAllocationLimit()
{
    QImageReader::setAllocationLimit(ImageReaderAllocationLimitMB);
}

namespace {

// Walks the marker segments up to the first start-of-scan, then looks for the
// end-of-image marker. Inside entropy-coded data every 0xFF byte is followed
// by 0x00 or a restart marker, so an 0xFF 0xD9 pair there can only be the real
// end; data appended after it (as some cameras do) does not matter.
bool streamIsComplete(const uchar *data, qint64 size)
{
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return true; // not a JPEG start: let the decoder give its own verdict
    qint64 pos = 2;
    while (pos + 4 <= size) {
        if (data[pos] != 0xFF)
            return true; // damaged header: the decoder reports it
        const uchar marker = data[pos + 1];
        if (marker == 0xFF) {
            ++pos; // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += 2;
            continue;
        }
        if (marker == 0xD9)
            return true;
        const qint64 length = (qint64(data[pos + 2]) << 8) | data[pos + 3];
        if (marker == 0xDA) {
            const uchar *p = data + pos + 2 + length;
            const uchar *end = data + size;
            while (p < end - 1) {
                p = static_cast<const uchar *>(std::memchr(p, 0xFF, size_t(end - 1 - p)));
                if (!p)
                    return false;
                if (p[1] == 0xD9)
                    return true;
                ++p;
            }
            return false;
        }
        pos += 2 + length;
    }
    return false; // the headers end before any scan
}

// A reader set up the application's way, or null when the file cannot be
// decoded completely.
bool prepare(QImageReader &reader)
{
    reader.setAutoTransform(true);
    if (reader.format() == "jpeg" && !jpegIsComplete(reader.device()))
        return false;
    return true;
}

} // namespace

bool jpegIsComplete(QIODevice *device)
{
    auto *file = qobject_cast<QFileDevice *>(device);
    if (!file || !file->isOpen())
        return true;
    const qint64 size = file->size();
    if (size <= 0)
        return true;
    uchar *data = file->map(0, size);
    if (!data)
        return true;
    const bool complete = streamIsComplete(data, size);
    file->unmap(data);
    return complete;
}

QImage readImageFile(const QString &path)
{
    QImageReader reader(path);
    if (!prepare(reader))
        return QImage();
    return reader.read();
}

QImage readImageThumbnail(const QString &path, const QSize &box)
{
    QImageReader reader(path);
    if (!prepare(reader))
        return QImage();
    // The stored size, before any orientation is applied: the reader scales
    // first and turns afterwards, so the result still fits inside box.
    reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
    return reader.read();
}
