#pragma once

#include "clippathframe.h"

// A five-pointed star with its top point on the rectangle's top edge.
class PentacleFrame : public ClipPathFrame
{
public:
    PentacleFrame();
    explicit PentacleFrame(const FrameStyle &style);

    int classId() const override;
    QPainterPath clipPath(const QRect &rect) const override;
};
