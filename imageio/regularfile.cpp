#include "regularfile.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

RegularFile::RegularFile(const QString &path)
    : QFile(path)
    , m_path(path)
{
}

QString RegularFile::fileName() const
{
    return m_path;
}

#ifdef Q_OS_UNIX

bool RegularFile::openForReading()
{
    if (isOpen() || m_path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(m_path);
    // The type is asked before opening, so no device driver is opened at all;
    // it is asked again of the open descriptor, so a file swapped for a FIFO in
    // between is still caught. O_NONBLOCK keeps that open of a FIFO from
    // waiting for a writer.
    struct stat status;
    if (::stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!QFile::open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

#else

bool RegularFile::openForReading()
{
    if (isOpen() || !QFileInfo(m_path).isFile())
        return false;
    return QFile::open(QIODevice::ReadOnly);
}

#endif
