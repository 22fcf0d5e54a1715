#pragma once

#include <QImage>

class QIODevice;

// Decodes a whole JPEG file of three colour components (YCbCr or RGB) straight
// into a QImage::Format_BGR888 picture, with the decoder's settings that Qt's
// JPEG reader uses at full size, so the pixels are the ones that reader gives,
// in blue, green, red order without a conversion pass afterwards. Null when
// the device is not a mapped file, the stream is of another kind (grey, CMYK),
// the decoder fails, or the picture passes the readers' allocation limit: the
// caller then reads it the ordinary way.
QImage decodeJpegBgr888(QIODevice *device);
