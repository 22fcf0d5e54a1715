#pragma once

#include "iqthumbnailitem.h"

// The file-bound part of a photo-list entry: a random identifier, the path as
// the user chose it and the time the entry was made. The file facts (suffix,
// name, creation time) are read from the path on every call.
class IQFileItem : public IQThumbnailItem
{
public:
    explicit IQFileItem(const QString &filePath);

    QString suffix() const override;
    QDateTime createdTime() const override;
    QDateTime addedTime() const override;
    QString id() const override;
    QString fileName() const override;
    void setFilePath(const QString &filePath) override;
    QImage image() const override;
    QString filePath() const override;

private:
    const QString m_id;
    QString m_filePath;
    const QDateTime m_addedTime;
};
