#pragma once

#include "canvasitemtype.h"
#include "handleitem.h"

#include <QBrush>
#include <QIcon>
#include <QObject>
#include <QPointF>

// A round icon button on a content item (the remove button, kind 4). The item
// places it by its kind and connects its signals.
class ButtonItem : public QObject, public HandleItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = ButtonItemType };

    ButtonItem(int kind, const QBrush &brush, const QIcon &icon, QGraphicsItem *parent);

    int type() const override { return Type; }
    int kind() const { return m_kind; }
    // Whether the item is selected, which draws the button opaque.
    void setParentSelected(bool selected);
    // The nominal size the item lays the button out with.
    int width() const { return 2 * size; }
    int height() const { return 2 * size; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void dragging(QPointF sceneRelPoint, Qt::KeyboardModifiers modifiers);
    void pressed();
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_kind;
    QIcon m_icon;
    QBrush m_brush;
    QPointF m_startPos { 0, 0 };
    // Kept apart from the press position, which may be the scene's origin.
    bool m_pressing = false;
    bool m_parentSelected = false;
};
