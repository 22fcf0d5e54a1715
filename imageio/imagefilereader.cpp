#include "imagefilereader.h"

#include "imagesuffixes.h"
#include "jpegcompleteness.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Formats whose decoders allocate the picture their header declares: Qt's
// own, the HEIF decoder (the primary image's size) and the RAW decoder (the
// camera's output size).
bool formatDeclaresItsPicture(const QByteArray &format)
{
    for (const char *known : { "png", "jpeg", "gif", "bmp", "webp", "tiff" })
        if (format == known)
            return true;
    return heifImageSuffixes().contains(format) || rawImageSuffixes().contains(format);
}

// Whether a block of bytes could be had now. The block is given back at once,
// untouched: a large one is only address space until its pages are written.
bool canAllocate(qint64 bytes)
{
    if (bytes <= 0)
        return true;
    if (quint64(bytes) > std::numeric_limits<std::size_t>::max())
        return false;
    void *block = std::malloc(std::size_t(bytes));
    std::free(block);
    return block != nullptr;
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
    m_outOfMemory = false;
    if (m_reader.format() == "jpeg" && !jpegIsComplete(&m_file))
        return {};
    // Told before the read, which leaves the header behind. A scaled read
    // allocates the scaled picture.
    const QSize size = m_reader.scaledSize().isValid() ? m_reader.scaledSize() : m_reader.size();
    const bool declared = size.isValid() && declaresItsPicture();
    const QImage::Format format = m_reader.imageFormat();
    const qint64 bytes = declared ? decodeBytes() : -1;
    QImage image = m_reader.read();
    if (image.isNull() && declared) {
        // The same count as the reader's own check against its limit.
        const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
        const qint64 rowBytes = (qint64(size.width()) * bits + 31) / 32 * 4;
        const qint64 limitMB = QImageReader::allocationLimit();
        m_outOfMemory = (limitMB > 0 && rowBytes * size.height() > limitMB << 20) || !canAllocate(bytes);
    }
    return image;
}

qint64 ImageFileReader::decodeBytes()
{
    if (!m_reader.device() || !m_reader.canRead())
        return -1;
    const QSize size = m_reader.size();
    if (!size.isValid() || !declaresItsPicture()) {
        const qint64 limitMB = QImageReader::allocationLimit();
        return limitMB > 0 ? limitMB << 20 : std::numeric_limits<qint64>::max();
    }
    const QImage::Format format = m_reader.imageFormat();
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return qint64(size.width()) * size.height() * (std::max(bits, 32) / 8);
}

bool ImageFileReader::declaresItsPicture()
{
    return m_reader.device() && m_reader.canRead() && formatDeclaresItsPicture(m_reader.format());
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
