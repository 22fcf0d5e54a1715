#pragma once

#include "canvasitemtype.h"

#include <QGraphicsLineItem>

class BezierCubicItem;

// The dashed line from an end point of a curve editor to its handle.
class BezierControlLine : public QGraphicsLineItem
{
public:
    enum { Type = BezierControlLineType };

    explicit BezierControlLine(BezierCubicItem *owner);

    int type() const override { return Type; }
};
