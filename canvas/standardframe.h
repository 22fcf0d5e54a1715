#pragma once

#include "frame.h"
#include "framestyle.h"

#include <QColor>
#include <QLinearGradient>
#include <QPen>

// A rectangle filled with a vertical gradient, reaching `margin` pixels beyond
// the body. The base of every frame that has a colour, an alpha and a margin.
class StandardFrame : public Frame
{
public:
    StandardFrame();
    explicit StandardFrame(const FrameStyle &style);

    int classId() const override;
    QRect outerRect(const QRect &contentRect) const override;
    void paintFrame(QPainter *painter, const QRect &frameRect, bool selected, bool opaqueBody) const override;

    // Both colours become color with its alpha replaced by the alpha field.
    void setColor(const QColor &color);
    // The alpha channel of both colours; the alpha field keeps its value.
    void setColorAlpha(int alpha);
    void setMargin(int margin);
    int colorAlpha() const;

    QColor selectionColor;
    QColor color1;
    QColor color2;
    int alpha = 255;
    int margin = 0;

protected:
    // The fill: color1 at (0, top), endColor at (endX, height / 2). The end is
    // absolute: item rectangles are centred on the item's origin, so the
    // gradient spans the frame from its top to its bottom edge.
    QLinearGradient gradient(const QRect &frameRect, int endX, const QColor &endColor) const;
    // The 2-px selection outline in selectionColor.
    QPen selectionPen(Qt::PenJoinStyle join) const;
};
