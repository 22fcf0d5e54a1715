#include "imagefilereader.h"

#include "imagesuffixes.h"
#include "jpegcompleteness.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

// Formats whose decoders allocate the picture their header declares: Qt's
// own, the HEIF decoder (the primary image's size) and the RAW decoder (the
// camera's output size).
bool declaresItsPicture(const QByteArray &format)
{
    for (const char *known : { "png", "jpeg", "gif", "bmp", "webp", "tiff" })
        if (format == known)
            return true;
    return heifImageSuffixes().contains(format) || rawImageSuffixes().contains(format);
}

} // namespace

void installImageReaderAllocationLimit()
{
    QImageReader::setAllocationLimit(ImageReaderAllocationLimitMB);
}

ImageFileReader::ImageFileReader(const QString &path)
    : m_file(path)
{
    m_reader.setAutoTransform(true);
    if (!m_file.openForReading())
        return;
    if (hasRawImageSuffix(path)) {
        // Naming the format skips Qt's detection, which would hand a file the
        // RAW decoder refuses to the TIFF reader, since most camera files are
        // TIFF containers.
        m_reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
        m_reader.setAutoDetectImageFormat(false);
    }
    m_reader.setDevice(&m_file);
}

QImage ImageFileReader::read()
{
    if (!m_reader.device())
        return {};
    if (m_reader.format() == "jpeg" && !jpegIsComplete(&m_file))
        return {};
    return m_reader.read();
}

qint64 ImageFileReader::decodeBytes()
{
    if (!m_reader.device() || !m_reader.canRead())
        return -1;
    const QSize size = m_reader.size();
    if (!size.isValid() || !declaresItsPicture(m_reader.format())) {
        const qint64 limitMB = QImageReader::allocationLimit();
        return limitMB > 0 ? limitMB << 20 : std::numeric_limits<qint64>::max();
    }
    const QImage::Format format = m_reader.imageFormat();
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return qint64(size.width()) * size.height() * (std::max(bits, 32) / 8);
}

QImage readImageFile(const QString &path)
{
    ImageFileReader file(path);
    return file.read();
}

QImage readImageThumbnail(const QString &path, const QSize &box)
{
    ImageFileReader file(path);
    QImageReader &reader = file.reader();
    // The stored size, before any orientation is applied: the reader scales
    // first and turns afterwards, so the result still fits inside box.
    reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
    return file.read();
}
