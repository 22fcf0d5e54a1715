/*
 * Gives a handle its disc geometry, zoom-dependent radius, painting and selection of its parent.
 * Bounds, shape and painting all derive from the stored radius, which changes only in
 * updateRadius().
 */
#include "handleitem.h"

#include "abstractscene.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

HandleItem::HandleItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    setAcceptHoverEvents(true);
}

QRectF HandleItem::discRect() const
{
    return QRectF(-m_radius, -m_radius, 2 * m_radius, 2 * m_radius);
}

QRectF HandleItem::boundingRect() const
{
    return discRect().adjusted(-2, -2, 2, 2);
}

QPainterPath HandleItem::shape() const
{
    QPainterPath path;
    path.addEllipse(discRect());
    return path;
}

void HandleItem::updateRadius()
{
    const int radius = computeRadius();
    if (radius == m_radius)
        return;
    // Must precede the assignment, since boundingRect() depends on the radius and the scene still
    // needs the old bounds.
    prepareGeometryChange();
    m_radius = radius;
}

int HandleItem::computeRadius() const
{
    const auto *scene = qobject_cast<const AbstractScene *>(this->scene());
    // A scale of 0 (a fit on a scene without size) keeps the plain radius.
    if (!scene || !std::isfinite(scene->viewScale()) || scene->viewScale() >= 1 || scene->viewScale() <= 0)
        return size;
    // Without a parent the bounds are empty, so the radius becomes 0 when zoomed out.
    const QRectF parentBounds = parentItem() ? parentItem()->boundingRect() : QRectF();
    const double quarter = 0.25 * std::min(parentBounds.width(), parentBounds.height());
    const double onScreen = size / scene->viewScale();
    // At scale 0.5 the disc wants 8 / 0.5 = 16, but a parent 40 high limits it to 10.
    return int(std::min(quarter, onScreen));
}

void HandleItem::paintDisc(QPainter *painter, const QBrush &fill) const
{
    painter->setPen(QPen(Qt::white, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(discRect());
    painter->setBrush(fill);
    painter->drawEllipse(discRect().adjusted(-1, -1, 1, 1));
}

void HandleItem::selectParent()
{
    QGraphicsItem *item = parentItem();
    if (!item || !scene())
        return;
    // A parent that is already the sole selection is left alone, which avoids needless selection
    // changes.
    if (!item->isSelected() || scene()->selectedItems().size() > 1) {
        scene()->clearSelection();
        item->setSelected(true);
    }
}
