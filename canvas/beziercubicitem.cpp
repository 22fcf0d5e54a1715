#include "beziercubicitem.h"

#include "beziercontrolline.h"
#include "beziercontrolpoint.h"
#include "beziercubicpath.h"

#include "rand15.h"

#include <QPainter>

BezierCubicItem::BezierCubicItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    m_curveItem = new BezierCubicPath(this);
    m_startLine = new BezierControlLine(this);
    m_endLine = new BezierControlLine(this);
    for (int index = 0; index < 4; ++index) {
        auto *point = new BezierControlPoint(this, index);
        // Anywhere in a 200 x 140 box; the owner normally sets its own points.
        const int r1 = zt::rand15();
        const int r2 = zt::rand15();
        point->setPos(r2 % 200 - 100, r1 % 140 - 70);
        m_points.append(point);
    }
    controlPointMoved(0);
    controlPointMoved(2);
}

// The points, lines and curve are child items, deleted with this one.
BezierCubicItem::~BezierCubicItem() = default;

void BezierCubicItem::setControlPoints(const QList<QPointF> &points)
{
    if (points.size() != 4)
        return;
    for (int index = 0; index < 4; ++index)
        m_points[index]->setPos(points[index]);
    // Moving the handles last leaves the end points where they were put.
    controlPointMoved(1);
    controlPointMoved(3);
}

QList<QPointF> BezierCubicItem::controlPoints() const
{
    QList<QPointF> positions;
    for (const BezierControlPoint *point : m_points)
        positions.append(point->pos());
    return positions;
}

void BezierCubicItem::controlPointMoved(int index)
{
    if (index < 0 || index > 3)
        return;
    const bool startPair = index < 2;
    BezierControlLine *line = startPair ? m_startLine : m_endLine;
    if (index % 2 == 0) {
        // The pair's line still runs from the end point's previous position
        // to the handle; the handle keeps that offset, unless it lay on the
        // end point.
        const QLineF previous = line->line();
        if (!previous.isNull())
            m_points[index + 1]->setPos(m_points[index]->pos() + (previous.p2() - previous.p1()));
    }
    const int first = startPair ? 0 : 2;
    line->setLine(QLineF(m_points[first]->pos(), m_points[first + 1]->pos()));

    QPainterPath curve(m_points[0]->pos());
    curve.cubicTo(m_points[1]->pos(), m_points[3]->pos(), m_points[2]->pos());
    m_curveItem->setPath(curve);
    emit shapeChanged(curve);
}

QPainterPath BezierCubicItem::shape() const
{
    return m_curveItem->path();
}

QRectF BezierCubicItem::boundingRect() const
{
    return QRectF(-5, -5, 11, 11);
}

void BezierCubicItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::red, 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QPointF(-5, 0), QPointF(5, 0));
    painter->drawLine(QPointF(0, -5), QPointF(0, 5));
    painter->restore();
}
