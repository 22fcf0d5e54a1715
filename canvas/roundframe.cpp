/*
 * Gives ClipPathFrame an ellipse as its shape, under class number 5.
 */
#include "roundframe.h"

#include "framecatalog.h"

RoundFrame::RoundFrame()
    : RoundFrame(FrameCatalog::defaultStyle(5))
{
}

RoundFrame::RoundFrame(const FrameStyle &style)
    : ClipPathFrame(style)
{
}

int RoundFrame::classId() const
{
    return 5;
}

QPainterPath RoundFrame::clipPath(const QRect &rect) const
{
    QPainterPath path;
    // Built from width and height, since QRect::right() is one less than left plus width.
    path.addEllipse(QRectF(rect.left(), rect.top(), rect.width(), rect.height()));
    return path;
}
