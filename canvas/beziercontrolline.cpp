/*
 * Sets the fixed look and stacking height of the line; the owning editor supplies its ends.
 */
#include "beziercontrolline.h"

#include "beziercubicitem.h"

#include <QPen>

BezierControlLine::BezierControlLine(BezierCubicItem *owner)
    : QGraphicsLineItem(owner)
{
    QPen pen(QColor(50, 100, 120, 200), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({ 8, 6 });
    setPen(pen);
    setZValue(1.9);
}
