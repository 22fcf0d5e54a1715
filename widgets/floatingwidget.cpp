#include "floatingwidget.h"

#include "floatingwidgetcontainer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWheelEvent>

FloatingWidget::FloatingWidget(FloatingWidgetContainer *container)
    : QWidget(container)
{
    setAccessibleName(QStringLiteral("OverlayWidget"));
    if (container)
        connect(container, &FloatingWidgetContainer::resized, this, &FloatingWidget::onContainerResized);
    hide();
}

void FloatingWidget::setContainerSize(const QSize &size)
{
    m_containerSize = size;
    updatePosition();
}

void FloatingWidget::onContainerResized(QSize container)
{
    setContainerSize(container);
}

void FloatingWidget::hide()
{
    QWidget::hide();
    // Hand the focus back to the container instead of letting it fall to
    // whatever widget Qt picks next.
    if (hasFocus() || isAncestorOf(QApplication::focusWidget())) {
        if (QWidget *parent = parentWidget())
            parent->setFocus(Qt::OtherFocusReason);
    }
}

void FloatingWidget::paintEvent(QPaintEvent *)
{
    // Paint the style's widget primitive so style-sheet backgrounds and
    // borders of subclasses take effect.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void FloatingWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void FloatingWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void FloatingWidget::wheelEvent(QWheelEvent *event)
{
    event->accept();
}
