#include "graphicsimageviewer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

// Frame sources travel through queued connections and QVariant by this name.
const int movieProxyMetaType = qRegisterMetaType<QMovieProxy *>("QMovieProxy*");

const QColor viewerBackground(34, 34, 34);

} // namespace

GraphicsImageViewer::GraphicsImageViewer(QWidget *parent)
    : QGraphicsView(parent)
{
    Q_UNUSED(movieProxyMetaType);
    m_pixmapItem.setTransformationMode(Qt::SmoothTransformation);
    m_pixmapItem.setScale(1.0);

    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    viewport()->grabGesture(Qt::PinchGesture);

    m_devicePixelRatio = devicePixelRatioF();
    for (QTimeLine *timeLine : { &m_hScrollTimeLine, &m_vScrollTimeLine }) {
        timeLine->setDuration(m_scrollDuration);
        timeLine->setUpdateInterval(m_scrollInterval);
        timeLine->setEasingCurve(QEasingCurve::OutSine);
    }
    m_animationTimer = new QTimer(this);
    m_animationTimer->setSingleShot(true);
    m_scalingTimer = new QTimer(this);
    m_scalingTimer->setSingleShot(true);
    m_scalingTimer->setInterval(80);
    m_dragZoomThreshold = int(m_devicePixelRatio * 4.0);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scene.setSceneRect(0, 0, sceneSize, sceneSize);
    m_scene.setBackgroundBrush(viewerBackground);
    m_scene.addItem(&m_pixmapItem);
    setFrameShape(QFrame::NoFrame);
    setScene(&m_scene);

    connect(&m_hScrollTimeLine, &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToX);
    connect(&m_vScrollTimeLine, &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToY);
    connect(&m_hScrollTimeLine, &QTimeLine::finished, this, &GraphicsImageViewer::onScrollTimelineFinished);
    connect(&m_vScrollTimeLine, &QTimeLine::finished, this, &GraphicsImageViewer::onScrollTimelineFinished);
    connect(m_animationTimer, &QTimer::timeout, this, &GraphicsImageViewer::onAnimationTimer, Qt::UniqueConnection);
    connect(m_scalingTimer, &QTimer::timeout, this, &GraphicsImageViewer::requestScaling);
    const auto emitPosition
        = [this] { emit positionChanged(horizontalScrollBar()->value(), verticalScrollBar()->value()); };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, emitPosition);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, emitPosition);

    readSettings();
}

GraphicsImageViewer::~GraphicsImageViewer()
{
    stopScrolling();
    m_animationTimer->stop();
    // The item is a member: it leaves the scene before either goes, and the
    // view lets go of the scene before the scene member is destroyed.
    m_scene.removeItem(&m_pixmapItem);
    setScene(nullptr);
}

// ---------------------------------------------------------------- queries

ImageFitMode GraphicsImageViewer::fitMode() const
{
    return m_currentFitMode;
}

QRect GraphicsImageViewer::scaledImageRect() const
{
    const QRectF r = m_pixmapItem.sceneBoundingRect();
    return QRect(mapFromScene(r.topLeft()), mapFromScene(r.bottomRight()));
}

double GraphicsImageViewer::currentScale() const
{
    return m_pixmapItem.scale();
}

QSize GraphicsImageViewer::sourceSize() const
{
    return m_pixmap ? m_pixmap->size() : QSize(0, 0);
}

bool GraphicsImageViewer::hasImage() const
{
    return m_pixmap != nullptr;
}

bool GraphicsImageViewer::imageFits() const
{
    if (!hasImage())
        return true;
    return m_pixmap->width() <= m_devicePixelRatio * viewport()->width()
        && m_pixmap->height() <= m_devicePixelRatio * viewport()->height();
}

ScalingFilter GraphicsImageViewer::scalingFilter() const
{
    return m_filter;
}

QWidget *GraphicsImageViewer::widget()
{
    return this;
}

QPixmap GraphicsImageViewer::pixmap() const
{
    return m_pixmap ? *m_pixmap : QPixmap();
}

QImage GraphicsImageViewer::image() const
{
    return pixmap().toImage();
}

QSize GraphicsImageViewer::scaledSize() const
{
    if (!hasImage())
        return QSize(0, 0);
    const QRectF r = m_pixmapItem.sceneBoundingRect();
    return QSize(qRound(r.width()), qRound(r.height()));
}

bool GraphicsImageViewer::scaledImageFits() const
{
    if (!hasImage())
        return true;
    const QSize size = scaledSize();
    return size.width() <= viewport()->width() && size.height() <= viewport()->height();
}

// ---------------------------------------------------------------- pictures

void GraphicsImageViewer::displayImage(std::unique_ptr<QPixmap> pixmap)
{
    closeImage();
    if (pixmap && !pixmap->isNull())
        showPixmap(std::move(pixmap));
}

void GraphicsImageViewer::updateImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap || pixmap->isNull())
        return;
    // Swapping in place keeps the placement of the old pixmap; one of another
    // size (or the first one) would sit off the scene centre, so it is placed
    // like a new picture instead.
    if (!m_pixmap || m_pixmap->size() != pixmap->size()) {
        showPixmap(std::move(pixmap));
        return;
    }
    m_pixmap = std::shared_ptr<QPixmap>(pixmap.release());
    m_pixmapItem.setPixmap(*m_pixmap);
    m_pixmapItem.setTransform(pixelTransform());
    m_pixmapItem.update();
}

void GraphicsImageViewer::replaceImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap || pixmap->isNull())
        return;
    m_pixmapItem.setPixmap(QPixmap());
    m_pixmapItem.setScale(1.0);
    m_pixmap.reset();
    centerOn(sceneSize / 2, sceneSize / 2);
    viewport()->update();
    showPixmap(std::move(pixmap));
}

void GraphicsImageViewer::placePixmap(std::unique_ptr<QPixmap> pixmap)
{
    m_pixmap = std::shared_ptr<QPixmap>(pixmap.release());
    m_pixmapItem.setPixmap(*m_pixmap);
    m_pixmapItem.setVisible(true);
    // The item's own coordinates are the pixmap's device-independent pixels;
    // its base transform k = pixmap ratio / viewer ratio brings one picture
    // pixel to one device pixel at scale 1. The zoom scales about the centre
    // c of the item's rectangle and k applies after it, so a point p lands at
    //     ((p - c) * scale + c) * k.
    // With c = sceneCentre / k the picture's centre stays on the scene centre
    // at every scale:  offset = sceneCentre / k - size / 2.
    const QTransform base = pixelTransform();
    const QSizeF size = m_pixmap->deviceIndependentSize();
    m_pixmapItem.setTransform(base);
    m_pixmapItem.setOffset(
        sceneSize / 2 / base.m11() - size.width() / 2, sceneSize / 2 / base.m22() - size.height() / 2);
    m_pixmapItem.setTransformOriginPoint(m_pixmapItem.boundingRect().center());
}

QTransform GraphicsImageViewer::pixelTransform() const
{
    // Scaling the item instead of setting the viewer's ratio on the pixmap:
    // that setter detaches a pixmap shared with the caller, a full copy of the
    // picture on the GUI thread (a third of a second for 100 megapixels).
    const double k = m_pixmap ? m_pixmap->devicePixelRatio() / m_devicePixelRatio : 1.0;
    return QTransform::fromScale(k, k);
}

void GraphicsImageViewer::showPixmap(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap || pixmap->isNull())
        return;
    placePixmap(std::move(pixmap));
    m_pixmapItem.setTransformationMode(m_filter == FilterBilinear ? Qt::SmoothTransformation : Qt::FastTransformation);
    fitNewPicture();
    requestScaling();
    viewport()->update();
}

void GraphicsImageViewer::setFramePixmap(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap || pixmap->isNull())
        return;
    placePixmap(std::move(pixmap));
}

void GraphicsImageViewer::fitNewPicture()
{
    updateScaleRange();
    if (!m_keepFitMode || m_currentFitMode == FitFree)
        m_currentFitMode = m_defaultFitMode;
    if (m_lockMode == LockNone) {
        applyFitMode();
    } else {
        m_currentFitMode = FitFree;
        applyScale(float(m_lockedScale));
        if (m_lockMode == LockView)
            restoreViewPosition();
    }
}

void GraphicsImageViewer::closeImage()
{
    stopScrolling();
    m_pixmapItem.setPixmap(QPixmap());
    m_pixmapItem.setScale(1.0);
    m_pixmap.reset();
    stopAnimation();
    m_movie.reset();
    centerOn(sceneSize / 2, sceneSize / 2);
    viewport()->update();
}

void GraphicsImageViewer::setBackgroundColor(const QColor &color)
{
    m_scene.setBackgroundBrush(color);
    viewport()->update();
}

void GraphicsImageViewer::removeItem(QGraphicsItem *item)
{
    // The picture item belongs to the viewer for its whole life.
    if (item && item != &m_pixmapItem && item->scene() == &m_scene)
        m_scene.removeItem(item);
}

void GraphicsImageViewer::onFullscreenModeChanged(bool mode)
{
    m_fullscreenMode = mode;
    m_scene.setBackgroundBrush(viewerBackground);
}

void GraphicsImageViewer::readSettings()
{
    m_expandLimit = 4.0;
    m_expandImage = true;
    m_smoothAnimation = true;
    m_smoothUpscaling = true;
    m_keepFitMode = false;
    m_zoomStep = 0.2;
    m_defaultFitMode = FitWindow;
    onFullscreenModeChanged(m_fullscreenMode);
    if (hasImage())
        updateScaleRange();
    setScalingFilter(FilterBilinear);
    setFitMode(m_defaultFitMode);
}

// ---------------------------------------------------------------- scale range and filter

void GraphicsImageViewer::updateFitWindowScale()
{
    const float byWidth = float(m_devicePixelRatio * viewport()->width()) / float(m_pixmap->width());
    const float byHeight = float(m_devicePixelRatio * viewport()->height()) / float(m_pixmap->height());
    m_fitWindowScale = qMin(byWidth, byHeight);
    if (m_expandImage && m_fitWindowScale > m_expandLimit)
        m_fitWindowScale = m_expandLimit;
}

void GraphicsImageViewer::updateScaleRange()
{
    if (!hasImage())
        return;
    updateFitWindowScale();
    // A picture that fits at 100 % is never drawn smaller, a larger one never
    // smaller than the whole picture; a lock may keep a smaller scale.
    m_minScale = imageFits() ? 1.0 : m_fitWindowScale;
    if (m_lockMode != LockNone && m_lockedScale < m_minScale)
        m_minScale = m_lockedScale;
    emit scaleRangeChanged(m_minScale, m_maxScale);
}

void GraphicsImageViewer::setScale(float scale)
{
    if (!hasImage())
        return;
    const float value = float(qMax(qMin(double(scale), m_maxScale), m_minScale));
    m_pixmapItem.setScale(value);
    m_pixmapItem.setTransformationMode(transformationMode());
    m_pixmapItem.setVisible(true);
    emit scaleChanged(value);
}

Qt::TransformationMode GraphicsImageViewer::transformationMode() const
{
    if (m_forceFastScaling)
        return Qt::FastTransformation;
    const double scale = currentScale();
    if (m_movie) {
        if (!m_smoothAnimation)
            return Qt::FastTransformation;
        return (scale <= 1.0 || m_smoothUpscaling) ? Qt::SmoothTransformation : Qt::FastTransformation;
    }
    return ((scale <= 1.0 || m_smoothUpscaling) && m_filter == FilterBilinear) ? Qt::SmoothTransformation
                                                                               : Qt::FastTransformation;
}

void GraphicsImageViewer::setFilterNearest()
{
    setScalingFilter(FilterNearest);
}

void GraphicsImageViewer::setFilterBilinear()
{
    setScalingFilter(FilterBilinear);
}

void GraphicsImageViewer::setScalingFilter(ScalingFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    m_pixmapItem.setTransformationMode(transformationMode());
    if (filter == FilterNearest && hasImage())
        m_pixmapItem.setVisible(true);
    requestScaling();
}

void GraphicsImageViewer::requestScaling()
{
    if (!hasImage() || m_movie)
        return;
    const double scale = currentScale();
    if (scale != 1.0 && (m_smoothUpscaling || scale < 1.0) && scale < m_scalingThreshold) {
        const QSize size = scaledSize();
        emit scalingRequested(
            QSize(qRound(size.width() * m_devicePixelRatio), qRound(size.height() * m_devicePixelRatio)), m_filter);
    }
}

// ---------------------------------------------------------------- placement

QPointF GraphicsImageViewer::visibleCenter() const
{
    // The view's transform is the identity, so scroll-bar values are the
    // scene coordinates of the viewport's top-left corner.
    return QPointF(horizontalScrollBar()->value() + viewport()->width() / 2.0,
        verticalScrollBar()->value() + viewport()->height() / 2.0);
}

QPoint GraphicsImageViewer::viewportCenter() const
{
    return QPoint((viewport()->width() - 1) / 2, (viewport()->height() - 1) / 2);
}

void GraphicsImageViewer::centerIfFits()
{
    QPointF center = visibleCenter();
    const QSize size = scaledSize();
    if (size.width() <= viewport()->width())
        center.setX(sceneSize / 2);
    if (size.height() <= viewport()->height())
        center.setY(sceneSize / 2);
    centerOn(center);
}

void GraphicsImageViewer::snapToEdges()
{
    // A picture wider than the viewport must not show background on one
    // side while its other side is cut off: move it by the gap.
    const QRect r = scaledImageRect();
    const int w = width() - 1;
    const int h = height() - 1;
    int dx = 0;
    int dy = 0;
    if (r.right() - r.left() > w) {
        if (r.left() >= 1)
            dx = r.left();
        else if (r.right() <= w)
            dx = r.right() - (w + 1);
    }
    if (r.bottom() - r.top() > h) {
        if (r.top() >= 1)
            dy = r.top();
        else if (r.bottom() <= h)
            dy = r.bottom() - (h + 1);
    }
    centerOn(visibleCenter() + QPointF(dx, dy));
}

void GraphicsImageViewer::centerOnImage()
{
    centerOn(m_pixmapItem.sceneBoundingRect().center());
}

void GraphicsImageViewer::scrollTo(int x, int y)
{
    stopScrolling();
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    centerIfFits();
    snapToEdges();
    if (m_lockMode == LockView)
        storeViewPosition();
}

void GraphicsImageViewer::scrollBy(int dx, int dy)
{
    stopScrolling();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    centerIfFits();
    snapToEdges();
    if (m_lockMode == LockView)
        storeViewPosition();
}

// ---------------------------------------------------------------- fit rules

void GraphicsImageViewer::setFitMode(ImageFitMode mode)
{
    m_scalingTimer->stop();
    stopScrolling();
    m_currentFitMode = mode;
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::setFitOriginal()
{
    setFitMode(FitOriginal);
}

void GraphicsImageViewer::setFitWidth()
{
    setFitMode(FitWidth);
    requestScaling();
}

void GraphicsImageViewer::setFitWindow()
{
    setFitMode(FitWindow);
    requestScaling();
}

void GraphicsImageViewer::setExpandImage(bool mode)
{
    m_expandImage = mode;
    if (hasImage())
        updateScaleRange();
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::applyFitMode()
{
    switch (m_currentFitMode) {
    case FitWindow:
        applyFitWindow();
        break;
    case FitWidth:
        applyFitWidth();
        break;
    case FitOriginal:
        applyScale(1.0f);
        break;
    case FitFree:
        break;
    }
}

void GraphicsImageViewer::applyFitWindow()
{
    if (!hasImage())
        return;
    if (imageFits() && !m_expandImage) {
        applyScale(1.0f);
    } else if (currentScale() != m_fitWindowScale) {
        m_pixmapItem.setVisible(true);
        setScale(float(m_fitWindowScale));
    }
    centerOnImage();
}

void GraphicsImageViewer::applyFitWidth()
{
    if (!hasImage())
        return;
    float scale = float(m_devicePixelRatio * viewport()->width() / m_pixmap->width());
    if (!m_expandImage && scale > 1.0f)
        scale = 1.0f;
    if (scale > m_expandLimit)
        scale = float(m_expandLimit);
    if (double(scale) != currentScale()) {
        m_pixmapItem.setVisible(true);
        setScale(scale);
    }
    centerIfFits();
    // Start at the top: centre above the scene so that the snap below brings
    // the picture's top edge to the viewport's top.
    if (scaledSize().height() > viewport()->height())
        centerOn(visibleCenter().x(), 0);
    snapToEdges();
}

void GraphicsImageViewer::applyScale(float scale)
{
    if (!hasImage())
        return;
    setZoomAnchor(viewportCenter());
    zoomTo(scale);
    centerIfFits();
    snapToEdges();
}

// ---------------------------------------------------------------- zooming

void GraphicsImageViewer::setZoomAnchor(const QPoint &viewportPos)
{
    m_anchorItemPos = m_pixmapItem.mapFromScene(mapToScene(viewportPos));
    m_anchorViewPos = viewportPos;
}

void GraphicsImageViewer::zoomTo(float scale)
{
    if (double(scale) == currentScale())
        return;
    // Keep the anchored picture point under the same viewport pixel: after
    // scaling it shows at q; moving the view by q - anchor puts it back.
    QPointF center = visibleCenter();
    setScale(scale);
    const QPointF scenePoint = m_pixmapItem.mapToScene(m_anchorItemPos);
    const QPointF q = scenePoint - QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    center -= QPointF(m_anchorViewPos) - q;
    centerOn(center);
    requestScaling();
}

void GraphicsImageViewer::finishZoomStep()
{
    m_currentFitMode = currentScale() == m_fitWindowScale ? FitWindow : FitFree;
}

void GraphicsImageViewer::zoom(float scale)
{
    if (!hasImage())
        return;
    setZoomAnchor(viewportCenter());
    zoomTo(scale);
    centerIfFits();
    snapToEdges();
    finishZoomStep();
}

void GraphicsImageViewer::zoomIn()
{
    zoom(float(currentScale() * (1.0 + m_zoomStep)));
}

void GraphicsImageViewer::zoomOut()
{
    zoom(float(currentScale() * (1.0 - m_zoomStep)));
}

bool GraphicsImageViewer::pointerOverViewer() const
{
    return isVisible() && viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()));
}

void GraphicsImageViewer::zoomStepAtCursor(double factor)
{
    if (!hasImage())
        return;
    if (!pointerOverViewer()) {
        zoom(float(currentScale() * factor));
        return;
    }
    setZoomAnchor(viewport()->mapFromGlobal(QCursor::pos()));
    zoomTo(float(currentScale() * factor));
    finishZoomStep();
    centerIfFits();
    snapToEdges();
}

void GraphicsImageViewer::zoomInCursor()
{
    zoomStepAtCursor(1.0 + m_zoomStep);
}

void GraphicsImageViewer::zoomOutCursor()
{
    zoomStepAtCursor(1.0 - m_zoomStep);
}

void GraphicsImageViewer::setZoomStep(double step)
{
    m_zoomStep = step;
}

// ---------------------------------------------------------------- smooth scrolling

void GraphicsImageViewer::scrollUp()
{
    startScroll(0, -1);
}

void GraphicsImageViewer::scrollDown()
{
    startScroll(0, 1);
}

void GraphicsImageViewer::scrollLeft()
{
    startScroll(-1, 0);
}

void GraphicsImageViewer::scrollRight()
{
    startScroll(1, 0);
}

void GraphicsImageViewer::startScroll(int dx, int dy)
{
    const auto scrollAxis = [this](QTimeLine &timeLine, QScrollBar *bar, int direction) {
        if (direction == 0)
            return;
        const int value = bar->value();
        int target = direction > 0 ? value + m_scrollStep : value - m_scrollStep;
        // A request that continues a running scroll extends it from its
        // target, a little faster.
        if (timeLine.state() == QTimeLine::Running) {
            const int end = timeLine.endFrame();
            if ((direction > 0 && end >= value) || (direction < 0 && end <= value))
                target = end + (direction > 0 ? 1 : -1) * int(m_scrollStep * m_scrollAcceleration);
        }
        timeLine.stop();
        timeLine.setFrameRange(value, target);
        timeLine.start();
    };
    scrollAxis(m_hScrollTimeLine, horizontalScrollBar(), dx);
    scrollAxis(m_vScrollTimeLine, verticalScrollBar(), dy);
    if (m_lockMode == LockView)
        storeViewPosition();
}

bool GraphicsImageViewer::isScrolling() const
{
    return m_hScrollTimeLine.state() == QTimeLine::Running || m_vScrollTimeLine.state() == QTimeLine::Running;
}

void GraphicsImageViewer::stopScrolling()
{
    m_hScrollTimeLine.stop();
    m_vScrollTimeLine.stop();
}

void GraphicsImageViewer::scrollToX(int x)
{
    horizontalScrollBar()->setValue(x);
    centerIfFits();
    snapToEdges();
    viewport()->update();
    QCoreApplication::processEvents();
}

void GraphicsImageViewer::scrollToY(int y)
{
    verticalScrollBar()->setValue(y);
    centerIfFits();
    snapToEdges();
    viewport()->update();
    QCoreApplication::processEvents();
}

void GraphicsImageViewer::onScrollTimelineFinished()
{
    if (m_lockMode == LockView)
        storeViewPosition();
}

// ---------------------------------------------------------------- locks

void GraphicsImageViewer::storeViewPosition()
{
    if (!hasImage())
        return;
    const QPointF center = mapToScene(viewportCenter());
    const QRectF r = m_pixmapItem.sceneBoundingRect();
    m_viewFractionX = qBound(0.0, (center.x() + 1 - r.left()) / r.width(), 1.0);
    m_viewFractionY = qBound(0.0, (center.y() + 1 - r.top()) / r.height(), 1.0);
}

void GraphicsImageViewer::restoreViewPosition()
{
    const QRectF r = m_pixmapItem.sceneBoundingRect();
    centerOn(r.left() + r.width() * m_viewFractionX, r.top() + r.height() * m_viewFractionY);
    centerIfFits();
    snapToEdges();
}

void GraphicsImageViewer::toggleLockZoom()
{
    if (!hasImage())
        return;
    if (m_lockMode == LockZoom) {
        m_lockMode = LockNone;
    } else {
        m_lockMode = LockZoom;
        m_lockedScale = currentScale();
        m_currentFitMode = FitFree;
    }
}

void GraphicsImageViewer::toggleLockView()
{
    if (!hasImage())
        return;
    if (m_lockMode == LockView) {
        m_lockMode = LockNone;
    } else {
        m_lockMode = LockView;
        m_lockedScale = currentScale();
        m_currentFitMode = FitFree;
        storeViewPosition();
    }
}

// ---------------------------------------------------------------- animation

void GraphicsImageViewer::setFrameCallback(FrameCallback callback, void *userData)
{
    m_frameCallback = callback;
    m_frameCallbackData = userData;
}

void GraphicsImageViewer::displayAnimation(std::unique_ptr<QMovieProxy> movie)
{
    if (!movie || !movie->isValid())
        return;
    closeImage();
    m_movie = std::move(movie);
    m_movie->jumpToFrame(0);
    m_pixmapItem.setTransformationMode(m_smoothAnimation ? Qt::SmoothTransformation : Qt::FastTransformation);
    QPixmap frame = m_movie->currentPixmap();
    if (m_frameCallback)
        m_frameCallback(&frame, m_frameCallbackData);
    emit frameChanged(m_movie->currentFrameNumber(), frame.toImage());
    if (!m_movie)
        return;
    setFramePixmap(std::make_unique<QPixmap>(frame));
    emit durationChanged(m_movie->nextFrameDelay(), m_movie->frameCount());
    if (!m_movie)
        return;
    fitNewPicture();
    startAnimation();
}

void GraphicsImageViewer::startAnimation()
{
    if (!m_movie || m_movie->frameCount() <= 1)
        return;
    stopAnimation();
    emit animationPaused(false);
    if (m_movie)
        m_animationTimer->start(qMax(0, m_movie->nextFrameDelay()));
}

void GraphicsImageViewer::stopAnimation()
{
    if (!m_movie)
        return;
    emit animationPaused(true);
    m_animationTimer->stop();
}

void GraphicsImageViewer::pauseResume()
{
    if (!m_movie)
        return;
    if (m_animationTimer->isActive())
        stopAnimation();
    else
        startAnimation();
}

void GraphicsImageViewer::setLoopPlayback(bool mode)
{
    const bool restart = m_movie && mode && !m_loopPlayback;
    m_loopPlayback = mode;
    if (restart)
        startAnimation();
}

void GraphicsImageViewer::showCurrentFrame()
{
    QPixmap frame = m_movie->currentPixmap();
    if (m_frameCallback)
        m_frameCallback(&frame, m_frameCallbackData);
    emit frameChanged(m_movie->currentFrameNumber(), frame.toImage());
    // Frames of the shown size replace it in place; another size is placed
    // (and fitted, or kept at the locked scale) like a new picture.
    auto copy = std::make_unique<QPixmap>(frame);
    if (m_pixmap && frame.size() == m_pixmap->size())
        setFramePixmap(std::move(copy));
    else
        showPixmap(std::move(copy));
}

void GraphicsImageViewer::onAnimationTimer()
{
    if (!m_movie)
        return;
    if (m_movie->currentFrameNumber() == m_movie->frameCount() - 1) {
        if (!m_loopPlayback) {
            emit animationPaused(true);
            emit playbackFinished();
            return;
        }
        m_movie->jumpToFrame(0);
    } else if (!m_movie->jumpToNextFrame()) {
        stopAnimation();
        return;
    }
    showCurrentFrame();
    if (m_movie)
        m_animationTimer->start(qMax(0, m_movie->nextFrameDelay()));
}

bool GraphicsImageViewer::showAnimationFrame(int frame)
{
    if (!m_movie || frame < 0 || frame >= m_movie->frameCount())
        return false;
    if (frame == m_movie->currentFrameNumber())
        return true;
    if (frame < m_movie->currentFrameNumber())
        m_movie->jumpToFrame(0);
    // Bounded, so a source that never reports the frame cannot hang the view.
    for (int steps = m_movie->frameCount(); steps > 0 && m_movie->currentFrameNumber() != frame; --steps) {
        if (!m_movie->jumpToNextFrame())
            break;
    }
    showCurrentFrame();
    return true;
}

void GraphicsImageViewer::nextFrame()
{
    if (!m_movie)
        return;
    const int next = m_movie->currentFrameNumber() + 1;
    showAnimationFrame(next >= m_movie->frameCount() ? 0 : next);
}

void GraphicsImageViewer::prevFrame()
{
    if (!m_movie)
        return;
    const int previous = m_movie->currentFrameNumber() - 1;
    showAnimationFrame(previous < 0 ? m_movie->frameCount() - 1 : previous);
}

// ---------------------------------------------------------------- visibility

void GraphicsImageViewer::show()
{
    setAttribute(Qt::WA_MouseTracking, false);
    QGraphicsView::show();
    setAttribute(Qt::WA_MouseTracking, true);
}

void GraphicsImageViewer::hide()
{
    setAttribute(Qt::WA_MouseTracking, false);
    QGraphicsView::hide();
}

void GraphicsImageViewer::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    m_pressPos = mapFromGlobal(QCursor::pos());
    const QWidget *parent = parentWidget();
    if (parent ? !parent->isVisible() : !isVisible())
        return;
    stopScrolling();
    if (hasImage())
        updateScaleRange();
    switch (m_currentFitMode) {
    case FitWindow:
        applyFitWindow();
        break;
    case FitWidth:
        applyFitWidth();
        break;
    case FitOriginal:
    case FitFree:
        centerIfFits();
        snapToEdges();
        break;
    }
    viewport()->update();
    m_scalingTimer->start();
    if (m_lockMode == LockView)
        storeViewPosition();
}

void GraphicsImageViewer::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    QCoreApplication::processEvents();
    if (m_currentFitMode == FitOriginal)
        applyScale(1.0f);
}

// ---------------------------------------------------------------- input

bool GraphicsImageViewer::nativeMagnifyEvent(float delta, float deltaX, float deltaY)
{
    Q_UNUSED(deltaX);
    Q_UNUSED(deltaY);
    if (m_userInputEnabled) {
        if (delta > 0)
            zoomInCursor();
        else if (delta < 0)
            zoomOutCursor();
    }
    return m_userInputEnabled;
}

bool GraphicsImageViewer::nativeSmartMagnifyEvent(float delta, float deltaX, float deltaY)
{
    Q_UNUSED(delta);
    Q_UNUSED(deltaX);
    Q_UNUSED(deltaY);
    if (m_userInputEnabled) {
        if (m_currentFitMode == FitOriginal || m_currentFitMode == FitFree)
            setFitWindow();
        else if (m_currentFitMode == FitWindow)
            setFitOriginal();
    }
    return m_userInputEnabled;
}

bool GraphicsImageViewer::nativeSwipeEvent(float delta, float deltaX, float deltaY)
{
    Q_UNUSED(delta);
    Q_UNUSED(deltaX);
    Q_UNUSED(deltaY);
    return true;
}

bool GraphicsImageViewer::handleNativeGesture(QNativeGestureEvent *event)
{
    const float value = float(event->value());
    const QPointF delta = event->delta();
    bool handled = false;
    switch (event->gestureType()) {
    case Qt::ZoomNativeGesture:
        handled = nativeMagnifyEvent(value, float(delta.x()), float(delta.y()));
        break;
    case Qt::SmartZoomNativeGesture:
        handled = nativeSmartMagnifyEvent(value, float(delta.x()), float(delta.y()));
        break;
    case Qt::SwipeNativeGesture:
        handled = nativeSwipeEvent(value, float(delta.x()), float(delta.y()));
        break;
    default:
        return false;
    }
    event->setAccepted(handled);
    return handled;
}

bool GraphicsImageViewer::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture)
        return pinchTriggered(static_cast<QGestureEvent *>(event));
    if (event->type() == QEvent::NativeGesture && handleNativeGesture(static_cast<QNativeGestureEvent *>(event)))
        return true;
    return QGraphicsView::event(event);
}

bool GraphicsImageViewer::viewportEvent(QEvent *event)
{
    // Touchpad gestures arrive at the viewport, which does not hand them on.
    if (event->type() == QEvent::NativeGesture && handleNativeGesture(static_cast<QNativeGestureEvent *>(event)))
        return true;
    return QGraphicsView::viewportEvent(event);
}

bool GraphicsImageViewer::pinchTriggered(QGestureEvent *event)
{
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    if (pinch && pointerOverViewer() && (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)) {
        event->accept(pinch);
        if (pinch->totalScaleFactor() != 1.0)
            nativeMagnifyEvent(float(pinch->totalScaleFactor() - 1.0), 0.0f, 0.0f);
        return true;
    }
    return false;
}

void GraphicsImageViewer::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (!m_userInputEnabled || event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd)
        return;
    // The wheel zooms about the pointer; it never scrolls.
    m_mouseState = WheelZoom;
    const int delta = event->angleDelta().y();
    if (delta > 0)
        zoomInCursor();
    else if (delta < 0)
        zoomOutCursor();
    m_mouseState = Idle;
}

void GraphicsImageViewer::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void GraphicsImageViewer::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    if (!m_userInputEnabled || !hasImage() || event->isAccepted())
        return;
    m_dragPos = m_pressPos = event->position().toPoint();
    if (event->button() == Qt::RightButton)
        setZoomAnchor(m_pressPos);
    buttonHeld = true;
}

void GraphicsImageViewer::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    if (!m_userInputEnabled || !hasImage())
        return;
    const Qt::MouseButtons buttons = event->buttons();
    if (!(buttons & (Qt::LeftButton | Qt::RightButton))) {
        // Let the owner see plain pointer moves (it shows the cursor again).
        event->ignore();
        return;
    }
    if (!buttonHeld || m_mouseState == WheelZoom)
        return;
    const QPoint pos = event->position().toPoint();

    if (buttons & Qt::LeftButton) {
        if (m_mouseState == Idle) {
            if (scaledImageFits()) {
                m_mouseState = DragOutPending;
            } else {
                m_mouseState = Panning;
                viewport()->setCursor(Qt::ClosedHandCursor);
            }
        }
        if (m_mouseState == DragOutPending) {
            if (std::abs(pos.x() - m_pressPos.x()) > m_dragOutDistance
                || std::abs(pos.y() - m_pressPos.y()) > m_dragOutDistance) {
                m_mouseState = Idle;
                emit draggedOut();
            }
        } else if (m_mouseState == Panning && !scaledImageFits()) {
            scrollBy(m_dragPos.x() - pos.x(), m_dragPos.y() - pos.y());
            m_dragPos = pos;
            if (m_lockMode == LockView)
                storeViewPosition();
        }
        return;
    }

    // Right button: a vertical drag zooms about the press point, moving up
    // enlarges, by 0.3 % per device pixel.
    if (m_mouseState != DragZoom && std::abs(m_pressPos.y() - pos.y()) <= m_dragZoomThreshold / m_devicePixelRatio)
        return;
    viewport()->setCursor(Qt::SizeVerCursor);
    m_mouseState = DragZoom;
    if (qint64(viewport()->width()) * viewport()->height() > m_largeViewportArea)
        m_forceFastScaling = true;
    const int dy = m_dragPos.y() - pos.y();
    const float step = float(dy) * 0.003f;
    const float newScale = float(currentScale() * (1.0 + m_devicePixelRatio * double(step)));
    m_currentFitMode = FitFree;
    m_dragPos = pos;
    zoomTo(newScale);
    centerIfFits();
    snapToEdges();
    if (currentScale() == m_fitWindowScale)
        m_currentFitMode = FitWindow;
}

void GraphicsImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    buttonHeld = false;
    if (!m_userInputEnabled) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    viewport()->unsetCursor();
    if (m_forceFastScaling) {
        m_forceFastScaling = false;
        m_pixmapItem.setTransformationMode(transformationMode());
    }
    if (!hasImage() || m_mouseState == Idle) {
        // A plain click belongs to the owner.
        QGraphicsView::mouseReleaseEvent(event);
        event->ignore();
    } else {
        event->accept();
    }
    m_mouseState = Idle;
}
