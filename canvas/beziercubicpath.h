#pragma once

#include "canvasitemtype.h"

#include <QGraphicsPathItem>

class BezierCubicItem;

// The curve a curve editor shows between its end points.
class BezierCubicPath : public QGraphicsPathItem
{
public:
    enum { Type = BezierCubicPathType };

    explicit BezierCubicPath(BezierCubicItem *owner);

    int type() const override { return Type; }
};
