#pragma once

#include <QImage>
#include <QSize>

// The pixel steps that turn a picture's BGR working copy into what its pixmap
// shows, each in one pass over row bands on every core. The results are
// those of QImage's own conversions, setAlphaChannel and mirrored, byte for
// byte, without their intermediate copies.
namespace PictureCompose {

// The alpha that QImage::setAlphaChannel(mask) gives a picture of `size`:
// the mask's grey levels, stretched smoothly when the sizes differ; as
// Format_Alpha8. Null for a null mask or when memory runs out.
QImage alphaFor(const QImage &mask, const QSize &size);

// The image in format, as QImage::convertToFormat gives it, converted in
// bands of rows on every core; null when memory runs out.
QImage converted(const QImage &image, QImage::Format format);

// What compose writes: premultiplied ARGB32 with an alpha, RGB32 without.
QImage::Format outputFormat(bool withAlpha);

// Copies the pixels of `from` into `to`, an image of the same size, format
// and row length.
void copyPixels(const QImage &from, QImage &to);

// Writes the Format_BGR888 picture into `out` (its size, in outputFormat),
// with the alpha (null, or Format_Alpha8 of its size) multiplied in, then
// mirrored horizontally and vertically as asked; `out` must not be shared.
void compose(const QImage &bgr, const QImage &alpha, bool flipH, bool flipV, QImage &out);

} // namespace PictureCompose
