#pragma once

#include "standardframe.h"

// A rectangle with corners of radius 9 that clips the body to its shape.
class RoundRectangleFrame : public StandardFrame
{
public:
    RoundRectangleFrame();
    explicit RoundRectangleFrame(const FrameStyle &style);

    int classId() const override;
    bool clipsContents() const override;
    QPainterPath clipPath(const QRect &rect) const override;
    bool isShapedFrame() const override;
    QPainterPath outlinePath(const QRect &rect) const override;
    void paintFrame(QPainter *painter, const QRect &frameRect, bool selected, bool opaqueBody) const override;
};
