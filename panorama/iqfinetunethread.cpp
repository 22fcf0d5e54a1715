/*
 * Hands the request to a borrowed panorama state on a worker thread, then asks that state for the
 * cropped picture only if the result is not null.
 */
#include "iqfinetunethread.h"

IQFinetuneThread::IQFinetuneThread(PanoramaState *state, const PanoFinetuneRequest &request)
    : QThread(nullptr)
    , state(state)
    , request(request)
{
    // Only deleteLater after finished deletes the object.
    setAutoDelete(false);
}

IQFinetuneThread::~IQFinetuneThread()
{
    // The state must outlive this object, since run uses it until wait returns.
    if (isRunning()) {
        state->cancel();
        wait();
    }
}

void IQFinetuneThread::run()
{
    QImage picture = state->runFinetune(request);
    if (!picture.isNull())
        picture = state->croppedImage();
    Q_EMIT threadFinished(picture, 0);
}
