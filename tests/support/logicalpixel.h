#pragma once

#include <QColor>
#include <QImage>

#include <cmath>

namespace zt::test {

// The colour a grab shows at the centre of logical pixel (x, y): a grab holds
// device pixels, ratio times as many along each axis.
inline QColor logicalPixel(const QImage &grab, int x, int y)
{
    const double ratio = grab.devicePixelRatio();
    return grab.pixelColor(int(std::floor((x + 0.5) * ratio)), int(std::floor((y + 0.5) * ratio)));
}

} // namespace zt::test
