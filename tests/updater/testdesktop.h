#pragma once

#include "updaterhost.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop while it lives: records every box, browser call,
// program start and quit request of the updater, and answers the boxes from
// a queue (an empty queue dismisses a box with Cancel).
class TestDesktop
{
public:
    TestDesktop();
    ~TestDesktop();
    TestDesktop(const TestDesktop &) = delete;
    TestDesktop &operator=(const TestDesktop &) = delete;

    QList<QMessageBox::StandardButton> answers;
    bool launchSucceeds = true;

    QList<UpdaterHost::MessageBox> boxes;
    QList<QUrl> openedUrls;
    QStringList launched;
    int quitRequests = 0;
};
