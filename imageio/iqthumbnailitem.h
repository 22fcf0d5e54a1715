#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

// An entry of the photo list, held by std::shared_ptr. It gives the list what
// it shows and sorts by and makes its thumbnail on demand, so the list never
// needs to know what the entry stands for.
class IQThumbnailItem
{
public:
    virtual QImage thumbnail(const QSize &size) const = 0;
    virtual QString displayName() const = 0;
    virtual QString suffix() const = 0;
    virtual QDateTime createdTime() const = 0;
    virtual QDateTime addedTime() const = 0;
    virtual QString id() const = 0;
    virtual QString fileName() const = 0;
    virtual ~IQThumbnailItem() = default;
    virtual void setFilePath(const QString &filePath) = 0;
    virtual QImage image() const = 0;
    virtual QString filePath() const = 0;
};
