/*
 * Routes the updater's four desktop hooks into the lists and counter of one object, so that a test
 * sees their effects without a real window, browser or process.
 */
#include "testdesktop.h"

TestDesktop::TestDesktop()
{
    UpdaterHost::setMessageBoxHandler([this](QWidget *, const UpdaterHost::MessageBox &box) {
        boxes.append(box);
        return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
    });
    UpdaterHost::setUrlHandler([this](const QUrl &url) {
        openedUrls.append(url);
        return true;
    });
    UpdaterHost::setLaunchHandler([this](const QString &program) {
        launched.append(program);
        return launchSucceeds;
    });
    UpdaterHost::setQuitHandler([this] { ++quitRequests; });
}

TestDesktop::~TestDesktop()
{
    // The handlers capture this, so they must be cleared before the object goes.
    UpdaterHost::setMessageBoxHandler({});
    UpdaterHost::setUrlHandler({});
    UpdaterHost::setLaunchHandler({});
    UpdaterHost::setQuitHandler({});
}
