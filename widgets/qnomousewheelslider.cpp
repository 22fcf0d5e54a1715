/*
 * Wheel events bypass QSlider and reach QWidget's handler, which ignores them, so they pass to the
 * parent.
 */
#include "qnomousewheelslider.h"

#include <QWheelEvent>

QNoMouseWheelSlider::QNoMouseWheelSlider(QWidget *parent)
    : QSlider(parent)
{
}

void QNoMouseWheelSlider::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
