#pragma once

#include "standardframe.h"

// The dark rounded tile behind a home-screen label. It reports the class of
// the rounded rectangle and never shows a selection.
class HomeFrame : public StandardFrame
{
public:
    HomeFrame();

    int classId() const override;
    void paintFrame(QPainter *painter, const QRect &frameRect, bool selected, bool opaqueBody) const override;
};
