/*
 * Announces its new size through resized() and passes focus it receives to the first visible
 * floating child, in child order, that takes focus.
 */
#include "floatingwidgetcontainer.h"

#include "floatingwidget.h"

#include <QResizeEvent>

FloatingWidgetContainer::FloatingWidgetContainer(QWidget *parent)
    : QWidget(parent)
{
    // A plain QWidget accepts no focus from clicks or Tab, so focusInEvent() depends on this.
    setFocusPolicy(Qt::StrongFocus);
}

void FloatingWidgetContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized(event->size());
}

void FloatingWidgetContainer::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    for (QObject *child : children()) {
        auto *floating = qobject_cast<FloatingWidget *>(child);
        if (floating && floating->takesFocus() && floating->isVisible()) {
            floating->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
