/*
 * Keeps a scene's size, zoom, perspective and rotation and announces changes to them. Setters
 * return early on an unchanged value, so listeners hear only of real changes. A new size is passed
 * on through the virtual sceneResized(), called last so that overrides find the new rectangle in
 * place.
 */
#include "abstractscene.h"

#include <algorithm>

namespace {
bool rendering = false;
}

AbstractScene::AbstractScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

void AbstractScene::setViewScale(double scale)
{
    if (scale == m_viewScale)
        return;
    m_viewScale = scale;
    emit viewScaleChanged(scale);
}

void AbstractScene::setPerspective(const QPointF &perspective)
{
    if (perspective == m_perspective) // fuzzy in Qt 6
        return;
    m_perspective = perspective;
    emit scenePerspectiveChanged();
}

void AbstractScene::setRotation(double rotation)
{
    if (rotation == m_rotation)
        return;
    m_rotation = rotation;
    emit sceneRotationChanged();
}

void AbstractScene::resizeScene(const QSize &size)
{
    if (size == m_sceneSize)
        return;
    m_sceneSize = size;
    m_sceneRectF = QRectF(0, 0, size.width(), size.height());
    setSceneRect(m_sceneRectF);
    sceneResized();
}

void AbstractScene::sceneResized()
{
}

bool AbstractScene::allowsWheelZoom() const
{
    return true;
}

void AbstractScene::pasteFromClipboard()
{
}

void AbstractScene::fitSceneToItems()
{
    const QRectF bounds = itemsBoundingRect();
    // The scene starts at the origin, so the far edges count, not the bounds' own size: items
    // spanning 50 to 300 give a width of 300.
    resizeScene(QSize(std::max(10, int(bounds.right())), std::max(10, int(bounds.bottom()))));
}

bool AbstractScene::isRendering()
{
    return rendering;
}

void AbstractScene::setRendering(bool value)
{
    rendering = value;
}
