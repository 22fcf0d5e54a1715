#include "viewerpixmapitem.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

int ViewerPixmapItem::levelForScale(double devicePixelScale, const QSize &pixmapSize)
{
    int level = 0;
    if (!(devicePixelScale > 0.0))
        return level;
    while (std::ldexp(1.0, -(level + 1)) >= devicePixelScale && (pixmapSize.width() >> (level + 1)) >= 1
           && (pixmapSize.height() >> (level + 1)) >= 1)
        ++level;
    return level;
}

QImage ViewerPixmapItem::level(int level)
{
    const QPixmap source = pixmap();
    if (source.isNull() || level <= 0)
        return source.toImage();
    if (m_levelsKey != source.cacheKey()) {
        m_levels.clear();
        m_levelsKey = source.cacheKey();
    }
    while (int(m_levels.size()) < level) {
        const QImage from = m_levels.empty() ? source.toImage() : m_levels.back();
        QImage halved = from.scaled(qMax(1, from.width() / 2), qMax(1, from.height() / 2), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
        halved.setDevicePixelRatio(1.0);
        m_levels.push_back(std::move(halved));
    }
    return m_levels[level - 1];
}

void ViewerPixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QPixmap source = pixmap();
    const QTransform &transform = painter->worldTransform();
    // Fast sampling and rotated views read the pixmap directly: their cost is
    // already bounded by the exposed area.
    if (source.isNull() || transformationMode() != Qt::SmoothTransformation
        || transform.type() > QTransform::TxScale) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const qreal deviceRatio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const qreal scale = qMax(qAbs(transform.m11()), qAbs(transform.m22())) * deviceRatio / source.devicePixelRatio();
    const int k = levelForScale(scale, source.size());
    if (k == 0) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const QImage copy = level(k);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRectF(offset(), source.deviceIndependentSize()), copy, QRectF(copy.rect()));
    painter->restore();
}
