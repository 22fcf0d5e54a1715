#pragma once

#include "imageviewertypes.h"
#include "qmovieproxy.h"
#include "viewerpixmapitem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimeLine>
#include <QTimer>

#include <memory>

class QGestureEvent;
class QNativeGestureEvent;

// A view of one picture, a still pixmap or the frames of an animation, on a
// dark background: fit modes, a bounded zoom anchored at the pointer or the
// viewport centre, smooth step scrolling, locks that keep the zoom (and the
// relative view position) from one picture to the next, and a request for a
// pre-scaled copy while a picture is drawn below 100 %.
//
// All zooming is the scale of the one pixmap item; the view's own transform
// stays the identity, so scene units are logical viewport pixels and the
// (hidden) scroll bars position the view. The picture's centre sits on the
// centre of a 200000 x 200000 scene and grows about it.
//
// The smooth-scrolling frames process pending events, so owners delete a
// viewer with deleteLater().
class GraphicsImageViewer : public QGraphicsView
{
    Q_OBJECT

public:
    enum LockMode { LockNone = 0, LockZoom = 1, LockView = 2 };
    enum MouseState { Idle, DragOutPending, Panning, DragZoom, WheelZoom };

    // Applied to every animation frame before it is shown or reported; it
    // may change the frame in place.
    using FrameCallback = void (*)(QPixmap *frame, void *userData);

    explicit GraphicsImageViewer(QWidget *parent = nullptr);
    ~GraphicsImageViewer() override;

    virtual ImageFitMode fitMode() const;
    // The picture's scene rectangle in viewport coordinates.
    virtual QRect scaledImageRect() const;
    virtual double currentScale() const;
    virtual QSize sourceSize() const;
    virtual void displayImage(std::unique_ptr<QPixmap> pixmap);
    // Swaps in a pixmap of the same size, keeping placement, scale and mode.
    virtual void updateImage(std::unique_ptr<QPixmap> pixmap);
    // A new picture that keeps the running animation and scrolling.
    virtual void replaceImage(std::unique_ptr<QPixmap> pixmap);
    virtual void displayAnimation(std::unique_ptr<QMovieProxy> movie);
    virtual bool hasImage() const;
    // The picture fits the viewport at 100 %; true without a picture.
    virtual bool imageFits() const;
    virtual ScalingFilter scalingFilter() const;
    virtual QWidget *widget();

    QPixmap pixmap() const;
    QImage image() const;
    bool hasAnimation() const { return m_movie != nullptr; }
    double minScale() const { return m_minScale; }
    double maxScale() const { return m_maxScale; }
    // The size the picture is drawn at, in logical pixels.
    QSize scaledSize() const;
    bool scaledImageFits() const;
    void setFrameCallback(FrameCallback callback, void *userData);
    void pauseResume();
    void enableUserInput() { m_userInputEnabled = true; }
    void disableUserInput() { m_userInputEnabled = false; }
    bool userInputEnabled() const { return m_userInputEnabled; }
    void setBackgroundColor(const QColor &color);
    void removeItem(QGraphicsItem *item);
    void applyFitMode();
    void scrollTo(int x, int y);
    void scrollBy(int dx, int dy);

    // One flag for all viewers of the process: a viewer handled a press and
    // no release has been seen since.
    static inline bool buttonHeld = false;

public slots:
    virtual void setFitMode(ImageFitMode mode);
    virtual void setFitOriginal();
    virtual void setFitWidth();
    virtual void setFitWindow();
    virtual void zoomIn();
    virtual void zoomOut();
    virtual void zoomInCursor();
    virtual void zoomOutCursor();
    virtual void zoom(float scale);
    virtual void readSettings();
    virtual void scrollUp();
    virtual void scrollDown();
    virtual void scrollLeft();
    virtual void scrollRight();
    virtual void startAnimation();
    virtual void stopAnimation();
    virtual void closeImage();
    virtual void setExpandImage(bool mode);
    virtual void show();
    virtual void hide();
    virtual void setFilterNearest();
    virtual void setFilterBilinear();
    virtual void setScalingFilter(ScalingFilter filter);

    void setZoomStep(double step = 0.05);
    void toggleLockZoom();
    void toggleLockView();
    bool lockZoomEnabled() const { return m_lockMode == LockZoom; }
    bool lockViewEnabled() const { return m_lockMode == LockView; }
    void setLoopPlayback(bool mode);
    void nextFrame();
    void prevFrame();
    bool showAnimationFrame(int frame);
    void onFullscreenModeChanged(bool mode);
    ImageScrolling imageScrolling() const { return ScrollingSmooth; }
    // A smooth scroll is still moving the view.
    bool isScrolling() const;
    bool nativeMagnifyEvent(float delta, float deltaX, float deltaY);
    bool nativeSmartMagnifyEvent(float delta, float deltaX, float deltaY);
    bool nativeSwipeEvent(float delta, float deltaX, float deltaY);

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void scaleChanged(double scale);
    void scaleRangeChanged(double minScale, double maxScale);
    void sourceSizeChanged(QSize size);
    void imageAreaChanged(QRect area);
    void draggedOut();
    void playbackFinished();
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDelay, int frames);
    void positionChanged(int x, int y);

protected:
    virtual bool pinchTriggered(QGestureEvent *event);
    virtual void setScale(float scale);

    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    void onAnimationTimer();

private slots:
    void requestScaling();
    void scrollToX(int x);
    void scrollToY(int y);
    void onScrollTimelineFinished();

private:
    void showPixmap(std::unique_ptr<QPixmap> pixmap);
    void setFramePixmap(std::unique_ptr<QPixmap> pixmap);
    void placePixmap(std::unique_ptr<QPixmap> pixmap);
    QTransform pixelTransform() const;
    void fitNewPicture();
    void showCurrentFrame();
    bool handleNativeGesture(QNativeGestureEvent *event);

    void updateFitWindowScale();
    void updateScaleRange();
    Qt::TransformationMode transformationMode() const;
    void applyFitWindow();
    void applyFitWidth();
    void applyScale(float scale);
    void setZoomAnchor(const QPoint &viewportPos);
    void zoomTo(float scale);
    void zoomStepAtCursor(double factor);
    void finishZoomStep();
    void startScroll(int dx, int dy);
    void stopScrolling();
    void centerIfFits();
    void snapToEdges();
    void centerOnImage();
    QPointF visibleCenter() const;
    QPoint viewportCenter() const;
    void storeViewPosition();
    void restoreViewPosition();
    bool pointerOverViewer() const;

    static constexpr double sceneSize = 200000.0;

    QGraphicsScene m_scene;
    std::shared_ptr<QPixmap> m_pixmap;
    std::unique_ptr<QMovieProxy> m_movie;
    ViewerPixmapItem m_pixmapItem;
    QTimer *m_animationTimer = nullptr;
    QTimer *m_scalingTimer = nullptr;
    QPoint m_dragPos;
    QPoint m_pressPos;
    bool m_expandImage = true;
    bool m_smoothAnimation = true;
    bool m_smoothUpscaling = true;
    bool m_forceFastScaling = false;
    bool m_keepFitMode = false;
    bool m_loopPlayback = true;
    bool m_fullscreenMode = false;
    MouseState m_mouseState = Idle;
    int m_scrollInterval = 7;
    int m_scrollStep = 220;
    double m_scrollAcceleration = 1.3;
    int m_scrollDuration = 150;
    float m_scalingThreshold = 1.0f;
    int m_largeViewportArea = 1920 * 1080;
    int m_dragZoomThreshold = 4;
    int m_dragOutDistance = 10;
    double m_zoomStep = 0.2;
    double m_devicePixelRatio = 1.0;
    double m_minScale = 0.01;
    double m_maxScale = 10.0;
    double m_fitWindowScale = 0.125;
    double m_expandLimit = 4.0;
    double m_lockedScale = 1.0;
    double m_viewFractionX = 0.0;
    double m_viewFractionY = 0.0;
    LockMode m_lockMode = LockNone;
    FrameCallback m_frameCallback = nullptr;
    void *m_frameCallbackData = nullptr;
    QPointF m_anchorItemPos;
    QPoint m_anchorViewPos;
    ImageFitMode m_currentFitMode = FitWindow;
    ImageFitMode m_defaultFitMode = FitWindow;
    ScalingFilter m_filter = FilterBilinear;
    bool m_userInputEnabled = true;
    QTimeLine m_hScrollTimeLine;
    QTimeLine m_vScrollTimeLine;
};
