/*
 * Fills and clips a frame through one rounded path: clipPath builds it, and outlinePath and
 * paintFrame both call it, so a change of shape there reaches the outline and the painted body
 * alike.
 */
#include "roundrectangleframe.h"

#include "framecatalog.h"

#include <QPainter>

RoundRectangleFrame::RoundRectangleFrame()
    : RoundRectangleFrame(FrameCatalog::defaultStyle(4))
{
}

RoundRectangleFrame::RoundRectangleFrame(const FrameStyle &style)
    : StandardFrame(style)
{
}

int RoundRectangleFrame::classId() const
{
    return 4;
}

bool RoundRectangleFrame::clipsContents() const
{
    return true;
}

QPainterPath RoundRectangleFrame::clipPath(const QRect &rect) const
{
    QPainterPath path;
    // Absolute radii do not grow with the rectangle; relative ones would be read as percentages.
    path.addRoundedRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height()), 9, 9, Qt::AbsoluteSize);
    return path;
}

bool RoundRectangleFrame::isShapedFrame() const
{
    return true;
}

QPainterPath RoundRectangleFrame::outlinePath(const QRect &rect) const
{
    return clipPath(rect);
}

void RoundRectangleFrame::paintFrame(QPainter *painter, const QRect &frameRect, bool selected, bool opaqueBody) const
{
    Q_UNUSED(opaqueBody);
    // A height of 0 puts bottom one above top, so nothing is drawn.
    if (frameRect.bottom() < frameRect.top())
        return;
    painter->setPen(selected ? selectionPen(Qt::BevelJoin) : QPen(Qt::NoPen));
    painter->setBrush(gradient(frameRect, 0, color2));
    painter->drawPath(clipPath(frameRect));
}
