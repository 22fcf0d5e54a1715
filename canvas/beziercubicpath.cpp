/*
 * Gives the curve its solid red pen and stacks it above points and lines.
 */
#include "beziercubicpath.h"

#include "beziercubicitem.h"

#include <QPen>

BezierCubicPath::BezierCubicPath(BezierCubicItem *owner)
    : QGraphicsPathItem(owner)
{
    setPen(QPen(QColor(200, 0, 0, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    setZValue(2.2);
}
