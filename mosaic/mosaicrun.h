#pragma once

#include "iqtarmenothread.h"
#include "mosaicgenerator.h"
#include "mosaicparameters.h"
#include "qwaitingdialog.h"

#include <QObject>

#include <functional>
#include <optional>
#include <tuple>

class QWidget;

// How the mosaic steps generate: a new IQTarmenoThread on the process-wide
// generator, its result delivered to the step's slot, while a modal busy
// dialog keeps the event loop (and so the window) alive.
namespace MosaicRun {

// One generation with a copy of params; `slot` receives tarmenoFinished. It
// has run when this returns, after the busy dialog closed, so whatever the
// step shows next (the error box) never opens over the busy dialog.
template <typename Step>
void generate(const MosaicParameters &params, Step *step, void (Step::*slot)(QPixmap, QImage, int))
{
    auto *thread = new IQTarmenoThread(MosaicGenerator::instance(), params);
    QWaitingDialog waiting;
    std::optional<std::tuple<QPixmap, QImage, int>> result;
    QObject::connect(thread, &IQTarmenoThread::tarmenoFinished, &waiting,
        [&result](const QPixmap &mosaic, const QImage &mask, int code) { result.emplace(mosaic, mask, code); });
    waiting.runWorker(thread);
    if (result)
        std::apply([step, slot](auto &&...values) { (step->*slot)(std::move(values)...); }, std::move(*result));
}

// A critical box with text, titled with the application's display name,
// 100 ms from now unless context is gone by then. parent is asked for the
// box's parent when it opens.
void showErrorLater(QObject *context, const std::function<QWidget *()> &parent, const QString &text);

} // namespace MosaicRun
