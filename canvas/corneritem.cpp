/*
 * Turns mouse drags on a corner handle into a new rectangle and rotation for the content item that
 * owns it. The press picks the allowed operations and records the proportions, each move narrows
 * them by the modifier keys and applies what is left, and the release clears them. Sizes and
 * angles are measured from the content's origin, so the handle's own position serves as the
 * reference for each step.
 */
#include "corneritem.h"

#include "abstractcontent.h"
#include "abstractscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {
constexpr int minimumWidth = 50;
constexpr int minimumHeight = 40;
constexpr double degreesPerRadian = 57.29577951308232;
} // namespace

CornerItem::CornerItem(Qt::Corner corner, const QColor &color, bool rotateOnly, AbstractContent *content)
    : HandleItem(content)
    , m_content(content)
    , m_corner(corner)
    , m_operationMask(rotateOnly ? 0x0003 : 0xFFFF)
    , m_color(color)
{
}

// QRect's right and bottom lie one short of left + width and top + height: a 200 by 100 rectangle
// from (-100, -50) puts the bottom right handle at (99, 49).
void CornerItem::relayout(const QRect &contentRect)
{
    switch (m_corner) {
    case Qt::TopLeftCorner:
        setPos(contentRect.topLeft());
        break;
    case Qt::TopRightCorner:
        setPos(contentRect.topRight());
        break;
    case Qt::BottomLeftCorner:
        setPos(contentRect.bottomLeft());
        break;
    case Qt::BottomRightCorner:
        setPos(contentRect.bottomRight());
        break;
    }
    updateRadius();
}

void CornerItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    if (AbstractScene::isRendering())
        return;
    painter->save();
    painter->setRenderHints(
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    QColor fill = m_color;
    const bool hot = (option->state & QStyle::State_MouseOver) || m_content->isSelected();
    fill.setAlpha(hot ? 255 : 128);
    paintDisc(painter, fill);
    painter->restore();
}

void CornerItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting makes this handle the mouse grabber, without which no move or release would
    // arrive.
    event->accept();
    if (selectsParent())
        selectParent();
    switch (event->button()) {
    case Qt::LeftButton:
        m_operation = (Resize | KeepRatio | Rotate) & m_operationMask;
        break;
    case Qt::RightButton:
        m_operation = (Resize | KeepRatio) & m_operationMask;
        break;
    default:
        m_operation = 0;
        return;
    }
    const QRect rect = m_content->contentRect();
    // Taken once per drag, so that truncating the sizes to whole numbers at each move cannot add
    // up to a drift in the proportions.
    m_startRatio = double(rect.width()) / double(rect.height());
    update();
}

void CornerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_operation)
        return;
    event->accept();

    // Worked out afresh for each move, so keys may change in mid-drag. With the left button, Shift
    // leaves a free resize, Ctrl a proportional one and Alt only the rotation.
    int op = m_operation;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ShiftModifier)
        op &= ~(KeepRatio | Rotate);
    if (modifiers & Qt::ControlModifier)
        op &= ~Rotate;
    if (modifiers & Qt::AltModifier)
        op &= ~Resize;
    op &= m_operationMask;
    const bool resize = op & Resize;
    const bool rotate = op & Rotate;
    if (resize && rotate)
        op |= KeepRatio;
    if (!resize && !rotate)
        return;

    // The pointer in the content item's coordinates; its origin is the centre
    // that resizing and rotating keep.
    const QPointF p = event->pos() + pos();
    if (p.x() == 0 && p.y() == 0)
        return;
    m_content->markTransforming(400);

    if (resize)
        resizeContent(p, op & KeepRatio);
    if (rotate) {
        // Turn by the angle between the handle (after the resize) and the
        // pointer, both seen from the origin.
        const double delta = std::atan2(p.y(), p.x()) - std::atan2(pos().y(), pos().x());
        // The difference may be a full turn off where atan2 wraps: from 175 to -175 degrees it
        // gives -350, the same orientation as +10.
        m_content->setRotation(m_content->rotation() + degreesPerRadian * delta);
    }
}

void CornerItem::resizeContent(const QPointF &p, bool keepRatio)
{
    int w;
    int h;
    if (keepRatio) {
        // The corner follows the pointer along the diagonal of a rectangle of
        // the starting proportions r = w / h: with the half diagonal t,
        // (w/2)^2 + (w/2r)^2 = t^2, so w = 2t / v with v = sqrt(1/r^2 + 1).
        const double r = m_startRatio;
        const double t = std::hypot(p.x(), p.y());
        const double v = std::sqrt(1.0 / (r * r) + 1.0);
        // With r = 2 and the pointer at (100, 50), t is about 111.8 and v about 1.118, giving
        // roughly 200 by 100. Each side has its own minimum, so very small sizes can leave the
        // proportions.
        w = std::max(minimumWidth, int(2 * t / v));
        h = std::max(minimumHeight, int(2 * t / (r * v)));
    } else {
        w = std::max(minimumWidth, int(2 * std::abs(p.x())));
        h = std::max(minimumHeight, int(2 * std::abs(p.y())));
    }
    m_content->setContentRect(QRect(-(w / 2), -(h / 2), w, h), false);
}

void CornerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    m_operation = 0;
    update();
}

void CornerItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && (m_operationMask & Resize))
        m_content->setRotation(0);
}
