#pragma once

#include <QGraphicsItem>

// Graphics-item type ids of the canvas items, one list so that no two item
// classes share an id. Each class's `Type` names its entry; new item classes
// append theirs.
enum CanvasItemType : int {
    CornerItemType = QGraphicsItem::UserType + 1,
    ButtonItemType,
    ContentItemType,
    HomeLabelType,
    // The text item and the four parts of its curve editor.
    TextContentItemType,
    BezierCubicItemType,
    BezierControlPointType,
    BezierControlLineType,
    BezierCubicPathType,
    PictureItemType,
};
