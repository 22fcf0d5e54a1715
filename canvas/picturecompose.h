#pragma once

#include <QImage>
#include <QPixmap>

// The pixel steps that turn a picture's BGR working copy into what its pixmap
// shows, each in one pass over row bands on every core. The results are
// those of QImage's own conversions, setAlphaChannel and mirrored, byte for
// byte, without their intermediate copies.
//
// The bands run on a thread pool of their own: Qt's global pool is where
// the window's painting, conversions and smooth scaling split their work,
// and a repaint would otherwise wait behind a whole picture's bands.
namespace PictureCompose {

// The image in format, as QImage::convertToFormat gives it, converted in
// bands of rows on every core; null when memory runs out.
QImage converted(const QImage &image, QImage::Format format);

// What compose writes: premultiplied ARGB32 under a mask, RGB32 without.
QImage::Format outputFormat(bool withMask);

// Whether compose may write into `pixels` as they are, for a picture of
// `size`: every output format has 32-bit pixels.
bool takesOutput(const QImage &pixels, const QSize &size);

// An image of `size` in `format` for compose to write into: `pixels`
// themselves, taken out of the argument and reinterpreted, when they take
// the output and nothing else shares them (compose writes every byte), else
// a new one. Null when memory runs out.
QImage outputOver(QImage &pixels, const QSize &size, QImage::Format format);

// Copies the pixels of `from` into `to`, an image of the same size, format
// and row length.
void copyPixels(const QImage &from, QImage &to);

// Writes the Format_BGR888 picture into `out` (its size, in outputFormat):
// under the mask (null for none, else white where opaque, of any size) as
// QImage::setAlphaChannel(mask) leaves it, then mirrored horizontally and
// vertically as asked; `out` must not be shared. A mask of the picture's
// size is read by each band for its own rows alone; one of another size is
// converted whole, on every core, and drawn stretched. Returns whether any
// pixel of `out` is less than opaque.
bool compose(const QImage &bgr, const QImage &mask, bool flipH, bool flipV, QImage &out);

// Whether QImage::setAlphaChannel(mask) leaves every pixel of an opaque
// picture opaque, so that the mask may as well be left out; worked out on
// every core.
bool leavesOpaque(const QImage &mask);

// QPixmap::fromImage with its default flags of a picture that compose wrote,
// without that call's search of every pixel for transparency: `translucent`
// is what compose returned.
QPixmap pixmapOf(QImage &&composed, bool translucent);

} // namespace PictureCompose
