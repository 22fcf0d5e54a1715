#pragma once

#include <QObject>

class QSocketNotifier;

// Turns a request to terminate the process (SIGTERM, SIGINT, SIGHUP: the
// session ending, kill, Ctrl+C in a terminal) into the end of the event loop,
// so main() closes the window and its steps in order instead of the process
// dying with work half done: a running stitch is cancelled and its work
// folder removed, a file being written is finished. Nothing is asked; the
// exit code is 0. One object at a time; the destructor restores the default
// handling.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isActive() const { return m_notifier != nullptr; }

signals:
    void received(int signal);

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
};
