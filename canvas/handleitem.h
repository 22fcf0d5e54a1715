#pragma once

#include <QGraphicsItem>

class QBrush;

// What the corner handles and the buttons of a content item share: a disc that
// keeps its size on screen while the view zooms out, drawn half transparent
// until hovered, and a press that selects the item the handle belongs to.
class HandleItem : public QGraphicsItem
{
public:
    explicit HandleItem(QGraphicsItem *parent);

    // The disc's radius in item units; at a view scale below 1 it grows to
    // keep 8 px on screen, but never beyond a quarter of the parent item.
    int radius() const { return m_radius; }
    // The disc, centred on the handle's position.
    QRectF discRect() const;

    // Everything paint() draws: the disc, the ring drawn one unit outside it
    // and half of its pen.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    bool selectsParent() const { return m_selectsParent; }
    void setSelectsParent(bool selects) { m_selectsParent = selects; }

    // Recomputes the radius from the view scale and the parent's bounds,
    // announcing a change of bounds first. The item calls it on every layout.
    void updateRadius();

protected:
    // The white-ringed disc filled with fill, inside a saved painter.
    void paintDisc(QPainter *painter, const QBrush &fill) const;
    // A press selects the parent alone, unless it already is the only
    // selected item.
    void selectParent();

    static constexpr int size = 8;

private:
    int computeRadius() const;

    int m_radius = size;
    bool m_selectsParent = true;
};
