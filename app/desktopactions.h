#pragma once

#include <QStringList>
#include <QUrl>

// What the application asks of the desktop: open a page in the browser, start
// a program. One replaceable object, so that tests can see the calls instead
// of a browser or a process appearing.
class DesktopActions
{
public:
    virtual ~DesktopActions();

    virtual bool openUrl(const QUrl &url);
    virtual bool startDetached(const QString &program, const QStringList &arguments);

    static DesktopActions *instance();
    // Takes no ownership; null restores the real desktop.
    static void setInstance(DesktopActions *actions);
};
