#pragma once

#include "pictureadjustments.h"

#include <QMutex>

#include <vector>

struct ColorContext;
struct FilmContext;

using uchar = unsigned char;

// Turns an adjustment record into changed pixels: runs the enabled steps of
// the filter library, in a fixed order, in place over an 8-bit BGR buffer.
// The library contexts and the scratch image are made on first need and kept,
// so later re-renders reuse their tables. Every operation holds the mutex.
class PictureAdjuster
{
public:
    PictureAdjuster(int width, int height);
    ~PictureAdjuster();
    PictureAdjuster(const PictureAdjuster &) = delete;
    PictureAdjuster &operator=(const PictureAdjuster &) = delete;

    void setAdjustments(const PictureAdjustments &adjustments);

    // Runs the steps on the buffer in place; always 1, whatever the steps
    // report.
    int applyAdjustments(uchar *bgr, int width, int height, int stride);

    // The scratch image of the constructed size (24-bit rows rounded up to 4
    // bytes), allocated on first use; null when memory runs out.
    uchar *scratchBuffer();

    // Creates the film context and measures this picture into it, unless a
    // context exists already; 0.
    int prepareFilmContext(uchar *data, int width, int height, int stride);

private:
    bool ensureFilmContext(uchar *data, int width, int height, int stride);
    uchar *scratchFor(std::size_t bytes);

    FilmContext *filmContext = nullptr;
    ColorContext *colorContext = nullptr;
    int width = 0;
    int height = 0;
    std::vector<uchar> scratch;
    PictureAdjustments adjustments;
    QMutex mutex;
};

// The processor's own helpers and pixel steps (the first argument is unused).
float curveExponent(int curve);
int detailLevelFor(int detail);
double randomHalfToOne();
double mixValues(double t, double a, double b);
void applyVibrance(
    PictureAdjuster *adjuster, const uchar *src, uchar *dst, int width, int height, int stride, int amount);
void applySepia(PictureAdjuster *adjuster, uchar *bgr, int width, int height, int stride);
void applyPowerCurve(
    PictureAdjuster *adjuster, const uchar *src, uchar *dst, int width, int height, int stride, float exponent);
