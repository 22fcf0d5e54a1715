#pragma once

#include "texttrial.h"

// The benchmarks try texts (TextTrial) with the trial's program built beside
// them, not with one an installed application would find beside itself;
// called first in main(), before any child process starts.
inline void useBuiltTextTrial()
{
    TextTrial::setProgram(QStringLiteral(ZT_TEXT_TRIAL_PROGRAM));
}
