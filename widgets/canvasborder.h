#pragma once

#include <QColor>
#include <QMetaType>

// The border a canvas paints along its edges: a strip of width canvas pixels
// along every flagged edge, in color with the given alpha (0 transparent,
// 255 opaque). The type name is part of ColorBorderWidget's signal.
struct CanvasBorder
{
    int alpha = 128;
    int width = 25;
    QColor color = Qt::red;
    bool top = false;
    bool left = false;
    bool bottom = false;
    bool right = false;

    friend bool operator==(const CanvasBorder &, const CanvasBorder &) = default;
};

Q_DECLARE_METATYPE(CanvasBorder)
