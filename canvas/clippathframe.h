#pragma once

#include "standardframe.h"

// A frame of a non-rectangular shape: the gradient fills the shape of the
// frame rectangle and the body is clipped to the shape of its own rectangle.
class ClipPathFrame : public StandardFrame
{
public:
    using StandardFrame::StandardFrame;

    bool clipsContents() const override;
    QPainterPath clipPath(const QRect &rect) const override = 0;
    bool isShapedFrame() const override;
    QPainterPath outlinePath(const QRect &rect) const override;
    // Leaves its pen and brush on the painter; the item saves around it.
    void paintFrame(QPainter *painter, const QRect &frameRect, bool selected, bool opaqueBody) const override;
};
