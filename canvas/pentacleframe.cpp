#include "pentacleframe.h"

#include "framecatalog.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>

PentacleFrame::PentacleFrame()
    : PentacleFrame(FrameCatalog::defaultStyle(6))
{
}

PentacleFrame::PentacleFrame(const FrameStyle &style)
    : ClipPathFrame(style)
{
}

int PentacleFrame::classId() const
{
    return 6;
}

QPainterPath PentacleFrame::clipPath(const QRect &rect) const
{
    // Integer centre and radii; outer points every 72 degrees from straight
    // up, inner points half a step (36 degrees) later at half the radius.
    const int cx = (rect.left() + rect.right()) / 2;
    const int cy = (rect.top() + rect.bottom()) / 2;
    const int rx = rect.width() / 2;
    const int ry = rect.height() / 2;
    const int irx = rect.width() / 4;
    const int iry = rect.height() / 4;
    constexpr double step = 2 * std::numbers::pi / 5;

    // Each coordinate passes through single precision before truncation, so
    // a value a hair off an integer (cos(-pi/2) is not exactly 0) lands on it.
    auto point = [](double angle, int radiusX, int radiusY, int x0, int y0) {
        const float x = static_cast<float>(std::cos(angle) * radiusX + x0);
        const float y = static_cast<float>(std::sin(angle) * radiusY + y0);
        return QPointF(static_cast<int>(x), static_cast<int>(y));
    };

    QPolygonF star;
    double outer = -std::numbers::pi / 2;
    double inner = -3 * std::numbers::pi / 10;
    for (int k = 0; k < 5; ++k) {
        star << point(outer, rx, ry, cx, cy) << point(inner, irx, iry, cx, cy);
        outer += step;
        inner += step;
    }
    // Closing on the first edge once more, so the outline ends where it began.
    star << star.at(0) << star.at(1);

    QPainterPath path;
    path.addPolygon(star);
    return path;
}
