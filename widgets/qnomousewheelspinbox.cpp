/*
 * Wheel events bypass QSpinBox and reach QWidget's handler, which ignores them, so they pass to
 * the parent.
 */
#include "qnomousewheelspinbox.h"

#include <QWheelEvent>

QNoMouseWheelSpinbox::QNoMouseWheelSpinbox(QWidget *parent)
    : QSpinBox(parent)
{
}

void QNoMouseWheelSpinbox::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
