/*
 * Decodes the file at the entry's current path afresh on each request, caching nothing; a failed
 * read comes back as a null image.
 */
#include "iqimagefileitem.h"

#include "imagefilereader.h"

#include <QFileInfo>

IQImageFileItem::IQImageFileItem(const QString &filePath)
    : IQFileItem(filePath)
{
}

QImage IQImageFileItem::thumbnail(const QSize &size) const
{
    return readImageThumbnail(filePath(), size);
}

QString IQImageFileItem::displayName() const
{
    return QFileInfo(filePath()).fileName();
}

QImage IQImageFileItem::image() const
{
    return readImageFile(filePath());
}
