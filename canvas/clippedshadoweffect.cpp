#include "clippedshadoweffect.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

QT_BEGIN_NAMESPACE
// The blur of Qt's own drop shadow, which QtWidgets exports without a public
// declaration. Blurring with it keeps the shadow of an item cut to the view
// the same, pixel for pixel, as Qt's shadow of the whole item.
Q_WIDGETS_EXPORT void qt_blurImage(
    QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

namespace {

// How far beyond the pixels that show the item is still drawn, so that the
// blur gives those pixels what it would give them from the whole item. Qt's
// blur takes what a pixel adds down to 2/255 over its radius; from twice the
// radius and a pixel on, what lies further changes a pixel that shows by
// less than a fifth of a step of 255.
int blurReach(double blurRadius, const QPointF &offset)
{
    return int(std::ceil(2 * (blurRadius + 1) + std::max(std::abs(offset.x()), std::abs(offset.y()))));
}

// What the painter's device shows, in the device coordinates of an effect
// (the world transform applied, the device's pixel ratio not).
QRect shownArea(const QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    QSizeF size(device->width(), device->height());
    // A widget measures itself in logical pixels, images and pixmaps in
    // their own.
    if (device->devType() != QInternal::Widget)
        size /= device->devicePixelRatio();
    QRectF shown(QPointF(0, 0), size);
    if (painter->hasClipping())
        shown &= painter->worldTransform().mapRect(painter->clipBoundingRect());
    return shown.toAlignedRect();
}

// The part of whole (the effect's rectangle) drawn when shown is what the
// device shows. The blur works on a copy halved in size, which it stretches
// back over the image's size: the part starts an even number of pixels from
// whole's corner, and has even sides where whole has room, so that its
// pixels are halved and stretched as whole's are.
QRect partToDraw(const QRect &whole, const QRect &shown, int reach)
{
    QRect part = whole & shown.adjusted(-reach, -reach, reach, reach);
    if (part.isEmpty())
        return {};
    part.setLeft(part.left() - (part.left() - whole.left()) % 2);
    part.setTop(part.top() - (part.top() - whole.top()) % 2);
    if (part.width() % 2 != 0 && part.right() < whole.right())
        part.setRight(part.right() + 1);
    if (part.height() % 2 != 0 && part.bottom() < whole.bottom())
        part.setBottom(part.bottom() + 1);
    return part;
}

} // namespace

ClippedShadowEffect::ClippedShadowEffect(QObject *parent)
    : QGraphicsDropShadowEffect(parent)
{
}

void ClippedShadowEffect::draw(QPainter *painter)
{
    const QRect whole = boundingRectFor(sourceBoundingRect(Qt::DeviceCoordinates)).toAlignedRect();
    const QRect part = partToDraw(whole, shownArea(painter), blurReach(blurRadius(), offset()));
    if (part == whole || (blurRadius() <= 0 && offset().isNull())) {
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    if (part.isEmpty())
        return;

    // The part of the item, drawn as the painter would draw it, on a pixmap
    // of the part's size.
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap source(QRectF(part.topLeft(), QSizeF(part.size()) * ratio).toAlignedRect().size());
    source.setDevicePixelRatio(ratio);
    source.fill(Qt::transparent);
    {
        QPainter sourcePainter(&source);
        sourcePainter.setRenderHints(painter->renderHints());
        sourcePainter.setWorldTransform(painter->worldTransform() * QTransform::fromTranslate(-part.x(), -part.y()));
        drawSource(&sourcePainter);
    }

    // The shadow as Qt's drop shadow makes it: the part's alpha moved by the
    // offset, blurred, and filled with the colour.
    QImage moved(source.size(), QImage::Format_ARGB32_Premultiplied);
    moved.setDevicePixelRatio(ratio);
    moved.fill(0);
    {
        QPainter movedPainter(&moved);
        movedPainter.setCompositionMode(QPainter::CompositionMode_Source);
        movedPainter.drawPixmap(offset(), source);
    }
    QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(ratio);
    shadow.fill(0);
    {
        QPainter shadowPainter(&shadow);
        qt_blurImage(&shadowPainter, moved, blurRadius(), false, true);
    }
    {
        QPainter shadowPainter(&shadow);
        shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shadowPainter.fillRect(shadow.rect(), color());
    }

    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(part.topLeft(), shadow);
    painter->drawPixmap(part.topLeft(), source);
    painter->restore();
}
