/*
 * Runs generateMosaic on a worker thread and emits whatever it returns, so a failed run reports
 * its error code too.
 */
#include "iqtarmenothread.h"

IQTarmenoThread::IQTarmenoThread(MosaicGenerator *generator, const MosaicParameters &params)
    : QThread(nullptr)
    , parameters(params)
    , generator(generator)
{
}

IQTarmenoThread::~IQTarmenoThread() = default;

void IQTarmenoThread::run()
{
    QPixmap pixmap;
    QImage mask;
    const int errorCode = generateMosaic(generator, parameters, &pixmap, &mask);
    Q_EMIT tarmenoFinished(pixmap, mask, errorCode);
}
