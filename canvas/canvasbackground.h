#pragma once

#include <QColor>
#include <Qt>

class QDomElement;

// What a canvas shows behind its items: nothing (0, with an optional checker
// on screen), a solid colour (1) or a vertical gradient (2). Copied whole
// between the canvas and the modes.
struct CanvasBackground
{
    int mode = 2;
    QColor color = Qt::white;
    QColor gradientTop = QColor(192, 192, 192);
    QColor gradientBottom = QColor(80, 80, 80);
    bool showChecker = false;

    friend bool operator==(const CanvasBackground &, const CanvasBackground &) = default;
};

// The "background" element of a project: the record (without the checker
// switch), how the background picture is fitted and the border colour.
namespace CanvasBackgroundXml {

struct Values
{
    CanvasBackground background;
    Qt::AspectRatioMode ratio = Qt::KeepAspectRatioByExpanding;
    QColor borderColor = Qt::red;
};

void write(QDomElement &backgroundElement, const Values &values);
// Starts from values. Colours are always read: a missing colour element is
// black and a component outside 0..255 an invalid colour. A ratio that is
// missing or unknown reads as Qt::IgnoreAspectRatio.
void read(const QDomElement &backgroundElement, Values *values);

} // namespace CanvasBackgroundXml
