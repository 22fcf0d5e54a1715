#pragma once

#include "canvasitemtype.h"
#include "handleitem.h"

#include <QColor>

class AbstractContent;

// A handle on one corner of a content item's rectangle: dragging it resizes
// the item symmetrically about its centre and rotates it about its origin.
class CornerItem : public HandleItem
{
public:
    enum { Type = CornerItemType };
    enum Operation { Rotate = 0x01, Resize = 0x10, KeepRatio = 0x20 };

    CornerItem(Qt::Corner corner, const QColor &color, bool rotateOnly, AbstractContent *content);

    int type() const override { return Type; }
    Qt::Corner corner() const { return m_corner; }
    int operationMask() const { return m_operationMask; }

    // Centres the handle on its corner of the content rectangle.
    void relayout(const QRect &contentRect);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void resizeContent(const QPointF &p, bool keepRatio);

    AbstractContent *m_content;
    Qt::Corner m_corner;
    int m_operationMask;
    int m_operation = 0;
    double m_startRatio = 1.0;
    QColor m_color;
};
