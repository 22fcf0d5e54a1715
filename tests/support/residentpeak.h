#pragma once

#include <QFile>

// Lowers the process's peak resident memory (VmHWM) to its present use, so
// that what comes next is measured on its own; false where the kernel does
// not offer it.
inline bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}
