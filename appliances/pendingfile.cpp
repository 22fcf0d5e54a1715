#include "pendingfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return suffix;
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
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

bool PendingFile::create()
{
    if (!m_temporary.isEmpty())
        return true;
    // A name taken by another file is tried again; any other failure means the
    // folder cannot take the file.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = m_target + QLatin1Char('.') + randomSuffix() + QStringLiteral(".part");
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            m_temporary = name;
            if (QFileInfo::exists(m_target))
                QFile::setPermissions(m_temporary, QFile::permissions(m_target));
            return true;
        }
        if (!QFileInfo::exists(name))
            return false;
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
    return true;
}
