#pragma once

#include <QLatin1String>
#include <QList>
#include <QWidget>

namespace zt::test {

// The one shown widget of type Widget called name (any name when null) in
// window: the steps below the top one keep their hidden widgets in the main
// window, so a name alone is not enough.
template <typename Widget> Widget *shown(const QWidget *window, const char *name)
{
    const QList<Widget *> found = window->findChildren<Widget *>(QLatin1String(name));
    for (Widget *widget : found) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace zt::test
