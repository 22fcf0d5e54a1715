#pragma once

#include "canvasitemtype.h"

#include <QGraphicsItem>

class BezierCubicItem;

// One draggable control point of a curve editor, a translucent disc whose
// colour tells end points (red) from handles (grey). Dragging with exactly the
// left button held puts its centre under the cursor.
class BezierControlPoint : public QGraphicsItem
{
public:
    enum { Type = BezierControlPointType };

    BezierControlPoint(BezierCubicItem *owner, int index);

    int type() const override { return Type; }
    int index() const { return m_index; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    BezierCubicItem *m_owner;
    int m_index;
};
