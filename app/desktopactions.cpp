/*
 * Passes requests to Qt's desktop and process services through one object that can be swapped.
 */
#include "desktopactions.h"

#include <QDesktopServices>
#include <QProcess>

namespace {
DesktopActions *installed = nullptr;
}

DesktopActions::~DesktopActions() = default;

bool DesktopActions::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopActions::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments, QString());
}

DesktopActions *DesktopActions::instance()
{
    // Built on the first call even if a replacement is installed; later resets fall back on it.
    static DesktopActions real;
    return installed ? installed : &real;
}

void DesktopActions::setInstance(DesktopActions *actions)
{
    installed = actions;
}
