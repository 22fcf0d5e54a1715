/*
 * Carries out the updater's requests to the desktop, or hands them to a replacement when one is
 * installed. A single static set of handlers is shared by the setters and the four actions. Each
 * action looks at its handler at the time of the call, so a replacement takes effect from the next
 * call on.
 */
#include "updaterhost.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>

namespace {

// An empty function stands for the real behaviour, which is the state at start.
struct Handlers
{
    UpdaterHost::MessageBoxHandler messageBox;
    UpdaterHost::UrlHandler url;
    UpdaterHost::LaunchHandler launch;
    UpdaterHost::QuitHandler quit;
};

// The updater lives on the GUI thread only, so plain statics suffice.
Handlers &handlers()
{
    static Handlers instance;
    return instance;
}

QMessageBox::StandardButton runMessageBox(QWidget *parent, const UpdaterHost::MessageBox &box)
{
    QMessageBox messageBox(parent);
    messageBox.setIcon(box.icon);
    messageBox.setWindowTitle(box.title);
    // Fixed to rich text instead of letting Qt guess from the content, so callers must escape
    // outside text they put in.
    messageBox.setTextFormat(Qt::RichText);
    messageBox.setText(box.text);
    messageBox.setInformativeText(box.informativeText);
    messageBox.setStandardButtons(box.buttons);
    // NoButton leaves the choice of default to Qt.
    if (box.defaultButton != QMessageBox::NoButton)
        messageBox.setDefaultButton(box.defaultButton);
    return QMessageBox::StandardButton(messageBox.exec());
}

bool startDetached(const QString &program)
{
    // The two owner bits are added to the existing permissions; setting them alone would take away
    // the others.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ReadOwner | QFile::ExeOwner);
    return QProcess::startDetached(program, {});
}

} // namespace

QMessageBox::StandardButton UpdaterHost::showMessageBox(QWidget *parent, const MessageBox &box)
{
    return handlers().messageBox ? handlers().messageBox(parent, box) : runMessageBox(parent, box);
}

bool UpdaterHost::openUrl(const QUrl &url)
{
    return handlers().url ? handlers().url(url) : QDesktopServices::openUrl(url);
}

bool UpdaterHost::launch(const QString &program)
{
    return handlers().launch ? handlers().launch(program) : startDetached(program);
}

void UpdaterHost::quitApplication()
{
    // An installed handler replaces the quit entirely, so the application keeps running unless the
    // handler ends it.
    if (handlers().quit)
        handlers().quit();
    else
        QCoreApplication::quit();
}

void UpdaterHost::setMessageBoxHandler(MessageBoxHandler handler)
{
    handlers().messageBox = std::move(handler);
}

void UpdaterHost::setUrlHandler(UrlHandler handler)
{
    handlers().url = std::move(handler);
}

void UpdaterHost::setLaunchHandler(LaunchHandler handler)
{
    handlers().launch = std::move(handler);
}

void UpdaterHost::setQuitHandler(QuitHandler handler)
{
    handlers().quit = std::move(handler);
}
