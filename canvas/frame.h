#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QRect>

class QPainter;

// The decoration of one content item: a shape painted behind the body that
// reaches beyond the item's content rectangle, optionally clipping the body to
// the same shape. Frames are plain objects owned by their item.
class Frame
{
public:
    virtual ~Frame();

    // The id stored in project files and offered by the frame chooser.
    virtual int classId() const = 0;
    // The rectangle the frame occupies around a content rectangle.
    virtual QRect outerRect(const QRect &contentRect) const;
    virtual bool clipsContents() const;
    virtual QPainterPath clipPath(const QRect &rect) const;
    virtual bool isShapedFrame() const;
    virtual QPainterPath outlinePath(const QRect &rect) const;
    // opaqueBody tells whether the body will cover the content rectangle.
    virtual void paintFrame(QPainter *painter, const QRect &frameRect, bool selected, bool opaqueBody) const = 0;
    // The frame painted into a width x height picture, for the frame chooser.
    virtual QPixmap previewPixmap(int width, int height) const;
};
