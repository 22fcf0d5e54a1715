#include "mosaicpreview.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

void showMosaicPreview(QLabel *label, const QImage &picture)
{
    if (picture.isNull()) {
        label->setPixmap(QPixmap());
        return;
    }
    const qreal ratio = label->devicePixelRatioF();
    const QSize box(int((label->width() - 10) * ratio), int((label->height() - 10) * ratio));
    // Scaled before it becomes a pixmap: the picture may be a full-size photo.
    QPixmap preview = QPixmap::fromImage(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    preview.setDevicePixelRatio(ratio);
    label->setPixmap(preview);
    label->setAlignment(Qt::AlignCenter);
}
