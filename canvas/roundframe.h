#pragma once

#include "clippathframe.h"

// The ellipse inscribed in the rectangle.
class RoundFrame : public ClipPathFrame
{
public:
    RoundFrame();
    explicit RoundFrame(const FrameStyle &style);

    int classId() const override;
    QPainterPath clipPath(const QRect &rect) const override;
};
