#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

class QWidget;

namespace PlugGui {

// The host side of the appliance framework: the window that shows one
// appliance at a time. Hosts are never deleted through this interface, so it
// has no virtual destructor.
class Container
{
public:
    // The host window: parent of the workflow's question boxes and the source
    // of the DPI of new canvases.
    virtual QWidget *widget() = 0;
    // An empty title means the appliance has none.
    virtual void setTitle(const QString &title) = 0;
    virtual void addCentralWidget(QWidget *widget) = 0;
    // Hides the widget and takes it out of the central area without deleting it.
    virtual void removeCentralWidget(QWidget *widget) = 0;
    // Each setter replaces its whole bar and hides the bar when the list is
    // empty. Top-bar widgets whose "@rightBar" property is true go to the
    // right-hand group.
    virtual void setTopBarWidgets(const QList<QWidget *> &widgets, int height) = 0;
    virtual void setBottomBarWidgets(const QList<QWidget *> &widgets, int height) = 0;
    virtual void setRightBarWidgets(const QList<QWidget *> &widgets) = 0;
    virtual void setLeftBarWidgets(const QList<QWidget *> &widgets) = 0;
    // A free channel from the appliance to its host; an invalid value
    // withdraws the key.
    virtual void setValue(int key, const QVariant &value) = 0;

protected:
    ~Container() = default;
};

} // namespace PlugGui

// A host window can be reached from its QObject with qobject_cast.
Q_DECLARE_INTERFACE(PlugGui::Container, "PlugGui.Container")
