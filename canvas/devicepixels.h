#pragma once

#include <QRect>
#include <QRectF>
#include <QTransform>

class QImage;
class QPainter;

// Painting on whole device pixels. A copy scaled to exactly the device pixels
// it covers stays sharp only when each of its pixels lands on one device
// pixel; any other placement resamples it and softens the picture.
namespace DevicePixels {

// Whether the transform only scales (without mirroring) and moves, so that
// rectangles stay rectangles on the device's pixel grid.
inline bool keepsGrid(const QTransform &transform)
{
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

// Each edge on the nearest device pixel boundary.
inline QRect snapped(const QRectF &rect)
{
    const int left = qRound(rect.left());
    const int top = qRound(rect.top());
    return QRect(left, top, qRound(rect.right()) - left, qRound(rect.bottom()) - top);
}

// Draws image with its top-left pixel at position on the painter's device,
// one image pixel on one device pixel; the painter's clip still holds.
void drawAt(QPainter *painter, const QPoint &position, const QImage &image);

} // namespace DevicePixels
