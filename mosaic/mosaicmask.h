#pragma once

#include <QImage>

// The masks of the mosaic: one bit per pixel, white where a picture is opaque
// and black where it is transparent. QImage::setAlphaChannel applies one,
// stretched over a picture of another size.
namespace MosaicMask {

// The first and last templates (1 to 8) of the resources; 1 keeps the
// whole picture.
inline constexpr int FirstTemplate = 1;
inline constexpr int LastTemplate = 8;

// A mask from the picture's alpha channel (opaque from an alpha of 128 on).
QImage invertedAlpha(const QImage &picture);

// The mask of template n: ":/mask/mask_<n>.png"; null for an n without one.
QImage fromTemplate(int n);

// The template's small icon, ":/mask/mask_<n>_small.png".
QString templateIconPath(int n);

} // namespace MosaicMask
