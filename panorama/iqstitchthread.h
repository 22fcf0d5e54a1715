#pragma once

#include "panoramastate.h"

#include <QImage>
#include <QRunnable>
#include <QStringList>
#include <QThread>

// Runs one whole stitch (PanoramaState::runStitch) away from the GUI thread
// and reports it once with threadFinished. A new thread object serves each
// stitch; the caller connects finished to deleteLater, which alone deletes it.
class IQStitchThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    IQStitchThread(PanoramaState *state, const QStringList &paths);
    // A thread deleted while it runs (the application quitting) cancels the
    // stitch and waits for it to end.
    ~IQStitchThread() override;

    void run() override;

Q_SIGNALS:
    // The panorama cut to its crop rectangle and 0, or a null image and the
    // failure code.
    void threadFinished(QImage image, int errorCode);

private:
    PanoramaState *state;
    QStringList paths;
};
