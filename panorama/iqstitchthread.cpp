/*
 * Runs one stitch on the shared state's engine and signals the result with its code.
 */
#include "iqstitchthread.h"

IQStitchThread::IQStitchThread(PanoramaState *state, const QStringList &paths)
    : QThread(nullptr)
    , state(state)
    , paths(paths)
{
    // Only deleteLater after finished deletes the object.
    setAutoDelete(false);
}

IQStitchThread::~IQStitchThread()
{
    if (isRunning()) {
        // Without the cancel, wait() would block until the whole stitch had run its course.
        state->cancel();
        wait();
    }
}

void IQStitchThread::run()
{
    int errorCode = 0;
    RECT crop {};
    QImage picture = state->runStitch(paths, &crop, &errorCode);
    if (!picture.isNull())
        picture = state->croppedImage();
    Q_EMIT threadFinished(picture, errorCode);
}
