/*
 * Supplies the defaults of a frame that stays within the content rectangle and clips nothing; a
 * derived class must at least paint itself and name its class.
 */
#include "frame.h"

#include <QPainter>

Frame::~Frame() = default;

QRect Frame::outerRect(const QRect &contentRect) const
{
    return contentRect;
}

bool Frame::clipsContents() const
{
    return false;
}

QPainterPath Frame::clipPath(const QRect &rect) const
{
    Q_UNUSED(rect);
    return QPainterPath();
}

bool Frame::isShapedFrame() const
{
    return false;
}

QPainterPath Frame::outlinePath(const QRect &rect) const
{
    QPainterPath path;
    // Built from width and height because QRect::right() is left + width - 1, one short of the
    // edge.
    path.addRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height()));
    return path;
}

QPixmap Frame::previewPixmap(int width, int height) const
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintFrame(&painter, QRect(0, 0, width, height), false, false);
    // Painting must end before the pixmap is read.
    painter.end();
    return pixmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
