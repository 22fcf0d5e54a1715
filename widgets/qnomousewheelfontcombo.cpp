/*
 * Wheel events bypass QFontComboBox and reach QWidget's handler, which ignores them, so they pass
 * to the parent.
 */
#include "qnomousewheelfontcombo.h"

#include <QWheelEvent>

QNoMouseWheelFontCombo::QNoMouseWheelFontCombo(QWidget *parent)
    : QFontComboBox(parent)
{
}

void QNoMouseWheelFontCombo::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
