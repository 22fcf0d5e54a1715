#include "pendingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

// The mark of this program's temporary files, which are named
// "<target>.zenvoro-<six letters or digits>.part"; the cleanup takes nothing
// named otherwise.
constexpr QLatin1String partTag("zenvoro");

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return suffix;
}

// Whether the descriptor and the path name the same file: one removed or
// replaced since it was opened does not.
bool namesSameFile(int descriptor, const QByteArray &path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

} // namespace

PendingFile::PendingFile(const QString &target)
    : m_target(target)
{
    const QFileInfo info(target);
    if (info.isSymLink())
        m_target = info.symLinkTarget();
}

PendingFile::~PendingFile()
{
    // Removed before the lock goes, so no other writer takes it for left behind.
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
    release();
}

void PendingFile::release()
{
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

void PendingFile::removeLeftTemporaries() const
{
    const QFileInfo target(m_target);
    const QDir folder = target.absoluteDir();
    // Exactly the names create() makes for this target.
    const QRegularExpression ours(QLatin1Char('^')
        + QRegularExpression::escape(target.fileName() + QLatin1Char('.') + partTag + QLatin1Char('-'))
        + QStringLiteral("[A-Za-z0-9]{6}\\.part$"));
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!ours.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat info = {};
        // Its writer holds the lock while it lives: a lock had at once means
        // the writer is gone. A file whose lock cannot be had for any other
        // reason is kept, and so is one of another user (a superuser's
        // program sees everyone's files).
        if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
            && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && namesSameFile(descriptor, path))
            ::unlink(path.constData());
        ::close(descriptor);
    }
}

bool PendingFile::create()
{
    if (!m_temporary.isEmpty())
        return true;
    removeLeftTemporaries();
    // A name taken by another file is tried again; any other failure means the
    // folder cannot take the file.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name
            = m_target + QLatin1Char('.') + partTag + QLatin1Char('-') + randomSuffix() + QStringLiteral(".part");
        const QByteArray path = QFile::encodeName(name);
        const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // Another writer of the target may take the new file for left behind
        // between its creation and the lock: it holds the lock then, or has
        // removed the file already, and another name is tried. Where files
        // cannot be locked at all, none is ever taken for left behind.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                if (namesSameFile(descriptor, path))
                    ::unlink(path.constData());
                ::close(descriptor);
                continue;
            }
        } else if (!namesSameFile(descriptor, path)) {
            ::close(descriptor);
            continue;
        }
        m_lock = descriptor;
        m_temporary = name;
        if (QFileInfo::exists(m_target))
            QFile::setPermissions(m_temporary, QFile::permissions(m_target));
        return true;
    }
    return false;
}

bool PendingFile::commit()
{
    if (m_temporary.isEmpty())
        return false;
    std::error_code error;
    std::filesystem::rename(nativePath(m_temporary), nativePath(m_target), error);
    if (error)
        return false;
    m_temporary.clear();
    release();
    return true;
}
