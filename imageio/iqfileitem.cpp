/*
 * Keeps an entry's id and time of adding fixed from construction, while its path may be replaced
 * later. The photo list finds entries by that id, so a new path does not break the link.
 */
#include "iqfileitem.h"

#include <QFileInfo>
#include <QUuid>

IQFileItem::IQFileItem(const QString &filePath)
    : m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_filePath(filePath)
    , m_addedTime(QDateTime::currentDateTime())
{
}

QString IQFileItem::suffix() const
{
    return QFileInfo(m_filePath).suffix();
}

// Invalid when the birth time cannot be told, for instance because the file is gone.
QDateTime IQFileItem::createdTime() const
{
    return QFileInfo(m_filePath).fileTime(QFileDevice::FileBirthTime);
}

QDateTime IQFileItem::addedTime() const
{
    return m_addedTime;
}

QString IQFileItem::id() const
{
    return m_id;
}

QString IQFileItem::fileName() const
{
    return QFileInfo(m_filePath).fileName();
}

void IQFileItem::setFilePath(const QString &filePath)
{
    m_filePath = filePath;
}

// A null image by default; subclasses that can decode their file override it.
QImage IQFileItem::image() const
{
    return QImage();
}

QString IQFileItem::filePath() const
{
    return m_filePath;
}
