#pragma once

#include "iqtarmenothread.h"
#include "mosaicgenerator.h"
#include "mosaicparameters.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QThread;
class QWidget;

// How the mosaic steps generate: a new IQTarmenoThread on the process-wide
// generator, its result delivered to the step's slot, while a modal busy
// dialog keeps the event loop (and so the window) alive.
namespace MosaicRun {

// Starts the thread and runs the busy dialog until the thread has finished.
// The thread deletes itself; every signal it emitted has been handled, inside
// the dialog's loop, when this returns.
void runBehindWaitingDialog(QThread *thread);

// One generation with a copy of params; `slot` receives tarmenoFinished.
template <typename Step>
void generate(const MosaicParameters &params, Step *step, void (Step::*slot)(QPixmap, QImage, int))
{
    auto *thread = new IQTarmenoThread(MosaicGenerator::instance(), params);
    QObject::connect(thread, &IQTarmenoThread::tarmenoFinished, step, slot);
    runBehindWaitingDialog(thread);
}

// A critical box with text, titled with the application's display name,
// 100 ms from now unless context is gone by then. parent is asked for the
// box's parent when it opens.
void showErrorLater(QObject *context, const std::function<QWidget *()> &parent, const QString &text);

} // namespace MosaicRun
