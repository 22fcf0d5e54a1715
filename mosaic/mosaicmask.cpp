/*
 * Makes mosaic masks from a picture's transparency and builds the resource paths of the template
 * shapes.
 */
#include "mosaicmask.h"

#include <QString>

namespace MosaicMask {

QImage invertedAlpha(const QImage &picture)
{
    // createAlphaMask gives opaque pixels the set bit, which its colour table shows as black;
    // inverting the bits makes them white.
    QImage mask = picture.createAlphaMask();
    mask.invertPixels();
    return mask;
}

QImage fromTemplate(int n)
{
    if (n < FirstTemplate || n > LastTemplate)
        return QImage();
    return invertedAlpha(QImage(QStringLiteral(":/mask/mask_%1.png").arg(n)));
}

QString templateIconPath(int n)
{
    return QStringLiteral(":/mask/mask_%1_small.png").arg(n);
}

} // namespace MosaicMask
