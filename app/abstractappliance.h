#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace PlugGui {

class Container;

// The base of every mode. Appliances derive from QObject first and from this
// class second; the workflow holds and deletes them through this base.
//
// An appliance registers its title, central widget and bar widgets while it
// is detached (in its constructor); they reach the host only when the
// workflow attaches the appliance, and every later change is forwarded while
// it stays attached.
class AbstractAppliance
{
public:
    // The heights every attach gives the bars, whatever was passed when the
    // widgets were added.
    static constexpr int TopBarHeight = 36;
    static constexpr int BottomBarHeight = 52;

    AbstractAppliance() = default;
    AbstractAppliance(const AbstractAppliance &) = delete;
    AbstractAppliance &operator=(const AbstractAppliance &) = delete;
    // Releases the members only: the widgets belong to their QObject parents
    // and the host is not told.
    virtual ~AbstractAppliance();

    virtual QString name() const = 0;
    // True when the key was handled.
    virtual bool handleKey(int key);
    // The workflow asks before closing the appliance and on quit.
    virtual bool isModified() const;
    // Called with an empty path when the user chose Save on close or quit; the
    // appliance asks for a file name where it needs one. False stops the close.
    virtual bool save(const QString &path);
    virtual bool exportImage();

    void setTitle(const QString &title);
    void clearTitle();
    void setCentralWidget(QWidget *widget);
    // The add operations ignore a null widget; an index outside the list appends.
    void addTopBarWidget(QWidget *widget, int height, bool rightBar = false, int index = -1);
    void addBottomBarWidget(QWidget *widget, int height, int index = -1);
    void addRightBarWidget(QWidget *widget, int index = -1);
    void addLeftBarWidget(QWidget *widget, int index = -1);
    void updateTopBar(int height);
    void updateBottomBar(int height);
    void updateRightBar();
    void updateLeftBar();
    // An invalid value removes the key; either way it reaches an attached host.
    void setValue(int key, const QVariant &value);

    // Detaches from any earlier host, then sends everything to the new one.
    // A null container just detaches.
    bool addToContainer(Container *container);
    void removeFromContainer();
    // The host the appliance is attached to, null while detached. Its widget
    // is the parent of the appliance's dialogs.
    Container *container() const { return host; }
    // The host's widget, the parent of the appliance's dialogs; null while
    // detached.
    QWidget *dialogParent() const;

private:
    using WidgetList = QList<QPointer<QWidget>>;

    static void insertWidget(WidgetList &list, QWidget *widget, int index);
    static QList<QWidget *> liveWidgets(const WidgetList &list);

    QString title;
    QPointer<QWidget> centralWidget;
    WidgetList topBarWidgets;
    WidgetList rightBarWidgets;
    WidgetList leftBarWidgets;
    WidgetList bottomBarWidgets;
    Container *host = nullptr;
    QMap<int, QVariant> values;
};

} // namespace PlugGui
