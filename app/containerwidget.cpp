/*
 * Makes one object serve as both the widget and its host.
 */
#include "containerwidget.h"

namespace PlugGui {

ContainerWidget::ContainerWidget(QWidget *parent)
    : QWidget(parent)
{
}

QWidget *ContainerWidget::widget()
{
    return this;
}

} // namespace PlugGui
