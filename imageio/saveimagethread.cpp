/*
 * Encodes an image into a file on a worker thread: run passes the stored image and path to
 * writeImage and emits its result.
 */
#include "saveimagethread.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

SaveImageThread::SaveImageThread(const QImage &image, const QString &imageFile)
    : QThread(nullptr)
    , m_imageFile(imageFile)
    , m_image(image)
{
}

SaveImageThread::~SaveImageThread() = default;

namespace {

bool writeImage(const QImage &image, const QString &imageFile)
{
    // Decided before the target is touched, so an unknown suffix leaves no
    // trace on disk.
    const QByteArray format = QFileInfo(imageFile).suffix().toLower().toLatin1();
    // The suffix was lower-cased to match Qt's lower-case format names, so "a.PNG" is looked up as
    // "png".
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format) || image.isNull())
        return false;
    QSaveFile file(imageFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    // Some write errors, such as a full disk, may surface only here.
    return file.commit();
}

} // namespace

void SaveImageThread::run()
{
    emit saved(m_imageFile, writeImage(m_image, m_imageFile));
}
