#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// Small geometry and mask helpers shared by the modes.

// The first of dir/base.suffix, dir/base_1.suffix, dir/base_2.suffix ... that
// does not exist. A name without a dot is numbered the same way, without a
// suffix (dir/name, dir/name_1, ...).
QString makeUniqueFileName(const QString &fileName, const QString &dir);

// Scales width x height so that it covers boxWidth x boxHeight, keeping the
// aspect ratio, and returns the scale. Returns 0 and changes nothing when a
// side is 0; returns 1 and changes nothing when covering needs enlarging and
// enlarge is false.
double scaleSizeToCover(int *width, int *height, int boxWidth, int boxHeight, bool enlarge);

// Scales width x height to fit inside boxWidth x boxHeight, keeping the aspect
// ratio, enlarging as well as shrinking. Changes nothing when a side is 0.
void scaleSizeToFit(int *width, int *height, int boxWidth, int boxHeight);

// When size does not fit inside rect, the outputs receive size scaled to fit
// and the result is the scale less 0.001 (so that rounding never overshoots);
// otherwise the outputs receive size itself and the result is 1. Null outputs
// are skipped.
double fitScaleInRect(QSize size, const QRect &rect, double *outWidth, double *outHeight);

// A one-bit mask of the image's coverage: Format_MonoLSB, colour 0 white and
// colour 1 black; for 32-bit images a bit is set where alpha is non-zero, for
// any other depth every bit is set.
QImage alphaToMonoMask(const QImage &image);
