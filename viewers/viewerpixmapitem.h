#pragma once

#include <QGraphicsPixmapItem>
#include <QImage>

#include <vector>

// The picture of a GraphicsImageViewer. Zooming scales the item, never the
// pixmap; but sampling a 100-megapixel pixmap smoothly at 10 % on every frame
// is both slow and aliased. So below 100 % a smooth paint draws from a
// pre-scaled copy, the smallest one of a chain of halvings that is still at
// least as large as the picture on screen: every frame then costs about the
// same whatever the size of the picture, and each halving is made once per
// pixmap, the first time a frame needs it.
class ViewerPixmapItem : public QGraphicsPixmapItem
{
public:
    enum { Type = UserType + 1201 };

    ViewerPixmapItem() = default;

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The halving level a smooth paint at devicePixelScale (picture pixels
    // drawn per device pixel) reads from: the largest k with 2^-k >= scale,
    // 0 above 50 %, limited so that the copy keeps at least one pixel.
    static int levelForScale(double devicePixelScale, const QSize &pixmapSize);
    // The copy halved `level` times (the pixmap itself for 0).
    QImage level(int level);

private:
    qint64 m_levelsKey = 0;
    std::vector<QImage> m_levels; // m_levels[k] is halving k + 1
};
