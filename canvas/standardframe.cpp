/*
 * Paints a gradient behind the body and, when selected, an outline just inside the frame's edge.
 * The style's values are copied at construction, so later changes go through this object's own
 * fields, which the painting and outerRect() read on each call.
 */
#include "standardframe.h"

#include "framecatalog.h"

#include <QPainter>

StandardFrame::StandardFrame()
    : StandardFrame(FrameCatalog::defaultStyle(1))
{
}

StandardFrame::StandardFrame(const FrameStyle &style)
    : selectionColor(QStringLiteral("#439cf3"))
    , color1(style.color1)
    , color2(style.color2)
    , alpha(style.alpha)
    , margin(style.margin)
{
}

int StandardFrame::classId() const
{
    return 1;
}

QRect StandardFrame::outerRect(const QRect &contentRect) const
{
    return contentRect.adjusted(-margin, -margin, margin, margin);
}

void StandardFrame::paintFrame(QPainter *painter, const QRect &frameRect, bool selected, bool opaqueBody) const
{
    Q_UNUSED(opaqueBody);
    painter->save();
    painter->fillRect(frameRect, gradient(frameRect, 0, color2));
    if (selected) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(selectionPen(Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        // The inset keeps the 2-px pen inside the frame. For a frame 100 wide at x 0, the right
        // corner is 99, the outline runs from 1 to 99 and the pen covers 0 to 100.
        painter->drawRect(QRect(frameRect.topLeft() + QPoint(1, 1), frameRect.bottomRight() - QPoint(1, 1)));
    }
    painter->restore();
}

void StandardFrame::setColor(const QColor &color)
{
    QColor c = color;
    c.setAlpha(alpha);
    color1 = c;
    color2 = c;
}

// A later setColor() brings back the alpha field's value in both colours.
void StandardFrame::setColorAlpha(int alpha)
{
    color1.setAlpha(alpha);
    color2.setAlpha(alpha);
}

void StandardFrame::setMargin(int margin)
{
    this->margin = margin;
}

int StandardFrame::colorAlpha() const
{
    return color1.alpha();
}

QLinearGradient StandardFrame::gradient(const QRect &frameRect, int endX, const QColor &endColor) const
{
    QLinearGradient fill(QPointF(0, frameRect.top()), QPointF(endX, frameRect.height() / 2));
    fill.setColorAt(0, color1);
    fill.setColorAt(1, endColor);
    return fill;
}

QPen StandardFrame::selectionPen(Qt::PenJoinStyle join) const
{
    return QPen(selectionColor, 2, Qt::SolidLine, Qt::SquareCap, join);
}
