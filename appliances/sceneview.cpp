#include "sceneview.h"

#include "abstractscene.h"

#include <QAction>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QOpenGLWidget>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int shadowLength = 64;
constexpr int shadowDepth = 8;
constexpr double zoomInFactor = 1.1;
constexpr double zoomOutFactor = 0.9;

} // namespace

SceneView::SceneView(QWidget *parent)
    : QGraphicsView(parent)
{
    setInteractive(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAcceptDrops(true);
    setFrameStyle(0);
    setTransparentBase();

    // A window shortcut: Ctrl+V works wherever the focus is in the view's
    // window, unless a focused text field takes the paste itself.
    auto *paste = new QAction(tr("Paste"), this);
    paste->setShortcut(QKeySequence::Paste);
    addAction(paste);
    connect(paste, &QAction::triggered, this, &SceneView::slotPasteActionTriggered);
}

SceneView::~SceneView() = default;

void SceneView::setScene(AbstractScene *scene)
{
    if (scene == m_scene)
        return;
    if (m_scene)
        disconnect(m_scene, nullptr, this, nullptr);
    m_scene = scene;
    QGraphicsView::setScene(scene);
    if (!scene)
        return;
    connect(scene, &QObject::destroyed, this, &SceneView::slotSceneDestroyed);
    connect(scene, &AbstractScene::sceneSizeChanged, this, &SceneView::slotLayoutScene);
    updateSceneLayout();
}

double SceneView::snapped(double scale)
{
    return scale > 0.999 && scale < 1.0111 ? 1.0 : scale;
}

void SceneView::setViewScale(double scale)
{
    if (scale == m_viewScale)
        return;
    applyScale(snapped(scale));
}

void SceneView::zoomToFit()
{
    if (!m_scene)
        return;
    const QSize sceneSize = m_scene->sceneSize();
    // The viewport without scroll bars: a fitted scene needs none.
    const QSize viewportSize = maximumViewportSize();

    double target = 0;
    if (sceneSize.width() != 0 && sceneSize.height() != 0) {
        const double fit = std::min(
            double(viewportSize.height()) / sceneSize.height(), double(viewportSize.width()) / sceneSize.width());
        // A scene smaller than the viewport shows at 100 %, never enlarged.
        target = fit > 1 ? 1.0 : snapped(fit);
    }
    // A scene without a size gets the scale 0 and is not drawn until the
    // next fit; the handles keep their plain size at 0.
    if (target != m_viewScale)
        applyScale(target);
    m_fitMode = true;
}

void SceneView::setMinimumScale(double scale)
{
    m_minimumScale = scale;
}

void SceneView::setOpenGL(bool enabled)
{
    if (enabled == m_openGL)
        return;
    m_openGL = enabled;
    if (enabled) {
        setViewport(new QOpenGLWidget);
        setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    } else {
        setViewport(new QWidget);
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    }
    setTransparentBase();
    viewport()->update();
}

void SceneView::setEdgeShadow(bool enabled)
{
    m_edgeShadow = enabled;
    viewport()->update();
}

void SceneView::slotLayoutScene()
{
    if (m_scene)
        updateSceneLayout();
}

void SceneView::slotUpdateViewTransform()
{
    QTransform transform;
    if (m_viewScale != 1.0)
        transform.scale(m_viewScale, m_viewScale);
    if (m_scene) {
        const QRectF rect = m_scene->sceneRect();
        const QPointF centre = rect.center();
        transform.translate(centre.x(), centre.y());
        if (m_scene->rotation() != 0)
            transform.rotate(m_scene->rotation(), Qt::ZAxis);
        const QPointF tilt = m_scene->perspective();
        if (!tilt.isNull()) {
            transform.rotate(tilt.y(), Qt::XAxis);
            transform.rotate(tilt.x(), Qt::YAxis);
        }
        transform.translate(-centre.x(), -centre.y());
    }
    setTransform(transform);
    if (m_scene)
        updateSceneLayout();
}

void SceneView::slotPasteActionTriggered()
{
    // A view made non-interactive shows its scene for looking only: what a
    // paste added there could not be selected, moved or deleted.
    if (m_scene && isInteractive())
        m_scene->pasteFromClipboard();
}

void SceneView::slotSceneDestroyed(QObject *object)
{
    if (object == m_scene)
        m_scene = nullptr;
}

void SceneView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier || !m_scene || !m_scene->allowsWheelZoom()) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    event->accept();

    // One step per event, whatever the size of the turn.
    const int delta = event->angleDelta().y();
    double scale = m_viewScale;
    if (delta < 0) {
        if (m_viewScale <= m_minimumScale)
            return;
        scale = snapped(std::max(m_viewScale * zoomOutFactor, m_minimumScale));
    } else if (delta > 0) {
        if (m_viewScale >= MaximumScale)
            return;
        scale = m_viewScale * zoomInFactor;
        scale = scale >= MaximumScale ? MaximumScale : snapped(scale);
    } else {
        return;
    }

    // The point under the pointer stays where it is.
    const ViewportAnchor anchor = transformationAnchor();
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    applyScale(scale);
    setTransformationAnchor(anchor);
}

void SceneView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (m_scene)
        updateSceneLayout();
    if (m_fitMode)
        zoomToFit();
}

void SceneView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // The window's layout may not have placed the view yet (a widget keeps
    // the size it had while hidden until then); it has, once the events
    // queued before this one are handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_scene && isVisible())
                updateSceneLayout();
        },
        Qt::QueuedConnection);
}

void SceneView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    if (!m_edgeShadow)
        return;
    // Scrolling moves the painted pixels, the strips with them: repaint the
    // bands where the strips were moved to and where they belong.
    const QRect area = viewport()->contentsRect();
    viewport()->update(QRect(area.x(), area.y(), area.width(), shadowDepth + std::max(0, dy)));
    const int extra = std::max(0, -dx);
    viewport()->update(QRect(area.width() - shadowDepth - extra, 0, shadowDepth + extra, area.height()));
}

void SceneView::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (m_topShadow.isNull())
        makeShadowStrips();
    if (!m_edgeShadow)
        return;

    // In viewport coordinates, so the strips stay on the edges whatever the
    // zoom or the scroll position.
    const QRect area = viewport()->contentsRect();
    painter->save();
    painter->resetTransform();
    painter->drawTiledPixmap(QRect(area.x(), area.y(), area.width(), shadowDepth), m_topShadow);
    painter->drawTiledPixmap(QRect(area.width() - shadowDepth, 0, shadowDepth, area.height()), m_rightShadow);
    painter->restore();
}

void SceneView::applyScale(double scale)
{
    // Cleared first: scroll bars shown or hidden by the new transform resize
    // the viewport, which must not refit to the scale being left.
    m_fitMode = false;
    m_viewScale = scale;
    slotUpdateViewTransform();
    if (m_scene)
        m_scene->setViewScale(scale);
    emit viewScaleChanged();
}

void SceneView::updateSceneLayout()
{
    // A view that is not on screen has no size of its own to offer (one
    // never shown has Qt's default): the scene keeps its size until the view
    // shows. Otherwise a canvas that follows its view would pull its items
    // into that size as soon as a mode is built on it.
    m_scene->resizeScene(isVisible() ? viewport()->contentsRect().size() : m_scene->sceneSize());

    QSize shown = m_scene->sceneSize();
    if (!transform().isIdentity()) {
        const QRectF mapped = transform().mapRect(m_scene->sceneRectF());
        shown = QSize(qRound(mapped.width()), qRound(mapped.height()));
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Read again: showing or hiding a scroll bar resizes the viewport.
    const QSize viewportSize = viewport()->contentsRect().size();
    const bool larger = viewportSize.width() < shown.width() || viewportSize.height() < shown.height();
    setDragMode(larger ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    viewport()->update();
}

void SceneView::setTransparentBase()
{
    QPalette palette = QGuiApplication::palette();
    palette.setBrush(QPalette::Base, Qt::NoBrush);
    setPalette(palette);
}

void SceneView::makeShadowStrips()
{
    QPixmap strip(shadowLength, shadowDepth);
    strip.fill(Qt::transparent);
    QLinearGradient gradient(0, 0, 0, shadowDepth);
    gradient.setColorAt(0.0, QColor(0, 0, 0, 64));
    gradient.setColorAt(0.4, QColor(0, 0, 0, 16));
    gradient.setColorAt(0.7, QColor(0, 0, 0, 5));
    gradient.setColorAt(1.0, QColor(0, 0, 0, 0));
    {
        QPainter painter(&strip);
        painter.fillRect(strip.rect(), gradient);
    }
    m_topShadow = strip;
    // Turned a quarter clockwise, the dark side lies on the right.
    m_rightShadow = strip.transformed(QTransform().rotate(90), Qt::FastTransformation);
}
