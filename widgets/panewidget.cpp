/*
 * Draws the pad and turns mouse input into value changes. Press, drag and double-click go through
 * animateToPoint(), which converts a widget point to a range value and starts an animation on the
 * value property; its steps reach setValue(), which stores, emits and repaints. valueToPoint() is
 * the opposite mapping, used to paint the axes and the marker.
 */
#include "panewidget.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

PaneWidget::PaneWidget(QWidget *parent)
    : QWidget(parent)
{
}

void PaneWidget::setValue(const QPointF &value)
{
    if (value == m_value) // fuzzy in Qt 6
        return;
    // Stored before the signal, so a slot that sets the same value again returns above instead of
    // looping.
    m_value = value;
    emit valueChanged(m_value);
    update();
}

void PaneWidget::setRange(const QRectF &range)
{
    if (range == m_range) // fuzzy in Qt 6
        return;
    m_range = range;
    emit rangeChanged(m_range);
    update();
}

QPointF PaneWidget::valueToPoint(const QPointF &value) const
{
    // Guards the division; an empty range puts every value at the top-left pixel.
    if (m_range.width() <= 0 || m_range.height() <= 0)
        return QPointF(0, 0);
    return QPointF((value.x() - m_range.x()) * (width() - 1) / m_range.width(),
        (height() - 1) * (value.y() - m_range.y()) / m_range.height());
}

void PaneWidget::animateToPoint(const QPointF &pt)
{
    const int w1 = width() - 1;
    const int h1 = height() - 1;
    if (w1 < 1 || h1 < 1)
        return;
    // Pixels 0 to width() - 1 span the range: at width 201 with x from -1 to 1, pixel 150 gives
    // 150 * 2 / 200 - 1 = 0.5. A drag can leave the widget, so pixel 250 gives 1.5 and is clamped
    // to 1.
    double vx = pt.x() * m_range.width() / w1 + m_range.x();
    vx = std::max(std::min(vx, m_range.x() + m_range.width()), m_range.x());
    double vy = pt.y() * m_range.height() / h1 + m_range.y();
    vy = std::max(std::min(vy, m_range.y() + m_range.height()), m_range.y());

    // Qt stops the animation already running on this property of this
    // object, so the pad eases towards the latest pointer position.
    auto *animation = new QPropertyAnimation(this, "value");
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setDuration(500);
    // No start value is set, so the ease begins at the current value.
    animation->setEndValue(QPointF(vx, vy));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PaneWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_hovered ? QColor(128, 128, 128, 64) : QColor(34, 34, 34));

    const QPointF o = valueToPoint(QPointF(0, 0));
    painter.setPen(QPen(QBrush(Qt::lightGray), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLine(int(o.x()), 0, int(o.x()), height());
    painter.drawLine(0, int(o.y()), width(), int(o.y()));

    const QPointF p = valueToPoint(m_value);
    painter.setPen(m_pressed ? QColor(Qt::red) : QColor(50, 100, 120, 200));
    painter.setBrush(QColor(210, 100, 110, 120));
    painter.drawEllipse(QRectF(p.x() - 5, p.y() - 5, 10, 10));
}

void PaneWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    animateToPoint(event->position());
}

void PaneWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        animateToPoint(event->position());
}

void PaneWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    m_pressed = false;
    update();
}

void PaneWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // Eases to the value (0, 0), clamped to the range. m_pressed is not set here, so moving during
    // the second press does not drag.
    animateToPoint(valueToPoint(QPointF(0, 0)));
}

void PaneWidget::enterEvent(QEnterEvent *event)
{
    Q_UNUSED(event);
    m_hovered = true;
    update();
}

void PaneWidget::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    m_hovered = false;
    update();
}
