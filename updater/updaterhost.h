#pragma once

#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// What the updater asks of the desktop: its modal boxes, the browser, the
// start of a verified installer and quitting the application. Each goes
// through a replaceable handler so tests can observe and answer them without
// blocking on a dialog or starting anything.
class UpdaterHost
{
public:
    struct MessageBox
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    using MessageBoxHandler = std::function<QMessageBox::StandardButton(QWidget *parent, const MessageBox &box)>;
    using UrlHandler = std::function<bool(const QUrl &url)>;
    using LaunchHandler = std::function<bool(const QString &program)>;
    using QuitHandler = std::function<void()>;

    // Runs a rich-text box modally and returns the button chosen.
    static QMessageBox::StandardButton showMessageBox(QWidget *parent, const MessageBox &box);
    // Opens a web page in the desktop's browser.
    static bool openUrl(const QUrl &url);
    // Starts a program file as a detached process without arguments; on this
    // platform the file is first made executable for its owner.
    static bool launch(const QString &program);
    static void quitApplication();

    // A null handler restores the real behaviour.
    static void setMessageBoxHandler(MessageBoxHandler handler);
    static void setUrlHandler(UrlHandler handler);
    static void setLaunchHandler(LaunchHandler handler);
    static void setQuitHandler(QuitHandler handler);
};
