#pragma once

#include "panoramastate.h"

#include <QImage>
#include <QRunnable>
#include <QThread>

// Runs one fine-tune of a neighbour pair (PanoramaState::runFinetune) away
// from the GUI thread and reports it once with threadFinished. A new thread
// object serves each fine-tune; the caller connects finished to deleteLater,
// which alone deletes it.
class IQFinetuneThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    IQFinetuneThread(PanoramaState *state, const PanoFinetuneRequest &request);
    // A thread deleted while it runs cancels the fine-tune and waits for it.
    ~IQFinetuneThread() override;

    void run() override;

Q_SIGNALS:
    // The new panorama cut to its crop rectangle, or a null image when the
    // fine-tune was refused or failed; errorCode is always 0.
    void threadFinished(QImage image, int errorCode);

private:
    PanoramaState *state;
    PanoFinetuneRequest request;
};
