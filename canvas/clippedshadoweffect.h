#pragma once

#include <QGraphicsDropShadowEffect>

// The drop shadow of a canvas item. Qt's own drop shadow paints the whole
// item, at the painter's scale, into one pixmap that it then blurs: an item
// stored 40,000 units wide, or zoomed in to 400 %, costs gigabytes however
// little of it shows. This one paints only the part of the item that lies on
// the painter's device and within its clip, widened by the reach of the blur,
// and blurs it as Qt's does, so the pixels that show are the ones Qt's shadow
// gives them and the pixmaps hold about a screenful. An item that lies wholly
// within that area is left to Qt's own drawing.
class ClippedShadowEffect : public QGraphicsDropShadowEffect
{
public:
    explicit ClippedShadowEffect(QObject *parent = nullptr);

protected:
    void draw(QPainter *painter) override;
};
