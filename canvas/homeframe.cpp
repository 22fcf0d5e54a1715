#include "homeframe.h"

#include "framecatalog.h"

#include <QPainter>

HomeFrame::HomeFrame()
    : StandardFrame(FrameCatalog::defaultStyle(7))
{
}

int HomeFrame::classId() const
{
    return 4;
}

void HomeFrame::paintFrame(QPainter *painter, const QRect &frameRect, bool selected, bool opaqueBody) const
{
    Q_UNUSED(selected);
    Q_UNUSED(opaqueBody);
    if (frameRect.bottom() < frameRect.top())
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient(frameRect, 0, color1));
    painter->drawRoundedRect(QRectF(frameRect), 3, 3, Qt::AbsoluteSize);
}
