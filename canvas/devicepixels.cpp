#include "devicepixels.h"

#include <QImage>
#include <QPainter>

namespace DevicePixels {

void drawAt(QPainter *painter, const QPoint &position, const QImage &image)
{
    // The world transform that, after the device's own scaling (a
    // high-density screen's pixel ratio), maps one unit to one device pixel.
    painter->save();
    painter->setWorldTransform(painter->deviceTransform().inverted() * painter->worldTransform());
    painter->drawImage(position, image);
    painter->restore();
}

} // namespace DevicePixels
