#pragma once

#include <QSharedMemory>
#include <QString>

// A small block of memory shared by the processes of one user: a file in a
// folder only that user can enter, mapped into every process that opens it and
// locked across processes with flock(). Unlike a block named in a place every
// account shares, no other account can create it first, change it or hold its
// lock. The file outlives its processes, as everything in the user's runtime
// folder does until the session ends.
class PrivateSharedMemory
{
public:
    // path: the block's file, inside a folder only this user can enter; an
    // empty path (no such folder) makes every operation fail.
    explicit PrivateSharedMemory(const QString &path);
    ~PrivateSharedMemory();
    PrivateSharedMemory(const PrivateSharedMemory &) = delete;
    PrivateSharedMemory &operator=(const PrivateSharedMemory &) = delete;

    // Makes and maps a new zero-filled block of size bytes; fails with
    // AlreadyExists when this user's block is there. Anything else at the path
    // (another account's file, a link) is not a block: it is removed and the
    // block made in its place.
    bool create(qsizetype size);
    // Maps the existing block, zero-extended to size bytes when it is shorter
    // (as a process that died while creating it leaves it).
    bool attach(qsizetype size);
    bool isAttached() const { return m_data != nullptr; }

    // Waits for the lock every process of the block shares; a process that
    // dies holding it gives it up.
    bool lock();
    bool unlock();

    void *data() { return m_data; }
    const void *constData() const { return m_data; }
    qsizetype size() const { return m_size; }

    // The error of the last failed operation, in the terms of QSharedMemory.
    QSharedMemory::SharedMemoryError error() const { return m_error; }
    QString errorString() const { return m_errorString; }

private:
    bool openNew();
    bool map(qsizetype size, const char *function);
    void close();
    void setError(QSharedMemory::SharedMemoryError error, const char *function, const QString &reason);
    void setSystemError(const char *function, int errorNumber);

    QString m_path;
    int m_fd = -1;
    void *m_data = nullptr;
    qsizetype m_size = 0;
    bool m_locked = false;
    QSharedMemory::SharedMemoryError m_error = QSharedMemory::NoError;
    QString m_errorString;
};
