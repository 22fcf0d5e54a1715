/*
 * Reads the listed image files one after another in a worker thread and signals each result with
 * its list index.
 */
#include "loadimagethread.h"

#include "imagefilereader.h"

LoadImageThread::LoadImageThread(const QStringList &imageFiles)
    : QThread(nullptr)
    , m_imageFiles(imageFiles)
{
}

LoadImageThread::~LoadImageThread() = default;

void LoadImageThread::run()
{
    for (int index = 0; index < m_imageFiles.size(); ++index) {
        const QString &path = m_imageFiles.at(index);
        // Emitted without checking the result, so a failed read still reports its index and path.
        emit loaded(index, path, readImageFile(path));
    }
}
