#pragma once

#include <QByteArray>
#include <QtGlobal>

// The benchmarks try texts (TextTrial) with the trial's program built beside
// them, unless ZT_TEXT_TRIAL names another; called first in main(), before
// any child process starts.
inline void useBuiltTextTrial()
{
    if (qEnvironmentVariableIsEmpty("ZT_TEXT_TRIAL"))
        qputenv("ZT_TEXT_TRIAL", QByteArray(ZT_TEXT_TRIAL_PROGRAM));
}
