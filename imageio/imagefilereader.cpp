#include "imagefilereader.h"

#include "imagesuffixes.h"
#include "jpegbgrdecoder.h"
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

QImage ImageFileReader::readBgr888()
{
    if (!m_reader.device())
        return {};
    const QSize scaled = m_reader.scaledSize();
    const bool whole = (!scaled.isValid() || scaled == m_reader.size()) && m_reader.clipRect().isNull()
        && m_reader.scaledClipRect().isNull();
    if (whole && m_reader.format() == "jpeg" && m_reader.transformation() == QImageIOHandler::TransformationNone) {
        if (!jpegIsComplete(&m_file))
            return {};
        QImage picture = decodeJpegBgr888(&m_file);
        if (!picture.isNull())
            return picture;
    }
    QImage picture = read();
    if (!picture.isNull())
        picture.convertTo(QImage::Format_BGR888);
    return picture;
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
