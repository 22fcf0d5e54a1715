#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zt::test {

// Closes a window that waits for an answer nobody gives, so that no test can
// wait on one for ever. A test that expects a message box, a file dialog or a
// menu answers it within milliseconds (see modaldialogs.h); one that is still
// the active modal or popup window after patienceMs was not expected: it is
// closed and the running test fails with the window's title and text. Busy
// dialogs, which close themselves when their work ends, are left alone.
// ZT_UNANSWERED_PATIENCE_MS shortens the patience (for the guard's own test).
class UnansweredWindowGuard : public QObject
{
public:
    static constexpr int defaultPatienceMs = 20000;

    UnansweredWindowGuard();
    // Windows closed so far; a failure outside any test function makes the
    // test process fail through this count.
    int closed() const { return m_closed; }

private:
    void look();
    void close(QWidget *window);

    int m_patienceMs = defaultPatienceMs;
    QTimer m_timer;
    QPointer<QWidget> m_window;
    QElapsedTimer m_since;
    int m_closed = 0;
};

// What a window says: its class, title and text (a message box's text and
// informative text, else its labels).
QString describeWindow(const QWidget *window);

} // namespace zt::test
