#pragma once

#include "canvasbackground.h"
#include "canvasborder.h"

#include <QPixmap>
#include <QRect>
#include <QSize>

class QPainter;

// What a canvas paints behind and around its items, as plain functions of the
// painter and the settings.
namespace CanvasBackdrop {

// The 100 x 100 tile of a transparent background on screen: light grey with
// dark grey squares of 50 x 50 at (0, 0) and (50, 50).
QPixmap checkerTile();

// Fills exposed (scene coordinates, inside the scene) by the background mode;
// the gradient runs from the top to sceneHeight. The checker shows only on
// screen (not while rendering), fixed to the scene.
void paintFill(QPainter *painter, const QRect &exposed, int sceneHeight, const CanvasBackground &background,
    const QPixmap &checker, bool rendering);

// The strips along the flagged edges of a scene of sceneSize, in the border
// colour with the border's alpha. Top and bottom run the full width; left and
// right fill only the height between them, so no corner is painted twice.
void paintBorder(QPainter *painter, const QSize &sceneSize, const CanvasBorder &border);

} // namespace CanvasBackdrop
