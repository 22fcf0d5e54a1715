#include "clippathframe.h"

#include <QPainter>

bool ClipPathFrame::clipsContents() const
{
    return true;
}

bool ClipPathFrame::isShapedFrame() const
{
    return true;
}

QPainterPath ClipPathFrame::outlinePath(const QRect &rect) const
{
    return clipPath(rect);
}

void ClipPathFrame::paintFrame(QPainter *painter, const QRect &frameRect, bool selected, bool opaqueBody) const
{
    Q_UNUSED(opaqueBody);
    // Unselected shapes are outlined with the pen of a fresh painter, set
    // explicitly so the canvas, the export and the chooser preview agree.
    painter->setPen(selected ? selectionPen(Qt::BevelJoin) : QPen(Qt::black, 1));
    painter->setBrush(gradient(frameRect, frameRect.width() / 8, color2));
    painter->drawPath(clipPath(frameRect));
}
