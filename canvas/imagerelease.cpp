#include "imagerelease.h"

#include <QThreadPool>

void releaseOffThread(QImage image)
{
    if (image.isNull())
        return;
    QThreadPool::globalInstance()->start([image = std::move(image)]() mutable { image = QImage(); });
}
