#pragma once

#include <QPointF>

class QSlider;
class QStyleOptionSlider;

// The press handling the two side-panel slider classes share.
namespace SliderJump {

// Whether a press at pos lies on the slider's handle (edges included).
bool onHandle(const QSlider *slider, const QStyleOptionSlider &option, const QPointF &pos);

// The integer value a press at pos off the handle jumps to: the pressed
// fraction of the widget's full length mapped linearly onto the range and
// truncated toward zero. The fraction is measured from the end where the
// slider shows its minimum, so mirrored (right-to-left) and vertical sliders
// land under the pointer too.
int valueAt(const QSlider *slider, const QStyleOptionSlider &option, const QPointF &pos);

} // namespace SliderJump
