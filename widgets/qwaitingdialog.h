#pragma once

#include <QDialog>

#include <memory>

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

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<QWaitingDialogForm> m_form;
};
