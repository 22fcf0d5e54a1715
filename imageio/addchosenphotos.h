#pragma once

#include <QString>
#include <QStringList>

class IQThumbsViewer;

// The photo steps' "add photos": an open dialog for several existing image
// files (common, HEIF and RAW), starting in startFolder; of the chosen files
// those not listed yet are appended to list in the chosen order. Paths are
// compared exactly: on this system two names that differ only in case are
// two files. Files of other types are skipped without a message. Returns the
// chosen paths, listed or not; empty when the dialog was cancelled.
QStringList addChosenPhotos(IQThumbsViewer *list, const QString &startFolder);
