/*
 * Takes items off the front until none is left, deleting the items but not their widgets.
 */
#include "clearlayout.h"

#include <QLayout>
#include <QWidget>

namespace PlugGui {

void clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->hide();
        delete item;
    }
}

} // namespace PlugGui
