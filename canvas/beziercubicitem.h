#pragma once

#include "canvasitemtype.h"

#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>

class BezierControlLine;
class BezierControlPoint;
class BezierCubicPath;

// The editor of one cubic curve: four draggable control points (start, start
// handle, end, end handle), a dashed line from each end point to its handle
// and the curve itself, all children of this item. It sits at its parent's
// origin, so its coordinates are the parent's; the item itself takes no mouse
// input and only draws a small cross at that origin.
class BezierCubicItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = BezierCubicItemType };

    explicit BezierCubicItem(QGraphicsItem *parent = nullptr);
    ~BezierCubicItem() override;

    int type() const override { return Type; }

    // Exactly four points move the control points there and report the new
    // curve; any other count is ignored.
    void setControlPoints(const QList<QPointF> &points);
    // Start, start handle, end, end handle.
    QList<QPointF> controlPoints() const;
    // A control point reports that it moved: an end point takes its handle
    // along, then the lines and the curve follow.
    void controlPointMoved(int index);

    // The curve.
    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void shapeChanged(const QPainterPath &path);

private:
    QList<BezierControlPoint *> m_points;
    BezierControlLine *m_startLine = nullptr;
    BezierControlLine *m_endLine = nullptr;
    BezierCubicPath *m_curveItem = nullptr;
};
