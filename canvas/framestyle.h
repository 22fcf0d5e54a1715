#pragma once

#include <QColor>

// The look of a frame: the two gradient colours, the alpha that a new colour
// gets, and how far the frame reaches beyond the body on each side.
struct FrameStyle
{
    QColor color1;
    QColor color2;
    int alpha = 255;
    int margin = 0;
};
