#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns a request to terminate the process (SIGTERM, SIGINT, SIGHUP: the
// session ending, kill, Ctrl+C in a terminal) into the end of the event loop,
// so main() closes the window and its steps in order instead of the process
// dying with work half done: a running stitch is cancelled and its work
// folder removed, a file being written is finished. Nothing is asked; the
// exit code is 0. One object at a time; the destructor restores the default
// handling.
//
// A request is always served: when the event loop has not taken it within
// ServeLimitMs (the GUI thread held in a long computation), a watchdog thread
// ends the process with the signal's own default action, as if it had never
// been handled. Saves write through QSaveFile, so no file is left half
// written.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    static constexpr int ServeLimitMs = 5000;

    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isActive() const { return m_notifier != nullptr; }

signals:
    void received(int signal);

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
    class Watchdog;
    std::unique_ptr<Watchdog> m_watchdog;
};
