/*
 * Tells whether a press hits a slider's handle and, for a press elsewhere, works out a value from
 * its position along the widget.
 */
#include "sliderjump.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

namespace SliderJump {

bool onHandle(const QSlider *slider, const QStyleOptionSlider &option, const QPointF &pos)
{
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    return handle.contains(pos.toPoint());
}

int valueAt(const QSlider *slider, const QStyleOptionSlider &option, const QPointF &pos)
{
    const bool horizontal = slider->orientation() == Qt::Horizontal;
    const double length = horizontal ? slider->width() : slider->height();
    if (length <= 0)
        return slider->value();
    double fraction = (horizontal ? pos.x() : pos.y()) / length;
    if (option.upsideDown)
        fraction = 1.0 - fraction;
    const double span = double(slider->maximum()) - double(slider->minimum());
    // With a range of 0 to 100 and a slider 200 px wide, x = 50 gives 25, or 75 when upside down.
    // The result is not clamped to the range.
    return int(std::trunc(fraction * span + slider->minimum()));
}

} // namespace SliderJump
