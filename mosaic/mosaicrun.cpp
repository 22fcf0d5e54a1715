#include "mosaicrun.h"

#include "qwaitingdialog.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

namespace MosaicRun {

void runBehindWaitingDialog(QThread *thread)
{
    QWaitingDialog dialog;
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, &dialog, &QWidget::close);
    thread->start(QThread::InheritPriority);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.exec();
}

void showErrorLater(QObject *context, const std::function<QWidget *()> &parent, const QString &text)
{
    QTimer::singleShot(100, context, [parent, text] {
        QMessageBox::critical(
            parent ? parent() : nullptr, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    });
}

} // namespace MosaicRun
