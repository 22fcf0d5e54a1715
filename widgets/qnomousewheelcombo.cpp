/*
 * Wheel events bypass QComboBox and reach QWidget's handler, which ignores them, so they pass to
 * the parent.
 */
#include "qnomousewheelcombo.h"

#include <QWheelEvent>

QNoMouseWheelCombo::QNoMouseWheelCombo(QWidget *parent)
    : QComboBox(parent)
{
}

void QNoMouseWheelCombo::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
