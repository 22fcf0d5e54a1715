#pragma once

#include "mosaicgenerator.h"
#include "mosaicparameters.h"

#include <QImage>
#include <QPixmap>
#include <QRunnable>
#include <QThread>

// Runs one mosaic generation away from the GUI thread and reports it with
// tarmenoFinished. A new thread object serves each run; the caller connects
// finished to deleteLater.
class IQTarmenoThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    // Takes a copy of the parameters: later changes to the caller's record do
    // not reach this run.
    IQTarmenoThread(MosaicGenerator *generator, const MosaicParameters &params);
    ~IQTarmenoThread() override;

    void run() override;

Q_SIGNALS:
    // errorCode is a MosaicError; the pixmap is null on failure.
    void tarmenoFinished(QPixmap pixmap, QImage mask, int errorCode);

private:
    MosaicParameters parameters;
    MosaicGenerator *generator;
};
