#pragma once

#include <QImage>
#include <QSharedPointer>

class QTemporaryFile;

// An image (of a format without a colour table) moved out of memory into a private temporary file, for pictures
// that must give their memory back yet come back bit for bit later. The image
// read back is mapped from the file, so its pages belong to the file: the
// system can drop them under pressure and read them again when touched.
class ImageSpill
{
public:
    // Writes the image's pixels into a new temporary file; null when the
    // image is null or the file cannot be written whole (a full disk).
    static std::unique_ptr<ImageSpill> write(const QImage &image);

    ImageSpill(const ImageSpill &) = delete;
    ImageSpill &operator=(const ImageSpill &) = delete;
    ~ImageSpill();

    // The image as written: read-only, mapped from the file (read into memory
    // where mapping fails); null when neither works. The file stays until the
    // spill and every image read from it are gone.
    QImage read() const;

private:
    ImageSpill() = default;

    QSharedPointer<QTemporaryFile> m_file;
    QSize m_size;
    QImage::Format m_format = QImage::Format_Invalid;
    qsizetype m_bytesPerLine = 0;
};
