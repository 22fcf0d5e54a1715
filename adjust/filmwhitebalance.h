#pragma once

#include "filmrowops.h"
#include "filmtypes.h"

#include <cstdint>

// White balance of 8-bit BGR pictures: a scene white given as colour
// temperature and tint becomes a Bradford adaptation matrix in 12-bit linear
// light with per-channel highlight caps. The matrix and caps are process-wide
// state: only one thread at a time may set or apply a white balance.

struct ColorContext
{
    void *reserved = nullptr;
    std::uint16_t *linearTable = nullptr; // 256 entries: sRGB code -> linear 0..4095
    uchar *encodeTable = nullptr; // 4096 entries: linear -> sRGB code
};

struct WhiteBalanceRequest
{
    int mode = 0;
    int temperature = 5000;
    int tint = 10;
};

// Modes of a WhiteBalanceRequest.
enum WhiteBalanceMode : int {
    WhiteBalanceNeutral = 0,
    WhiteBalanceGrayWorld = 1,
    WhiteBalancePreset5500 = 2,
    WhiteBalancePreset6500 = 3,
    WhiteBalancePreset7500 = 4,
    WhiteBalancePreset2850 = 5,
    WhiteBalancePreset3800 = 6,
    WhiteBalancePreset5500Tint0 = 7,
    WhiteBalanceGiven = 8,
};

struct FilmMat3
{
    double m[9] = {};
};

int FilmCreateColorContext(ColorContext **out);
int FilmDestroyColorContext(ColorContext *context);
void FilmBuildLinearTable(std::uint16_t table[256]);
void FilmBuildSrgbTable(uchar table[4096]);

int FilmApplyWhiteBalance(ColorContext *context, const WhiteBalanceRequest *request, const FilmImage *image);
// The same as a row step: selects the white for the request now (measuring
// the image in grey-world mode) and adds its correction to `ops`; returns
// what FilmApplyWhiteBalance returns.
int filmAddWhiteBalance(
    FilmRowOps &ops, ColorContext *context, const WhiteBalanceRequest *request, const FilmImage *image);
int FilmSelectWhiteBalance(int mode, int temperature, int tint, const uchar *bgr, int width, int height, int stride,
    const std::uint16_t *linearTable);
int FilmSetWhiteBalance(int temperature, int tint);
int FilmGrayWorldMeans(double *gainBlue, double *gainGreen, double *gainRed, const uchar *bgr, int width, int height,
    int stride, const std::uint16_t *linearTable);
int FilmEstimateTemperatureTint(int *temperature, int *tint, double gainRed, double gainGreen, double gainBlue);
int FilmEstimateWhiteChromaticity(double xy[2], const double neutral[3]);
int FilmCctFromChromaticity(double out[2], const double xy[2]);
int FilmChromaticityFromCct(double xy[2], const double in[2]);
int FilmBuildWhiteBalanceMatrix(const double xy[2]);
void FilmBradfordMatrix(FilmMat3 *out, const double fromXy[2], const double toXy[2]);
int FilmEncodeSrgb8(uchar *bgr, int width, int height, int stride);
int FilmDecodeSrgb8(uchar *bgr, int width, int height, int stride);
int FilmWhiteBalanceProbe();

// The process-wide state the last build left (for inspection).
const FilmMat3 &filmWhiteBalanceMatrix();
const double *filmWhiteBalanceCaps(); // blue, green, red

// 3 x 3 helpers (row-major; vectors of three doubles).
void FilmD50White(double xy[2]);
void FilmMat3Set(
    FilmMat3 *out, double a, double b, double c, double d, double e, double f, double g, double h, double i);
void FilmMat3Copy(FilmMat3 *out, const FilmMat3 *in);
void FilmMat3CopyReversed(FilmMat3 *out, const FilmMat3 *in);
void FilmMat3MulVec(double out[3], const FilmMat3 *m, const double v[3]);
void FilmMat3Mul(FilmMat3 *out, const FilmMat3 *left, const FilmMat3 *right);
void FilmMat3Scale(FilmMat3 *out, const FilmMat3 *in, double factor);
void FilmMat3Blend(FilmMat3 *out, double t, const FilmMat3 *a, const FilmMat3 *b);
double FilmMat3MaxElement(const FilmMat3 *m);
double FilmVec3Max(const double v[3]);
void FilmMat3NormalizeRows(FilmMat3 *m);
int FilmMat3Invert(FilmMat3 *out, const FilmMat3 *in);
void FilmXyzToXy(double xy[2], const double xyz[3]);
void FilmXyToXyz(double xyz[3], const double xy[2]);
