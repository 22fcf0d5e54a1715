#pragma once

#include "iqfileitem.h"

// A photo-list entry for an image file: thumbnails are decoded at the
// requested size, the whole image on request.
class IQImageFileItem : public IQFileItem
{
public:
    explicit IQImageFileItem(const QString &filePath);

    QImage thumbnail(const QSize &size) const override;
    QString displayName() const override;
    QImage image() const override;
};
