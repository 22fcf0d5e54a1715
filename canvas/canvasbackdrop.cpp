/*
 * Paints a canvas's backdrop in two independent steps: a fill of the exposed area, chosen by the
 * background mode, and strips along the flagged scene edges. Both work in scene coordinates on a
 * painter the caller owns. Nothing is kept between calls, so the caller holds the checker tile and
 * passes it to each fill.
 */
#include "canvasbackdrop.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace CanvasBackdrop {

namespace {
constexpr int checkerSize = 100;
}

QPixmap checkerTile()
{
    QPixmap tile(checkerSize, checkerSize);
    tile.fill(Qt::lightGray);
    QPainter painter(&tile);
    const int half = checkerSize / 2;
    painter.fillRect(0, 0, half, half, Qt::darkGray);
    painter.fillRect(half, half, half, half, Qt::darkGray);
    return tile;
}

void paintFill(QPainter *painter, const QRect &exposed, int sceneHeight, const CanvasBackground &background,
    const QPixmap &checker, bool rendering)
{
    switch (background.mode) {
    case 0:
        if (!rendering && background.showChecker) {
            // The tile offset keeps the pattern fixed to the scene, whatever
            // part of it is exposed.
            painter->drawTiledPixmap(
                exposed, checker, QPoint(exposed.left() % checkerSize, exposed.top() % checkerSize));
        } else {
            // Under source-over composition a transparent fill changes no pixel, so what the
            // target already holds stays.
            painter->fillRect(exposed, Qt::transparent);
        }
        break;
    case 1:
        painter->fillRect(exposed, background.color);
        break;
    case 2: {
        // The gradient spans the scene, not the exposed part, so partial repaints join up: in a
        // scene 600 high, a strip at y = 300 gets the midway colour.
        QLinearGradient gradient(0, 0, 0, sceneHeight);
        gradient.setColorAt(0, background.gradientTop);
        gradient.setColorAt(1, background.gradientBottom);
        const QPainter::CompositionMode previous = painter->compositionMode();
        // Source mode replaces the pixels, alpha included, instead of blending a translucent
        // gradient over them.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(exposed, gradient);
        painter->setCompositionMode(previous);
        break;
    }
    default:
        break;
    }
}

void paintBorder(QPainter *painter, const QSize &sceneSize, const CanvasBorder &border)
{
    if (!border.top && !border.left && !border.bottom && !border.right)
        return;
    QColor color = border.color;
    // The border's alpha replaces the colour's own, and 300 becomes 255.
    color.setAlpha(std::clamp(border.alpha, 0, 255));
    const int w = sceneSize.width();
    const int h = sceneSize.height();
    const int b = std::max(0, border.width);
    if (border.top)
        painter->fillRect(QRect(0, 0, w, b), color);
    if (border.bottom)
        painter->fillRect(QRect(0, h - b, w, b), color);
    // Rows top to bottom - 1 of the strips between the top and bottom ones.
    const int top = border.top ? b : 0;
    // With h = 100, b = 10 and both strips on, the sides run from 10 to 90; an overlap would blend
    // a translucent colour twice.
    const int bottom = h - (border.bottom ? b : 0);
    if (border.left)
        painter->fillRect(QRect(0, top, b, bottom - top), color);
    if (border.right)
        painter->fillRect(QRect(w - b, top, b, bottom - top), color);
}

} // namespace CanvasBackdrop
