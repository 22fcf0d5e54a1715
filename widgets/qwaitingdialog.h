#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QThread;
class QWaitingDialogForm;
class QProgressIndicator;

// The small, modal, frameless busy dialog shown while a worker thread runs.
// The caller connects the worker's finished() to close(); neither Escape nor
// the window's close button ends the dialog before that, because a second job
// started meanwhile would reach engines that serve one caller at a time.
class QWaitingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QWaitingDialog(QWidget *parent = nullptr);
    ~QWaitingDialog() override;

    QProgressIndicator *indicator() const;

    // Starts worker and shows this dialog modally until the worker has
    // finished; the worker then deletes itself. The caller connects the
    // worker's result signals first: they are emitted before finished() and
    // reach receivers of this thread inside the dialog's loop, so every
    // result has been handled when this returns.
    void runWorker(QThread *worker);
    // Runs work on a thread of its own while this dialog shows, modal, and
    // the calling thread's events go on; returns once the work is done. The
    // dialog stays up for the next piece of work until it is hidden or
    // gone, so a run of short waits shows it once.
    void runUntilDone(const std::function<void()> &work);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<QWaitingDialogForm> m_form;
};
