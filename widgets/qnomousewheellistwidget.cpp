/*
 * Wheel events bypass QListWidget's own scrolling and reach QWidget's handler, which ignores them,
 * so they pass to the parent.
 */
#include "qnomousewheellistwidget.h"

#include <QWheelEvent>

QNoMouseWheelListWidget::QNoMouseWheelListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

void QNoMouseWheelListWidget::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
