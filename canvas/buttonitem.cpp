/*
 * Draws a round icon button and turns mouse events into signals. A press stores the scene position
 * and opens a drag; moves then report their offset from it until the release, which counts as a
 * click only inside the disc. The parent's selection and the hover state decide how opaque the
 * disc is.
 */
#include "buttonitem.h"

#include "abstractscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

ButtonItem::ButtonItem(int kind, const QBrush &brush, const QIcon &icon, QGraphicsItem *parent)
    : HandleItem(parent)
    , m_kind(kind)
    , m_icon(icon)
    , m_brush(brush)
{
    setFlag(ItemIsSelectable);
}

void ButtonItem::setParentSelected(bool selected)
{
    if (selected == m_parentSelected)
        return;
    m_parentSelected = selected;
    update();
}

void ButtonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    // Buttons belong to the screen, so a render for output leaves them out.
    if (AbstractScene::isRendering())
        return;
    painter->save();
    QColor fill = m_brush.color();
    fill.setAlpha((option->state & QStyle::State_MouseOver) || m_parentSelected ? 255 : 128);
    m_brush.setColor(fill);
    paintDisc(painter, m_brush);
    if (!m_icon.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        m_icon.paint(painter, discRect().toRect(), Qt::AlignCenter, QIcon::Active, QIcon::Off);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    painter->restore();
}

void ButtonItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (selectsParent())
        selectParent();
    // Scene coordinates keep the drag offset right even if the button moves with its parent
    // meanwhile.
    m_startPos = event->scenePos();
    m_pressing = true;
    update();
    emit pressed();
}

void ButtonItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_pressing) {
        event->ignore();
        return;
    }
    event->accept();
    emit dragging(event->scenePos() - m_startPos, event->modifiers());
}

void ButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    // Read before it is cleared: a release without a press of its own must not click.
    const bool wasPressing = m_pressing;
    m_pressing = false;
    m_startPos = QPointF(0, 0);
    update();
    if (wasPressing && discRect().contains(event->pos()))
        emit clicked();
}

void ButtonItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    emit doubleClicked();
}
