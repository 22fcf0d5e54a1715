#pragma once

#include <QImage>
#include <QSize>

// One BGR buffer handed from render to render. The steps of a slider drag
// re-render the same picture many times; reusing the buffer spares each step
// the page faults of a fresh allocation (some 40 ms for 72 MB). The buffer is
// freed a few seconds after the last render. GUI thread only.
class RenderScratch
{
public:
    // A Format_BGR888 image of `size`, the kept one when it has that size;
    // its pixels are undefined. Null when memory runs out.
    static QImage take(const QSize &size);
    // Keeps the image for the next take, until the release timer ends.
    static void keep(QImage image);
    // Frees the kept image at once.
    static void release();
    // Lets the kept image go at once, its memory given back off this thread:
    // for the end of a run of renders, when no next step will take it.
    static void releaseOffThread();
    static bool isKept();
};
