/*
 * Watches for a modal or popup window that stays open too long, closes it and reports a failure. A
 * timer calls look(), which remembers the window it saw last and since when; once the same window
 * has outlasted the patience, close() describes it, dismisses it and fails the running test. This
 * works while a dialog blocks the test in exec(), because the dialog's own event loop still
 * delivers the timer.
 */
#include "unansweredwindows.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>

namespace zt::test {

namespace {

bool closesItself(const QWidget *window)
{
    return qobject_cast<const QProgressDialog *>(window) || window->inherits("QWaitingDialog");
}

QWidget *waitingWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    QWidget *modal = QApplication::activeModalWidget();
    return modal && !closesItself(modal) ? modal : nullptr;
}

} // namespace

UnansweredWindowGuard::UnansweredWindowGuard()
{
    if (const int patience = qEnvironmentVariableIntValue("ZT_UNANSWERED_PATIENCE_MS"); patience > 0)
        m_patienceMs = patience;
    // Polls at least four times a second: 20000 ms of patience gives 250, 300 ms gives 76. The + 1
    // keeps the interval above zero for a patience under 4.
    m_timer.setInterval(qMin(250, m_patienceMs / 4 + 1));
    connect(&m_timer, &QTimer::timeout, this, &UnansweredWindowGuard::look);
    m_timer.start();
}

void UnansweredWindowGuard::look()
{
    QWidget *window = waitingWindow();
    // A different window, or none, restarts the clock, so patience is counted for each window
    // separately.
    if (window != m_window) {
        m_window = window;
        m_since.start();
        return;
    }
    if (window && m_since.elapsed() >= m_patienceMs) {
        close(window);
        m_window = nullptr;
    }
}

void UnansweredWindowGuard::close(QWidget *window)
{
    ++m_closed;
    // Built before the window is dismissed, as closing may delete it.
    const QByteArray message = QStringLiteral("a window waited %1 ms for an answer nobody gave and was closed: %2")
                                   .arg(m_patienceMs)
                                   .arg(describeWindow(window))
                                   .toUtf8();
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
    if (QTest::currentTestFunction())
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    else
        qCritical("%s", message.constData());
}

QString describeWindow(const QWidget *window)
{
    QString text;
    if (const auto *box = qobject_cast<const QMessageBox *>(window)) {
        text = box->text();
        if (!box->informativeText().isEmpty())
            text += QLatin1Char(' ') + box->informativeText();
    } else {
        QStringList labels;
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                labels << label->text();
        text = labels.join(QLatin1String(" | "));
    }
    return QStringLiteral("%1 \"%2\": %3")
        .arg(QLatin1String(window->metaObject()->className()), window->windowTitle(), text);
}

} // namespace zt::test
