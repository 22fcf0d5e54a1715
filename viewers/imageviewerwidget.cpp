/*
 * Wraps one GraphicsImageViewer in a widget that lays it out, passes its signals on and blanks a
 * resting mouse pointer. Two separate switches govern the viewer: activation decides whether it is
 * shown and its playback signals get out, while the controls decide whether this widget's zoom,
 * scroll and fit signals reach it. A new picture or movie is checked for null, then a preamble
 * activates the viewer or stops its animation, the viewer takes ownership, and a postamble starts
 * the pointer countdown. Pointer moves and button releases show the pointer again and restart that
 * countdown.
 */
#include "imageviewerwidget.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

// A null viewer makes the delegated constructor create its own.
ImageViewerWidget::ImageViewerWidget(QWidget *parent)
    : ImageViewerWidget(nullptr, parent)
{
}

ImageViewerWidget::ImageViewerWidget(GraphicsImageViewer *viewer, QWidget *parent)
    : QWidget(parent)
    , m_viewer(viewer)
{
    // Either way m_viewer owns the viewer from here on, so a caller that passes one in must not
    // delete it.
    if (!m_viewer)
        m_viewer.reset(new GraphicsImageViewer(this));
    else
        m_viewer->setParent(this);
    setUp();
}

ImageViewerWidget::~ImageViewerWidget()
{
    m_cursorTimer.stop();
    // The viewer outlives this widget until the event loop deletes it; none
    // of its signals may reach the half-destroyed widget meanwhile.
    m_viewer->disconnect(this);
    // The line above cut the viewer's signals to this widget; this one cuts the opposite
    // direction, the widget's signals to the viewer.
    disconnect(m_viewer.get());
}

void ImageViewerWidget::setUp()
{
    m_layout.setContentsMargins(0, 0, 0, 0);
    m_layout.setSpacing(0);
    // The layout is a member, so it is destroyed before the QWidget base gets to delete its
    // remaining children.
    setLayout(&m_layout);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, Qt reports moves only while a button is down, and mouseMoveEvent() would
    // miss the plain moves that bring the pointer back.
    setAttribute(Qt::WA_MouseTracking);
    m_cursorTimer.setInterval(m_hideCursorDelay);

    GraphicsImageViewer *viewer = m_viewer.get();
    m_layout.addWidget(viewer);
    viewer->hide();

    // The connections in this block last for the widget's lifetime; neither deactivateViewer() nor
    // disableControls() removes them.
    connect(viewer, &GraphicsImageViewer::scalingRequested, this, &ImageViewerWidget::scalingRequested);
    connect(viewer, &GraphicsImageViewer::scaleChanged, this, &ImageViewerWidget::onScaleChanged);
    connect(viewer, &GraphicsImageViewer::scaleRangeChanged, this, &ImageViewerWidget::onScaleRangeChanged);
    connect(viewer, &GraphicsImageViewer::playbackFinished, this, &ImageViewerWidget::onAnimationPlaybackFinished);
    connect(this, &ImageViewerWidget::setFilterNearest, viewer, &GraphicsImageViewer::setFilterNearest);
    connect(this, &ImageViewerWidget::setFilterBilinear, viewer, &GraphicsImageViewer::setFilterBilinear);

    activateViewer();
    enableControls();
    connect(&m_cursorTimer, &QTimer::timeout, this, &ImageViewerWidget::hideCursor);
}

// ---------------------------------------------------------------- activity and controls

void ImageViewerWidget::activateViewer()
{
    if (m_viewerActive)
        return;
    GraphicsImageViewer *viewer = m_viewer.get();
    connect(
        viewer, &GraphicsImageViewer::durationChanged, this, &ImageViewerWidget::durationChanged, Qt::UniqueConnection);
    connect(viewer, &GraphicsImageViewer::frameChanged, this, &ImageViewerWidget::frameChanged, Qt::UniqueConnection);
    connect(
        viewer, &GraphicsImageViewer::animationPaused, this, &ImageViewerWidget::animationPaused, Qt::UniqueConnection);
    viewer->show();
    m_viewerActive = true;
}

void ImageViewerWidget::deactivateViewer()
{
    if (!m_viewerActive)
        return;
    // Cleared before closeImage(), so a playbackFinished raised while closing is dropped by
    // onAnimationPlaybackFinished(). The three signals disconnected below are still forwarded
    // during the close.
    m_viewerActive = false;
    GraphicsImageViewer *viewer = m_viewer.get();
    viewer->closeImage();
    viewer->hide();
    disconnect(viewer, &GraphicsImageViewer::durationChanged, this, &ImageViewerWidget::durationChanged);
    disconnect(viewer, &GraphicsImageViewer::frameChanged, this, &ImageViewerWidget::frameChanged);
    disconnect(viewer, &GraphicsImageViewer::animationPaused, this, &ImageViewerWidget::animationPaused);
}

void ImageViewerWidget::enableControls()
{
    if (m_controlsOn)
        return;
    GraphicsImageViewer *viewer = m_viewer.get();
    const auto link
        = [this, viewer](auto signal, auto slot) { connect(this, signal, viewer, slot, Qt::UniqueConnection); };
    // disableControls() leaves the two lock toggles connected, so the next enableControls() links
    // them again. Qt::UniqueConnection refuses the duplicate; with two connections one signal
    // would toggle the lock twice and leave it as it was.
    link(&ImageViewerWidget::toggleLockZoom, &GraphicsImageViewer::toggleLockZoom);
    link(&ImageViewerWidget::toggleLockView, &GraphicsImageViewer::toggleLockView);
    link(&ImageViewerWidget::zoomIn, &GraphicsImageViewer::zoomIn);
    link(&ImageViewerWidget::zoomOut, &GraphicsImageViewer::zoomOut);
    link(&ImageViewerWidget::zoomInCursor, &GraphicsImageViewer::zoomInCursor);
    link(&ImageViewerWidget::zoomOutCursor, &GraphicsImageViewer::zoomOutCursor);
    link(&ImageViewerWidget::scrollUp, &GraphicsImageViewer::scrollUp);
    link(&ImageViewerWidget::scrollDown, &GraphicsImageViewer::scrollDown);
    link(&ImageViewerWidget::scrollLeft, &GraphicsImageViewer::scrollLeft);
    link(&ImageViewerWidget::scrollRight, &GraphicsImageViewer::scrollRight);
    link(&ImageViewerWidget::fitWindow, &GraphicsImageViewer::setFitWindow);
    link(&ImageViewerWidget::fitWidth, &GraphicsImageViewer::setFitWidth);
    link(&ImageViewerWidget::fitOriginal, &GraphicsImageViewer::setFitOriginal);
    connect(viewer, &GraphicsImageViewer::draggedOut, this, &ImageViewerWidget::draggedOut, Qt::UniqueConnection);
    viewer->enableUserInput();
    m_controlsOn = true;
}

void ImageViewerWidget::disableControls()
{
    if (!m_controlsOn)
        return;
    GraphicsImageViewer *viewer = m_viewer.get();
    // The lock toggles stay connected.
    disconnect(this, &ImageViewerWidget::zoomIn, viewer, nullptr);
    // A null slot drops whatever this signal is connected to in the viewer; connections to other
    // receivers stay.
    disconnect(this, &ImageViewerWidget::zoomOut, viewer, nullptr);
    disconnect(this, &ImageViewerWidget::zoomInCursor, viewer, nullptr);
    disconnect(this, &ImageViewerWidget::zoomOutCursor, viewer, nullptr);
    disconnect(this, &ImageViewerWidget::scrollUp, viewer, nullptr);
    disconnect(this, &ImageViewerWidget::scrollDown, viewer, nullptr);
    disconnect(this, &ImageViewerWidget::scrollLeft, viewer, nullptr);
    disconnect(this, &ImageViewerWidget::scrollRight, viewer, nullptr);
    disconnect(this, &ImageViewerWidget::fitWindow, viewer, nullptr);
    disconnect(this, &ImageViewerWidget::fitWidth, viewer, nullptr);
    disconnect(this, &ImageViewerWidget::fitOriginal, viewer, nullptr);
    disconnect(viewer, &GraphicsImageViewer::draggedOut, this, &ImageViewerWidget::draggedOut);
    viewer->disableUserInput();
    m_controlsOn = false;
}

// ---------------------------------------------------------------- showing pictures

void ImageViewerWidget::displayPreamble()
{
    // A viewer that was inactive had its picture closed by deactivateViewer(), so only one that is
    // already active is asked about an animation.
    if (!m_viewerActive)
        activateViewer();
    else if (m_viewer->hasAnimation())
        m_viewer->stopAnimation();
}

void ImageViewerWidget::displayPostamble()
{
    // A countdown already running is left alone, so pictures shown in quick succession do not keep
    // postponing the moment the pointer disappears.
    if (!m_cursorTimer.isActive())
        m_cursorTimer.start(m_hideCursorDelay);
}

bool ImageViewerWidget::displayImage(std::unique_ptr<QPixmap> pixmap)
{
    // Tested before the preamble, so a null pixmap leaves the current picture and any animation
    // untouched.
    if (!pixmap || pixmap->isNull())
        return false;
    displayPreamble();
    m_viewer->displayImage(std::move(pixmap));
    displayPostamble();
    return true;
}

bool ImageViewerWidget::displayImage(const QImage &image)
{
    if (image.isNull())
        return false;
    // The conversion can itself yield a null pixmap; the other overload tests for that and returns
    // false.
    return displayImage(std::make_unique<QPixmap>(QPixmap::fromImage(image, Qt::AutoColor)));
}

void ImageViewerWidget::updateImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap || pixmap->isNull())
        return;
    displayPreamble();
    m_viewer->updateImage(std::move(pixmap));
    displayPostamble();
}

void ImageViewerWidget::replaceImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap || pixmap->isNull())
        return;
    displayPreamble();
    m_viewer->replaceImage(std::move(pixmap));
    displayPostamble();
}

bool ImageViewerWidget::displayAnimation(std::unique_ptr<QMovieProxy> movie)
{
    // Only the pointer is tested; true means the movie was handed over, not that it can be played.
    if (!movie)
        return false;
    displayPreamble();
    m_viewer->displayAnimation(std::move(movie));
    displayPostamble();
    return true;
}

// ---------------------------------------------------------------- queries

QRect ImageViewerWidget::imageRect() const
{
    if (!m_viewer || !m_viewerActive)
        return QRect();
    return m_viewer->scaledImageRect();
}

double ImageViewerWidget::currentScale() const
{
    // An inactive viewer gives neutral answers: scale 1.0 here, an empty rectangle, a 0 x 0 source
    // size and no image. The scale limits, fit mode, filter, locks and image() are read from the
    // viewer in either state.
    return m_viewerActive ? m_viewer->currentScale() : 1.0;
}

double ImageViewerWidget::minScale() const
{
    return m_viewer->minScale();
}

double ImageViewerWidget::maxScale() const
{
    return m_viewer->maxScale();
}

QSize ImageViewerWidget::sourceSize() const
{
    return m_viewerActive ? m_viewer->sourceSize() : QSize(0, 0);
}

bool ImageViewerWidget::hasImage() const
{
    return m_viewerActive && m_viewer->hasImage();
}

ImageFitMode ImageViewerWidget::fitMode() const
{
    return m_viewer->fitMode();
}

ScalingFilter ImageViewerWidget::scalingFilter() const
{
    return m_viewer->scalingFilter();
}

bool ImageViewerWidget::lockZoomEnabled() const
{
    return m_viewer->lockZoomEnabled();
}

bool ImageViewerWidget::lockViewEnabled() const
{
    return m_viewer->lockViewEnabled();
}

QImage ImageViewerWidget::image() const
{
    return m_viewer->image();
}

void ImageViewerWidget::setExpandImage(bool mode)
{
    m_viewer->setExpandImage(mode);
}

void ImageViewerWidget::setFrameCallback(GraphicsImageViewer::FrameCallback callback, void *userData)
{
    m_viewer->setFrameCallback(callback, userData);
}

void ImageViewerWidget::setZoomStep(double step)
{
    if (m_viewer)
        m_viewer->setZoomStep(step);
}

// ---------------------------------------------------------------- slots

void ImageViewerWidget::setFitMode(ImageFitMode mode)
{
    // Works by emitting the widget's own signals, so the request does not reach the viewer while
    // the controls are disabled. FitFree is the state a zoom leaves behind, not a rule to apply,
    // hence no signal.
    switch (mode) {
    case FitWindow:
        emit fitWindow();
        break;
    case FitWidth:
        emit fitWidth();
        break;
    case FitOriginal:
        emit fitOriginal();
        break;
    case FitFree:
        break;
    }
}

void ImageViewerWidget::slotZoomIn()
{
    // Takes the signal route as well, and so has no effect on the viewer while the controls are
    // disabled.
    emit zoomIn();
}

void ImageViewerWidget::slotZoomOut()
{
    emit zoomOut();
}

void ImageViewerWidget::slotZoom(double scale)
{
    // Calls the viewer directly, so unlike slotZoomIn() and slotZoomOut() it also works with the
    // controls disabled.
    m_viewer->zoom(float(scale));
}

void ImageViewerWidget::closeImage()
{
    // The viewer stays active and visible, ready for the next picture; deactivateViewer() is what
    // hides it too.
    m_viewer->closeImage();
    showCursor();
}

void ImageViewerWidget::stopPlayback()
{
    if (m_viewerActive && m_viewer->hasAnimation())
        m_viewer->stopAnimation();
}

void ImageViewerWidget::startPlayback()
{
    if (m_viewerActive && m_viewer->hasAnimation())
        m_viewer->startAnimation();
}

void ImageViewerWidget::pauseResumePlayback()
{
    if (m_viewer->hasAnimation())
        m_viewer->pauseResume();
}

void ImageViewerWidget::frameStep()
{
    if (!m_viewer->hasAnimation())
        return;
    // Playback stops first, so that the view rests on the frame stepped to.
    m_viewer->stopAnimation();
    m_viewer->nextFrame();
}

void ImageViewerWidget::frameStepBack()
{
    if (!m_viewer->hasAnimation())
        return;
    m_viewer->stopAnimation();
    m_viewer->prevFrame();
}

void ImageViewerWidget::seek(int pos)
{
    if (!m_viewer->hasAnimation())
        return;
    m_viewer->stopAnimation();
    // The position is a frame number, not a time. The viewer's bool result is not passed on to the
    // caller.
    m_viewer->showAnimationFrame(pos);
}

void ImageViewerWidget::setLoopPlayback(bool mode)
{
    m_viewer->setLoopPlayback(mode);
}

void ImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    m_viewer->onFullscreenModeChanged(mode);
}

void ImageViewerWidget::hideCursorTimed(bool restartTimer)
{
    // With restartTimer the full delay starts over; without it a running countdown keeps its
    // remaining time and only an idle timer is started.
    if (restartTimer || !m_cursorTimer.isActive())
        m_cursorTimer.start(m_hideCursorDelay);
}

void ImageViewerWidget::showCursor()
{
    // Also cancels the pending countdown, so a caller that wants the pointer hidden again must
    // start the timer afterwards.
    m_cursorTimer.stop();
    // Only a blank cursor is replaced; another shape set on the widget survives.
    if (cursor().shape() == Qt::BlankCursor)
        setCursor(Qt::ArrowCursor);
}

void ImageViewerWidget::hideCursor()
{
    // Makes each start fire once. If a test below fails, nothing retries until a move, a release,
    // a newly shown picture or hideCursorTimed() starts the timer again.
    m_cursorTimer.stop();
    if (!m_viewerActive || !m_viewer->hasImage())
        return;
    // Only a pointer resting over a picture in the active window goes; any
    // move or release brings it back.
    const bool pointerOver = rect().contains(mapFromGlobal(QCursor::pos()));
    if (window()->isActiveWindow() && pointerOver)
        setCursor(Qt::BlankCursor);
}

void ImageViewerWidget::showContextMenu()
{
    showContextMenu(QCursor::pos());
}

void ImageViewerWidget::showContextMenu(QPoint pos)
{
    Q_UNUSED(pos);
}

void ImageViewerWidget::hideContextMenu()
{
}

void ImageViewerWidget::onScaleChanged(double scale)
{
    // isVisible() is also false when a parent is hidden. A change in that time is not stored here;
    // currentScale() gives the value later.
    if (isVisible())
        emit scaleChanged(scale);
}

void ImageViewerWidget::onScaleRangeChanged(double minScale, double maxScale)
{
    if (isVisible())
        emit scaleRangeChanged(minScale, maxScale);
}

void ImageViewerWidget::onAnimationPlaybackFinished()
{
    if (m_viewerActive)
        emit playbackFinished();
}

// ---------------------------------------------------------------- events

void ImageViewerWidget::mousePressEvent(QMouseEvent *event)
{
    // An ignored mouse event travels on to the parent widget, which can then act on it.
    event->ignore();
}

void ImageViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    showCursor();
    // Must follow showCursor(), which stops the timer.
    m_cursorTimer.start(m_hideCursorDelay);
    event->ignore();
}

void ImageViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Ignored ahead of the early return, so the parent gets the move whether or not the controls
    // are enabled.
    event->ignore();
    if (!m_controlsOn)
        return;
    // A drag with the left or right button neither shows the pointer nor restarts the countdown; a
    // move with only the middle button held does both.
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        showCursor();
        m_cursorTimer.start(m_hideCursorDelay);
    }
}

void ImageViewerWidget::keyPressEvent(QKeyEvent *event)
{
    // Accepting ends the key's journey here, so it does not go on to the parent widget.
    event->accept();
}

bool ImageViewerWidget::focusNextPrevChild(bool next)
{
    Q_UNUSED(next);
    // False tells Qt that focus did not move, so Tab and Shift+Tab do not leave this widget but
    // arrive in keyPressEvent() like other keys.
    return false;
}

void ImageViewerWidget::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
}

void ImageViewerWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void ImageViewerWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}
