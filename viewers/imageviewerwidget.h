/*
 * Lets an owner show still pictures or an animation through an ordinary widget, without managing
 * the viewer's lifetime. Content comes in through the display, update and replace calls; commands
 * leave as signals for the viewer, and its scale and playback reports return through the private
 * slots. Whether the viewer is active and whether the controls are on are two separate states,
 * each with its own flag and query.
 */
#pragma once

#include "graphicsimageviewer.h"
#include "viewerdeleter.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QWidget>

#include <memory>

// One GraphicsImageViewer in a layout, with one signal-and-slot surface for
// its owner: the zoom, scroll and fit requests are the widget's own signals,
// connected to the viewer while the controls are enabled; animation
// playback; and an idle timer that hides the pointer over a still picture.
class ImageViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageViewerWidget(QWidget *parent = nullptr);
    // Takes ownership of the given viewer.
    ImageViewerWidget(GraphicsImageViewer *viewer, QWidget *parent = nullptr);
    ~ImageViewerWidget() override;

    // The pointer is taken by value, so the caller's pointer is empty after the call even when the
    // result is false.
    bool displayImage(std::unique_ptr<QPixmap> pixmap);
    bool displayImage(const QImage &image);
    void updateImage(std::unique_ptr<QPixmap> pixmap);
    void replaceImage(std::unique_ptr<QPixmap> pixmap);
    bool displayAnimation(std::unique_ptr<QMovieProxy> movie);

    void activateViewer();
    void deactivateViewer();
    bool viewerActive() const { return m_viewerActive; }
    void enableControls();
    void disableControls();
    bool controlsEnabled() const { return m_controlsOn; }

    QRect imageRect() const;
    double currentScale() const;
    double minScale() const;
    double maxScale() const;
    QSize sourceSize() const;
    bool hasImage() const;
    ImageFitMode fitMode() const;
    ScalingFilter scalingFilter() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    QImage image() const;
    void setExpandImage(bool mode);
    void setFrameCallback(GraphicsImageViewer::FrameCallback callback, void *userData);
    void setZoomStep(double step);

    // Borrowed: the widget keeps ownership, so callers must neither delete the viewer nor keep the
    // pointer beyond the widget's life.
    GraphicsImageViewer *viewer() const { return m_viewer.get(); }
    bool cursorTimerActive() const { return m_cursorTimer.isActive(); }

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void fitWindow();
    void fitWidth();
    void fitOriginal();
    void toggleLockZoom();
    void toggleLockView();
    void setFilterNearest();
    void setFilterBilinear();
    void toggleTransparencyGrid();
    void draggedOut();
    void playbackFinished();
    void scaleChanged(double scale);
    void scaleRangeChanged(double minScale, double maxScale);
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDelay, int frames);

public slots:
    void setFitMode(ImageFitMode mode);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void closeImage();
    void stopPlayback();
    void startPlayback();
    void pauseResumePlayback();
    void frameStep();
    void frameStepBack();
    void seek(int pos);
    void setLoopPlayback(bool mode);
    void onFullscreenModeChanged(bool mode);
    void hideCursorTimed(bool restartTimer);
    void showCursor();
    void hideCursor();
    void showContextMenu();
    // Only this overload is virtual. A subclass that overrides it hides the version without
    // arguments unless it adds a using-declaration.
    virtual void showContextMenu(QPoint pos);
    virtual void hideContextMenu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // QWidget calls this for Tab and Shift+Tab before keyPressEvent(); returning false lets the
    // key go on to keyPressEvent().
    bool focusNextPrevChild(bool next) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double minScale, double maxScale);
    void onAnimationPlaybackFinished();

private:
    void setUp();
    void displayPreamble();
    void displayPostamble();

    QHBoxLayout m_layout;
    // Members are destroyed before the QWidget base deletes its children, so the deleter has
    // detached the viewer by then and it is not deleted twice. Declared after m_layout, it also
    // goes while the layout still exists.
    std::unique_ptr<GraphicsImageViewer, ViewerDeleter> m_viewer;
    bool m_viewerActive = false;
    // Qt runs a slot once per connection, so connecting the request signals twice would turn one
    // zoomIn() into two steps.
    bool m_controlsOn = false;
    QTimer m_cursorTimer;
    int m_hideCursorDelay = 1000;
};
