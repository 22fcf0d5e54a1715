/*
 * Shares memory by mapping one file into several processes: create() makes the file, attach()
 * opens one that exists, and both finish in map(). An object counts as attached only once map()
 * has succeeded, and a failure after the file is open goes through close(), so the object can be
 * tried again. The descriptor stays open beside the mapping because lock() and unlock() work on
 * it. Callers read error() to tell a block that already exists from a real failure.
 */
#include "privatesharedmemory.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only a plain file of this user's own is a block; whatever else sits at the
// path was not made by an instance of this user.
bool isOwnBlockFile(const struct stat &info)
{
    // lstat() describes a link itself, so a link fails S_ISREG here even when it points at a
    // proper block.
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace

PrivateSharedMemory::PrivateSharedMemory(const QString &path)
    : m_path(path)
{
}

PrivateSharedMemory::~PrivateSharedMemory()
{
    if (m_locked)
        unlock();
    close();
}

bool PrivateSharedMemory::create(qsizetype size)
{
    if (isAttached()) {
        setError(QSharedMemory::AlreadyExists, "create", QStringLiteral("already attached"));
        return false;
    }
    if (!openNew())
        return false;
    // A new file is empty, and touching mapped memory past its last page would raise SIGBUS, so
    // the file gets its length before map(). If this fails the short file stays behind, and a
    // later attach() extends it.
    if (::ftruncate(m_fd, off_t(size)) != 0) {
        // errno is read before close(), whose own calls may overwrite it.
        setSystemError("create", errno);
        close();
        return false;
    }
    return map(size, "create");
}

bool PrivateSharedMemory::openNew()
{
    if (m_path.isEmpty()) {
        setError(QSharedMemory::KeyError, "create", QStringLiteral("no private folder for the block"));
        return false;
    }
    const QByteArray path = QFile::encodeName(m_path);
    // Two rounds: the second follows the removal of a file that was not a block.
    for (int round = 0; round < 2; ++round) {
        // O_EXCL lets just one of several racing processes make the file. O_CLOEXEC matters for
        // the lock too: a started program that inherited the descriptor would keep the lock alive.
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            return true;
        if (errno != EEXIST) {
            setSystemError("create", errno);
            return false;
        }
        struct stat info
        {
        };
        // A file that vanished since open() fails lstat() and lands at unlink(), where ENOENT is
        // accepted, so the second round simply tries again.
        if (::lstat(path.constData(), &info) == 0 && isOwnBlockFile(info))
            break;
        if (::unlink(path.constData()) != 0 && errno != ENOENT) {
            setSystemError("create", errno);
            return false;
        }
    }
    setError(QSharedMemory::AlreadyExists, "create", QStringLiteral("already exists"));
    return false;
}

bool PrivateSharedMemory::attach(qsizetype size)
{
    if (isAttached()) {
        setError(QSharedMemory::AlreadyExists, "attach", QStringLiteral("already attached"));
        return false;
    }
    if (m_path.isEmpty()) {
        setError(QSharedMemory::KeyError, "attach", QStringLiteral("no private folder for the block"));
        return false;
    }
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0) {
        setSystemError("attach", errno);
        return false;
    }
    struct stat info
    {
    };
    // fstat() judges the file that was really opened, whatever the path names by now.
    if (::fstat(m_fd, &info) != 0 || !isOwnBlockFile(info)) {
        setError(QSharedMemory::PermissionDenied, "attach", QStringLiteral("not this user's block"));
        close();
        return false;
    }
    if (info.st_size < size && ::ftruncate(m_fd, off_t(size)) != 0) {
        setSystemError("attach", errno);
        close();
        return false;
    }
    return map(size, "attach");
}

bool PrivateSharedMemory::map(qsizetype size, const char *function)
{
    void *data = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    if (data == MAP_FAILED) {
        setSystemError(function, errno);
        close();
        return false;
    }
    m_data = data;
    m_size = size;
    m_error = QSharedMemory::NoError;
    m_errorString.clear();
    return true;
}

void PrivateSharedMemory::close()
{
    if (m_data)
        ::munmap(m_data, size_t(m_size));
    m_data = nullptr;
    m_size = 0;
    // Closing the descriptor also gives up the flock() lock, so m_locked only has to be reset.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_locked = false;
}

bool PrivateSharedMemory::lock()
{
    if (!isAttached()) {
        setError(QSharedMemory::LockError, "lock", QStringLiteral("not attached"));
        return false;
    }
    int result;
    // A signal can interrupt the wait, which then starts over. flock() does not count: locking
    // again while holding the lock returns at once, and one unlock() releases it.
    do {
        result = ::flock(m_fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        setError(QSharedMemory::LockError, "lock", QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_locked = true;
    return true;
}

bool PrivateSharedMemory::unlock()
{
    if (!m_locked) {
        setError(QSharedMemory::LockError, "unlock", QStringLiteral("not locked"));
        return false;
    }
    m_locked = false;
    if (::flock(m_fd, LOCK_UN) != 0) {
        setError(QSharedMemory::LockError, "unlock", QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

void PrivateSharedMemory::setError(QSharedMemory::SharedMemoryError error, const char *function, const QString &reason)
{
    m_error = error;
    m_errorString = QStringLiteral("PrivateSharedMemory::%1: %2").arg(QLatin1String(function), reason);
}

void PrivateSharedMemory::setSystemError(const char *function, int errorNumber)
{
    QSharedMemory::SharedMemoryError error = QSharedMemory::UnknownError;
    switch (errorNumber) {
    case EACCES:
    case EPERM:
    // What open() reports when O_NOFOLLOW meets a link.
    case ELOOP:
        error = QSharedMemory::PermissionDenied;
        break;
    case ENOENT:
        error = QSharedMemory::NotFound;
        break;
    case ENOMEM:
    case ENOSPC:
    case EMFILE:
    case ENFILE:
        error = QSharedMemory::OutOfResources;
        break;
    default:
        break;
    }
    setError(error, function, QString::fromLocal8Bit(std::strerror(errorNumber)));
}
