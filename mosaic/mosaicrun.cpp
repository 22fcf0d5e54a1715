/*
 * Reports a mosaic error from a timer, so the caller returns to its event loop before the modal
 * box opens.
 */
#include "mosaicrun.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

namespace MosaicRun {

void showErrorLater(QObject *context, const std::function<QWidget *()> &parent, const QString &text)
{
    // Captured by copy: the caller's arguments may be gone when the timer fires.
    QTimer::singleShot(100, context, [parent, text] {
        QMessageBox::critical(
            parent ? parent() : nullptr, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    });
}

} // namespace MosaicRun
