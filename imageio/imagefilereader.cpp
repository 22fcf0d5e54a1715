#include "imagefilereader.h"

#include "imagesuffixes.h"
#include "jpegcompleteness.h"

#include <QFileInfo>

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
