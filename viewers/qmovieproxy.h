#pragma once

#include <QMetaType>
#include <QPixmap>

// A source of animation frames for GraphicsImageViewer. It is not a QObject:
// the viewer owns the instance it is given and steps it from its own timer.
class QMovieProxy
{
public:
    virtual ~QMovieProxy();

    virtual QPixmap currentPixmap() = 0;
    // Rewinds or seeks; false when the frame cannot be reached.
    virtual bool jumpToFrame(int frame) = 0;
    virtual int currentFrameNumber() = 0;
    // Milliseconds until the next frame is due.
    virtual int nextFrameDelay() = 0;
    virtual int frameCount() = 0;
    // A source that is not valid is refused by the viewer.
    virtual bool isValid() = 0;
    // Advances one frame; false when no further frame can be reached.
    virtual bool jumpToNextFrame() = 0;
};

Q_DECLARE_METATYPE(QMovieProxy *)
