#include "imagespill.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <memory>

Q_LOGGING_CATEGORY(lcImageSpill, "zt.canvas.imagespill")

namespace {

// Keeps the file open (closing a file unmaps it) for as long as an image
// points into its mapping.
struct Mapping
{
    QSharedPointer<QTemporaryFile> file;
    uchar *data = nullptr;
};

void releaseMapping(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    mapping->file->unmap(mapping->data);
    delete mapping;
}

} // namespace

std::unique_ptr<ImageSpill> ImageSpill::write(const QImage &image)
{
    if (image.isNull() || image.colorCount() > 0)
        return nullptr;
    auto file = QSharedPointer<QTemporaryFile>::create(QDir::tempPath() + QStringLiteral("/zt-picture-XXXXXX.spill"));
    if (!file->open()) {
        qCWarning(lcImageSpill) << "cannot create a temporary file:" << file->errorString();
        return nullptr;
    }
    const qint64 bytes = image.sizeInBytes();
    if (file->write(reinterpret_cast<const char *>(image.constBits()), bytes) != bytes || !file->flush()) {
        qCWarning(lcImageSpill) << "cannot write" << bytes << "bytes to" << file->fileName() << file->errorString();
        return nullptr;
    }
    std::unique_ptr<ImageSpill> spill(new ImageSpill);
    spill->m_file = file;
    spill->m_size = image.size();
    spill->m_format = image.format();
    spill->m_bytesPerLine = image.bytesPerLine();
    return spill;
}

ImageSpill::~ImageSpill() = default;

QImage ImageSpill::read() const
{
    const qint64 bytes = qint64(m_bytesPerLine) * m_size.height();
    QImage image;
    if (uchar *data = m_file->map(0, bytes)) {
        auto *mapping = new Mapping { m_file, data };
        image = QImage(static_cast<const uchar *>(data), m_size.width(), m_size.height(), m_bytesPerLine, m_format,
            releaseMapping, mapping);
        if (image.isNull())
            releaseMapping(mapping);
    } else {
        image = QImage(m_size, m_format);
        if (image.isNull() || image.bytesPerLine() != m_bytesPerLine || !m_file->seek(0)
            || m_file->read(reinterpret_cast<char *>(image.bits()), bytes) != bytes) {
            qCWarning(lcImageSpill) << "cannot read back" << m_file->fileName() << m_file->errorString();
            return QImage();
        }
    }
    return image;
}
