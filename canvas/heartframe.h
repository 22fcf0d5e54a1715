#pragma once

#include "clippathframe.h"

// A heart drawn from four cubic curves.
class HeartFrame : public ClipPathFrame
{
public:
    HeartFrame();
    explicit HeartFrame(const FrameStyle &style);

    int classId() const override;
    QPainterPath clipPath(const QRect &rect) const override;
};
