/*
 * Shows two pictures in two panes and keeps their zoom and scroll equal while the pictures have
 * the same size. Commands arrive as signals of this widget: absolute ones go to both panes, while
 * steps pass through forwardStep(), which picks one pane when they are synchronised. The pane that
 * changes reports back to onScaleChanged() or onPositionChanged(), which mirrors the change to the
 * other under the m_mirroring flag. The right pane is the main one: it answers the queries about
 * scale, fit and size, and the left can be hidden. displayImages() and the two setters decide
 * again on each new picture whether the panes are synchronised.
 */
#include "baimageviewerwidget.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

// Passing null for both makes the other constructor create the viewers.
BAImageViewerWidget::BAImageViewerWidget(QWidget *parent)
    : BAImageViewerWidget(nullptr, nullptr, parent)
{
}

// Takes over viewers that are passed in: they become children of this widget and are held by its
// members, so the caller must not delete them.
BAImageViewerWidget::BAImageViewerWidget(GraphicsImageViewer *left, GraphicsImageViewer *right, QWidget *parent)
    : QWidget(parent)
{
    m_layout.setContentsMargins(1, 1, 1, 1);
    m_layout.setSpacing(1);
    setLayout(&m_layout);
    setAttribute(Qt::WA_TranslucentBackground);
    // With tracking on, mouse moves are delivered even while no button is pressed.
    setAttribute(Qt::WA_MouseTracking);

    if (!left)
        left = new GraphicsImageViewer(this);
    left->setParent(this);
    m_leftViewer.reset(left);
    // Added before the right viewer, which puts it first in the layout; the equal stretch of 1
    // gives both the same share of the space.
    m_layout.addWidget(left, 1);
    setupViewer(left);

    if (!right)
        right = new GraphicsImageViewer(this);
    right->setParent(this);
    m_rightViewer.reset(right);
    m_layout.addWidget(right, 1);
    setupViewer(right);

    // setupViewer() has hidden both panes, so the ones wanted are shown here once the layout is
    // complete.
    m_rightViewer->show();
    if (m_sideBySide)
        m_leftViewer->show();
    m_viewersActive = true;
    // Comes last because connecting the controls needs both viewers.
    enableControls();
}

BAImageViewerWidget::~BAImageViewerWidget()
{
    // The viewers outlive this widget until the event loop deletes them;
    // none of their signals may reach the half-destroyed widget meanwhile.
    for (GraphicsImageViewer *viewer : { m_leftViewer.get(), m_rightViewer.get() }) {
        // This call cuts the viewer's signals to the widget, and the next one cuts the widget's
        // signals to the viewer.
        viewer->disconnect(this);
        disconnect(viewer);
    }
}

void BAImageViewerWidget::setupViewer(GraphicsImageViewer *viewer)
{
    viewer->setExpandImage(false);
    // Passed on as it is, while the next three go to slots that filter and mirror. These
    // connections and the filter ones last as long as the widget, whether the controls are on or
    // off.
    connect(viewer, &GraphicsImageViewer::scalingRequested, this, &BAImageViewerWidget::scalingRequested);
    connect(viewer, &GraphicsImageViewer::scaleChanged, this, &BAImageViewerWidget::onScaleChanged);
    connect(viewer, &GraphicsImageViewer::scaleRangeChanged, this, &BAImageViewerWidget::onScaleRangeChanged);
    connect(viewer, &GraphicsImageViewer::positionChanged, this, &BAImageViewerWidget::onPositionChanged);
    connect(this, &BAImageViewerWidget::setFilterNearest, viewer, &GraphicsImageViewer::setFilterNearest);
    connect(this, &BAImageViewerWidget::setFilterBilinear, viewer, &GraphicsImageViewer::setFilterBilinear);
    viewer->hide();
}

// Whatever is not the right viewer is taken for the left one, so pass one of the two.
GraphicsImageViewer *BAImageViewerWidget::otherViewer(const QObject *viewer) const
{
    return viewer == m_rightViewer.get() ? m_leftViewer.get() : m_rightViewer.get();
}

// ---------------------------------------------------------------- activity and controls

void BAImageViewerWidget::activate(bool withLeft)
{
    // When the panes are already active withLeft has no effect; use setSideBySide() to change the
    // left pane then.
    if (m_viewersActive)
        return;
    m_rightViewer->show();
    if (withLeft)
        m_leftViewer->show();
    m_viewersActive = true;
}

void BAImageViewerWidget::deactivate()
{
    if (!m_viewersActive)
        return;
    // Cleared before the pictures are closed, so imageRect(), currentScale() and sourceSize()
    // already give their neutral answers to anything that asks during the closing.
    m_viewersActive = false;
    m_rightViewer->closeImage();
    m_rightViewer->hide();
    m_leftViewer->closeImage();
    m_leftViewer->hide();
}

void BAImageViewerWidget::setSideBySide(bool on)
{
    // While inactive the request is dropped and m_sideBySide keeps its value.
    if (!m_viewersActive)
        return;
    m_rightViewer->show();
    if (on)
        m_leftViewer->show();
    else
        m_leftViewer->hide();
    // The right pane is the reference here, unlike in setSynchronized(), which copies from the
    // left.
    if (on && m_synchronized)
        m_leftViewer->scrollTo(
            m_rightViewer->horizontalScrollBar()->value(), m_rightViewer->verticalScrollBar()->value());
    m_sideBySide = on;
}

// Can be called again after disconnectControls(), which leaves some of these links in place.
void BAImageViewerWidget::connectControls(GraphicsImageViewer *viewer)
{
    // A unique connection makes a repeated link a no-op; otherwise one lock toggle would arrive
    // twice and cancel itself out.
    const auto link
        = [this, viewer](auto signal, auto slot) { connect(this, signal, viewer, slot, Qt::UniqueConnection); };
    link(&BAImageViewerWidget::toggleLockZoom, &GraphicsImageViewer::toggleLockZoom);
    link(&BAImageViewerWidget::toggleLockView, &GraphicsImageViewer::toggleLockView);
    // An absolute scale can go to both panes: asking for 2.0 twice still gives 2.0, which is not
    // true of a step.
    link(&BAImageViewerWidget::zoom, &GraphicsImageViewer::zoom);
    link(&BAImageViewerWidget::fitWindow, &GraphicsImageViewer::setFitWindow);
    link(&BAImageViewerWidget::fitWidth, &GraphicsImageViewer::setFitWidth);
    link(&BAImageViewerWidget::fitOriginal, &GraphicsImageViewer::setFitOriginal);
    connect(viewer, &GraphicsImageViewer::draggedOut, this, &BAImageViewerWidget::draggedOut, Qt::UniqueConnection);
    viewer->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    viewer->enableUserInput();
}

void BAImageViewerWidget::disconnectControls(GraphicsImageViewer *viewer)
{
    // The lock toggles and the absolute zoom stay connected.
    disconnect(this, &BAImageViewerWidget::fitWindow, viewer, nullptr);
    // A null slot removes the links from this signal to the viewer, whichever slot they lead to.
    disconnect(this, &BAImageViewerWidget::fitWidth, viewer, nullptr);
    disconnect(this, &BAImageViewerWidget::fitOriginal, viewer, nullptr);
    disconnect(viewer, &GraphicsImageViewer::draggedOut, this, &BAImageViewerWidget::draggedOut);
    // Clicks and wheel turns over the pane go to this widget, which passes
    // them on.
    viewer->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    viewer->disableUserInput();
}

// Chooses the pane under the mouse, so that a zoom at the cursor uses the picture the user points
// at. A hidden left pane, or a cursor outside it, gives the right one.
GraphicsImageViewer *BAImageViewerWidget::stepTarget() const
{
    GraphicsImageViewer *left = m_leftViewer.get();
    // The cursor position is in screen coordinates and has to be mapped into the viewport before
    // the test.
    if (left->isVisible() && left->viewport()->rect().contains(left->viewport()->mapFromGlobal(QCursor::pos())))
        return left;
    return m_rightViewer.get();
}

// While the widget is hidden the mirroring slots return early, so the single step would stay in
// one pane. That is why both panes get the step when hidden, just as when they are not
// synchronised.
template <typename Step> void BAImageViewerWidget::forwardStep(Step step)
{
    // Synchronised panes mirror each other's zoom and scroll, so a step sent
    // to both would be applied twice to each.
    if (m_synchronized && isVisible()) {
        (stepTarget()->*step)();
        return;
    }
    (m_rightViewer.get()->*step)();
    (m_leftViewer.get()->*step)();
}

void BAImageViewerWidget::enableControls()
{
    // Needed because the step links below use lambdas, which a unique connection cannot recognise;
    // a second pass would make each step count twice.
    if (m_controlsOn)
        return;
    connectControls(m_rightViewer.get());
    connectControls(m_leftViewer.get());
    const auto step = [this](auto signal, auto slot) {
        // A lambda cannot be named when disconnecting, so the handle is kept for
        // disableControls().
        m_stepConnections.push_back(connect(this, signal, this, [this, slot] { forwardStep(slot); }));
    };
    step(&BAImageViewerWidget::zoomIn, &GraphicsImageViewer::zoomIn);
    step(&BAImageViewerWidget::zoomOut, &GraphicsImageViewer::zoomOut);
    step(&BAImageViewerWidget::zoomInCursor, &GraphicsImageViewer::zoomInCursor);
    step(&BAImageViewerWidget::zoomOutCursor, &GraphicsImageViewer::zoomOutCursor);
    step(&BAImageViewerWidget::scrollUp, &GraphicsImageViewer::scrollUp);
    step(&BAImageViewerWidget::scrollDown, &GraphicsImageViewer::scrollDown);
    step(&BAImageViewerWidget::scrollLeft, &GraphicsImageViewer::scrollLeft);
    step(&BAImageViewerWidget::scrollRight, &GraphicsImageViewer::scrollRight);
    m_controlsOn = true;
}

void BAImageViewerWidget::disableControls()
{
    if (!m_controlsOn)
        return;
    disconnectControls(m_rightViewer.get());
    disconnectControls(m_leftViewer.get());
    for (const QMetaObject::Connection &connection : m_stepConnections)
        disconnect(connection);
    // The handles are dead now; dropping them keeps the list from growing each time the controls
    // are turned on and off.
    m_stepConnections.clear();
    m_controlsOn = false;
}

// ---------------------------------------------------------------- pictures

bool BAImageViewerWidget::displayImages(const QPixmap *left, std::unique_ptr<QPixmap> right)
{
    // Tested before anything changes, so a refused pair leaves the current pictures and the
    // synchronisation as they were.
    if (!left || left->isNull() || !right || right->isNull())
        return false;
    // Set from the new sizes before either picture is displayed, so signals raised while
    // displaying already follow the new state. Two pictures of 800x600 synchronise; 800x600 with
    // 801x600 does not.
    m_synchronized = left->size() == right->size();
    if (!m_viewersActive) {
        m_rightViewer->show();
        if (m_sideBySide)
            m_leftViewer->show();
        m_viewersActive = true;
    }
    m_rightViewer->displayImage(std::move(right));
    // The left picture belongs to the caller, so the viewer gets its own copy; QPixmap shares its
    // data, which keeps the copy cheap. The right one was handed over and is moved.
    m_leftViewer->displayImage(std::make_unique<QPixmap>(*left));
    return true;
}

void BAImageViewerWidget::setRightImage(std::unique_ptr<QPixmap> pixmap, bool display)
{
    if (!pixmap || pixmap->isNull())
        return;
    if (display)
        m_rightViewer->displayImage(std::move(pixmap));
    else
        m_rightViewer->updateImage(std::move(pixmap));
    // Must follow the change of picture, because sizesMatch() reads the viewers. It also overrides
    // an earlier setSynchronized(false) when the sizes agree.
    m_synchronized = sizesMatch();
}

void BAImageViewerWidget::setLeftImage(std::unique_ptr<QPixmap> pixmap, bool display)
{
    if (!pixmap || pixmap->isNull())
        return;
    if (display)
        m_leftViewer->displayImage(std::move(pixmap));
    else
        m_leftViewer->updateImage(std::move(pixmap));
    // As for the right picture, the sizes are compared once the viewer has the new one.
    m_synchronized = sizesMatch();
}

bool BAImageViewerWidget::sizesMatch() const
{
    // The hasImage() tests keep two empty panes, whose sizes could agree, from counting as a
    // match.
    return m_rightViewer->hasImage() && m_leftViewer->hasImage()
        && m_rightViewer->sourceSize() == m_leftViewer->sourceSize();
}

// ---------------------------------------------------------------- synchronisation

void BAImageViewerWidget::setSynchronized(bool on)
{
    if (on == m_synchronized)
        return;
    // Asking for synchronisation with pictures of different size, or with one missing, leaves it
    // off without any report.
    if (on && sizesMatch()) {
        m_synchronized = true;
        // The right pane takes over the left one's scale first and its scroll position second,
        // since equal scroll values show the same part only at equal scales.
        m_rightViewer->zoom(float(m_leftViewer->currentScale()));
        m_rightViewer->scrollTo(
            m_leftViewer->horizontalScrollBar()->value(), m_leftViewer->verticalScrollBar()->value());
    } else {
        m_synchronized = false;
    }
}

void BAImageViewerWidget::onScaleChanged(double scale)
{
    // A pane changed by mirroring reports nothing of its own; the change is
    // reported once, for the pane that started it.
    if (!isVisible() || m_mirroring)
        return;
    // sender() is meaningful only while a signal is being delivered, so this slot must not be
    // called directly.
    const QObject *source = sender();
    if (m_synchronized) {
        GraphicsImageViewer *other = otherViewer(source);
        // Without the flag the other pane's own report would come back here and start mirroring in
        // the opposite direction.
        m_mirroring = true;
        other->zoom(float(scale));
        other->viewport()->update();
        m_mirroring = false;
    }
    // A change in a hidden left pane is not reported, because the user sees the right one alone.
    if (source == m_rightViewer.get() || (source == m_leftViewer.get() && m_leftViewer->isVisible()))
        emit scaleChanged(scale);
}

void BAImageViewerWidget::onScaleRangeChanged(double minScale, double maxScale)
{
    // The range follows the right pane alone, in line with minScale() and maxScale().
    if (isVisible() && sender() == m_rightViewer.get())
        emit scaleRangeChanged(minScale, maxScale);
}

void BAImageViewerWidget::onPositionChanged(int x, int y)
{
    if (!isVisible() || m_mirroring || !m_synchronized)
        return;
    // Both scenes have the same geometry, so at equal scales the same
    // scroll values show the same part of both pictures.
    m_mirroring = true;
    // The arguments are scroll bar values, not picture coordinates, and go to the pane that did
    // not send them.
    otherViewer(sender())->scrollTo(x, y);
    m_mirroring = false;
}

// ---------------------------------------------------------------- queries

QRect BAImageViewerWidget::imageRect() const
{
    // An empty rectangle tells the caller that no pane is active.
    if (!m_rightViewer || !m_viewersActive)
        return QRect();
    return m_rightViewer->scaledImageRect();
}

double BAImageViewerWidget::currentScale() const
{
    // 1.0 is the neutral scale for inactive panes, so callers can multiply or divide by it.
    return m_viewersActive ? m_rightViewer->currentScale() : 1.0;
}

double BAImageViewerWidget::minScale() const
{
    return m_rightViewer->minScale();
}

double BAImageViewerWidget::maxScale() const
{
    return m_rightViewer->maxScale();
}

ImageFitMode BAImageViewerWidget::fitMode() const
{
    // The right pane speaks for both here, as fit commands are sent to the two of them.
    return m_rightViewer->fitMode();
}

ScalingFilter BAImageViewerWidget::scalingFilter() const
{
    return m_rightViewer->scalingFilter();
}

bool BAImageViewerWidget::lockZoomEnabled() const
{
    return m_rightViewer->lockZoomEnabled();
}

bool BAImageViewerWidget::lockViewEnabled() const
{
    return m_rightViewer->lockViewEnabled();
}

QSize BAImageViewerWidget::sourceSize() const
{
    return m_viewersActive ? m_rightViewer->sourceSize() : QSize(0, 0);
}

QImage BAImageViewerWidget::rightImage() const
{
    return m_rightViewer->image();
}

QImage BAImageViewerWidget::leftImage() const
{
    return m_leftViewer->image();
}

void BAImageViewerWidget::setZoomStep(double step)
{
    // Both panes get the same step, so zooming feels the same whichever of them stepTarget()
    // picks.
    m_rightViewer->setZoomStep(step);
    m_leftViewer->setZoomStep(step);
}

void BAImageViewerWidget::setDirection(QBoxLayout::Direction direction)
{
    // Switches between panes next to each other and panes on top of each other without touching
    // the viewers or their pictures.
    m_layout.setDirection(direction);
}

void BAImageViewerWidget::setLayoutMargins(int left, int top, int right, int bottom)
{
    m_layout.setContentsMargins(left, top, right, bottom);
}

// ---------------------------------------------------------------- slots

void BAImageViewerWidget::setFitMode(ImageFitMode mode)
{
    // Works through the signals so that both panes follow. With the controls disabled those links
    // are cut and the call has no effect on the panes.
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
    // There is nothing to apply for a free scale, so the current one stays.
    case FitFree:
        break;
    }
}

void BAImageViewerWidget::slotZoomIn()
{
    // Goes through forwardStep(), so it does nothing to the panes while the controls are disabled.
    emit zoomIn();
}

void BAImageViewerWidget::slotZoomOut()
{
    emit zoomOut();
}

void BAImageViewerWidget::slotZoom(double scale)
{
    // Reaches both viewers directly and, unlike the zoom steps, keeps working after
    // disableControls().
    emit zoom(scale);
}

void BAImageViewerWidget::closeImage()
{
    // Closes the pictures but leaves the panes shown and active; deactivate() is the call that
    // also hides them.
    m_rightViewer->closeImage();
    m_leftViewer->closeImage();
}

void BAImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    m_rightViewer->onFullscreenModeChanged(mode);
    m_leftViewer->onFullscreenModeChanged(mode);
}

void BAImageViewerWidget::showContextMenu()
{
    showContextMenu(QCursor::pos());
}

void BAImageViewerWidget::showContextMenu(QPoint pos)
{
    Q_UNUSED(pos);
}

void BAImageViewerWidget::hideContextMenu()
{
}

// ---------------------------------------------------------------- events

void BAImageViewerWidget::mousePressEvent(QMouseEvent *event)
{
    // An ignored event travels on to the parent widget. This is how clicks get through when the
    // panes are transparent for the mouse.
    event->ignore();
}

void BAImageViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

void BAImageViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Passed to the parent like the clicks, so it can follow a whole drag from press to release.
    event->ignore();
}

void BAImageViewerWidget::keyPressEvent(QKeyEvent *event)
{
    // Accepting without acting stops keys that arrive here from travelling on to the parent
    // widget.
    event->accept();
}

bool BAImageViewerWidget::focusNextPrevChild(bool next)
{
    Q_UNUSED(next);
    // Returning false keeps Tab from moving the focus; the key then arrives in keyPressEvent()
    // like any other.
    return false;
}

void BAImageViewerWidget::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
}

void BAImageViewerWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void BAImageViewerWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}
