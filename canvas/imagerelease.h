#pragma once

#include <QImage>

// Drops this reference to the image's pixels on a worker thread, so that
// when it is the last one the memory goes back to the system there:
// unmapping a picture of gigabytes takes long enough to freeze a window.
void releaseOffThread(QImage image);
