#pragma once

#include "qmovieproxy.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QList>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <memory>

namespace zt::test {

// A frame source of solid-colour frames, one per colour. jumpToNextFrame
// fails when it would reach failAt, like a decoder hitting a broken frame.
class TestMovie : public QMovieProxy
{
public:
    explicit TestMovie(
        QList<QColor> colours, int delay = 10, bool *deleted = nullptr, int failAt = -1, QSize size = QSize(40, 30))
        : m_colours(std::move(colours))
        , m_delay(delay)
        , m_deleted(deleted)
        , m_failAt(failAt)
        , m_size(size)
    {
    }
    ~TestMovie() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    QPixmap currentPixmap() override
    {
        QPixmap frame(m_size);
        frame.fill(m_colours.value(m_frame));
        return frame;
    }
    bool jumpToFrame(int frame) override
    {
        if (frame < 0 || frame >= m_colours.size())
            return false;
        m_frame = frame;
        return true;
    }
    int currentFrameNumber() override { return m_frame; }
    int nextFrameDelay() override { return m_delay; }
    int frameCount() override { return int(m_colours.size()); }
    bool isValid() override { return !m_colours.isEmpty(); }
    bool jumpToNextFrame() override
    {
        if (m_frame + 1 >= m_colours.size() || m_frame + 1 == m_failAt)
            return false;
        ++m_frame;
        return true;
    }

private:
    QList<QColor> m_colours;
    int m_delay;
    bool *m_deleted;
    int m_failAt;
    QSize m_size;
    int m_frame = 0;
};

// A parent that counts the mouse events reaching it.
class RecordingHost : public QWidget
{
public:
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        ++releases;
        event->accept();
    }
};

// Picture pixels per logical pixel of the screen the tests run on (the
// scaled runs in CMakeLists.txt use 1.5 and 2).
inline double screenRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// n logical pixels in picture pixels.
inline int devicePixels(int n)
{
    return qRound(n * screenRatio());
}

// A solid picture that covers width x height logical pixels at 100 %, so the
// scales a test expects are the same at every device pixel ratio.
inline std::unique_ptr<QPixmap> solidPixmap(int width, int height, const QColor &colour = QColor(120, 160, 200))
{
    auto pixmap = std::make_unique<QPixmap>(devicePixels(width), devicePixels(height));
    pixmap->fill(colour);
    return pixmap;
}

// Mouse events with an explicit button state, delivered like real ones
// (propagating to the parents while ignored).
inline void sendMouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void sendWheel(QWidget *widget, QPoint pos, QPoint angleDelta, Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    QWheelEvent event(QPointF(pos), QPointF(widget->mapToGlobal(pos)), QPoint(), angleDelta, Qt::NoButton,
        Qt::NoModifier, phase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace zt::test
