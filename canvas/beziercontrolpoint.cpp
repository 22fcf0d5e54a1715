#include "beziercontrolpoint.h"

#include "beziercubicitem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

constexpr int radius = 7;

} // namespace

BezierControlPoint::BezierControlPoint(BezierCubicItem *owner, int index)
    : QGraphicsItem(owner)
    , m_owner(owner)
    , m_index(index)
{
    setFlag(ItemIsMovable);
    setZValue(2.1);
}

QRectF BezierControlPoint::boundingRect() const
{
    return QRectF(-radius, -radius, 2 * radius + 1, 2 * radius + 1);
}

void BezierControlPoint::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    // End points red, handles grey, both translucent over the text.
    const bool endPoint = m_index % 2 == 0;
    painter->setPen(QColor(50, 100, 120, 200));
    painter->setBrush(endPoint ? QColor(210, 100, 110, 120) : QColor(200, 200, 210, 120));
    // Inset by half the pen, so the outline stays inside the bounds.
    painter->drawEllipse(boundingRect().adjusted(0.5, 0.5, -0.5, -0.5));
}

void BezierControlPoint::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Neither the right button nor a chord drags, and the base class would
    // move every selected item along with the point.
    if (event->buttons() != Qt::LeftButton)
        return;
    setPos(mapToParent(event->pos()));
    m_owner->controlPointMoved(m_index);
}
