#include "restartrequest.h"

#include "desktopactions.h"

#include <QCoreApplication>

namespace RestartRequest {

namespace {
bool requested = false;
QString program;
} // namespace

void request()
{
    requested = true;
    // Remembered now: the application object is gone when the restart starts.
    program = QCoreApplication::applicationFilePath();
}

bool isRequested()
{
    return requested;
}

void startIfRequested()
{
    if (requested && !program.isEmpty())
        DesktopActions::instance()->startDetached(program, QStringList());
}

} // namespace RestartRequest
