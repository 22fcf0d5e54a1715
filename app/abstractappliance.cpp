/*
 * Keeps what a mode wants to show (title, central widget, bar widgets and keyed values) and
 * mirrors it to the container it is attached to. Setters store first and forward only while a host
 * is set, so the same calls work before and after attaching. Attaching replays the stored state,
 * and detaching clears part of it from the host but keeps the stored copy, so the appliance can be
 * attached again.
 */
#include "abstractappliance.h"

#include "container.h"

namespace PlugGui {

AbstractAppliance::~AbstractAppliance() = default;

QWidget *AbstractAppliance::dialogParent() const
{
    return host ? host->widget() : nullptr;
}

bool AbstractAppliance::handleKey(int)
{
    return false;
}

bool AbstractAppliance::isModified() const
{
    return false;
}

// The default reports success, so a mode with nothing to save does not stop a close.
bool AbstractAppliance::save(const QString &)
{
    return true;
}

bool AbstractAppliance::exportImage()
{
    return true;
}

void AbstractAppliance::setTitle(const QString &newTitle)
{
    title = newTitle;
    if (host)
        host->setTitle(title);
}

void AbstractAppliance::clearTitle()
{
    setTitle(QString());
}

void AbstractAppliance::setCentralWidget(QWidget *widget)
{
    centralWidget = widget;
    if (host)
        host->addCentralWidget(widget);
}

void AbstractAppliance::addTopBarWidget(QWidget *widget, int height, bool rightBar, int index)
{
    if (!widget)
        return;
    // The host gets only the widget pointers and a height, so the chosen side is carried on the
    // widget itself and must be set before the list is sent.
    widget->setProperty("@rightBar", QVariant(rightBar));
    insertWidget(topBarWidgets, widget, index);
    updateTopBar(height);
}

void AbstractAppliance::addBottomBarWidget(QWidget *widget, int height, int index)
{
    if (!widget)
        return;
    insertWidget(bottomBarWidgets, widget, index);
    updateBottomBar(height);
}

void AbstractAppliance::addRightBarWidget(QWidget *widget, int index)
{
    if (!widget)
        return;
    insertWidget(rightBarWidgets, widget, index);
    updateRightBar();
}

void AbstractAppliance::addLeftBarWidget(QWidget *widget, int index)
{
    if (!widget)
        return;
    insertWidget(leftBarWidgets, widget, index);
    updateLeftBar();
}

void AbstractAppliance::updateTopBar(int height)
{
    if (host)
        host->setTopBarWidgets(liveWidgets(topBarWidgets), height);
}

void AbstractAppliance::updateBottomBar(int height)
{
    if (host)
        host->setBottomBarWidgets(liveWidgets(bottomBarWidgets), height);
}

void AbstractAppliance::updateRightBar()
{
    if (host)
        host->setRightBarWidgets(liveWidgets(rightBarWidgets));
}

void AbstractAppliance::updateLeftBar()
{
    if (host)
        host->setLeftBarWidgets(liveWidgets(leftBarWidgets));
}

void AbstractAppliance::setValue(int key, const QVariant &value)
{
    // Removing the key keeps a later attach from replaying it; the invalid value is still
    // forwarded below, so an attached host hears of the removal.
    if (value.isValid())
        values.insert(key, value);
    else
        values.remove(key);
    if (host)
        host->setValue(key, value);
}

bool AbstractAppliance::addToContainer(Container *newContainer)
{
    // Must run before the pointer is replaced, since detaching talks to the old host. Attaching to
    // the current host again also detaches first.
    if (host)
        removeFromContainer();
    host = newContainer;
    if (!host)
        return true;

    host->setTitle(title);
    // Null when no central widget was set or when it has been destroyed since; the host is called
    // in either case.
    host->addCentralWidget(centralWidget.data());
    updateTopBar(TopBarHeight);
    updateRightBar();
    updateLeftBar();
    updateBottomBar(BottomBarHeight);
    // QMap iterates in ascending key order.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        host->setValue(it.key(), it.value());
    return true;
}

void AbstractAppliance::removeFromContainer()
{
    if (!host)
        return;
    // Calls the host directly because setTitle() would also erase the stored title, which the next
    // attach needs.
    host->setTitle(QString());
    host->removeCentralWidget(centralWidget.data());
    host->setTopBarWidgets({}, 0);
    // The side panels and the bottom bar stay: the next appliance attached
    // replaces all of them.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        host->setValue(it.key(), QVariant());
    // Cleared last, as the calls above go through it; from here on setters only store.
    host = nullptr;
}

void AbstractAppliance::insertWidget(WidgetList &list, QWidget *widget, int index)
{
    // With three entries, index 1 inserts before the second, while 3 or -1 appends. Entries whose
    // widget was destroyed keep their place in the list and count towards the index.
    if (index >= 0 && index < list.size())
        list.insert(index, widget);
    else
        list.append(widget);
}

// The lists hold guarded pointers that turn null when a widget is destroyed; those are left out
// here, so the host is handed only existing widgets, in list order.
QList<QWidget *> AbstractAppliance::liveWidgets(const WidgetList &list)
{
    QList<QWidget *> widgets;
    widgets.reserve(list.size());
    for (const QPointer<QWidget> &widget : list) {
        if (widget)
            widgets.append(widget.data());
    }
    return widgets;
}

} // namespace PlugGui
