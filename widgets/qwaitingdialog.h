#pragma once

#include <QDialog>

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

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<QWaitingDialogForm> m_form;
};
