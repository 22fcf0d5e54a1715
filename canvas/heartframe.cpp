#include "heartframe.h"

#include "framecatalog.h"

HeartFrame::HeartFrame()
    : HeartFrame(FrameCatalog::defaultStyle(2))
{
}

HeartFrame::HeartFrame(const FrameStyle &style)
    : ClipPathFrame(style)
{
}

int HeartFrame::classId() const
{
    return 2;
}

QPainterPath HeartFrame::clipPath(const QRect &rect) const
{
    // The two lobes meet a twentieth of the height above the line a third of
    // the way down (y); the sides bulge to the rectangle's edges at y and the
    // point rests on the bottom edge at the centre.
    const double l = rect.left();
    const double t = rect.top();
    const double w = rect.width();
    const double h = rect.height();
    const double cx = l + w / 2;
    const double r = l + w;
    const double b = t + h;
    const double y = t + h / 3;

    QPainterPath path;
    path.moveTo(cx, y - h / 20);
    path.cubicTo(cx, t, r, t, r, y);
    path.cubicTo(r, y + h / 4, cx, t + 3 * h / 4, cx, b);
    path.cubicTo(cx, t + 3 * h / 4, l, y + h / 4, l, y);
    path.cubicTo(l, t, cx, t, cx, y - h / 20);
    return path;
}
