#pragma once

#include "filmrowops.h"
#include "filmtypes.h"

#include <cstdint>

// The film context: sRGB transfer tables in 12-bit (8-bit pictures) and
// 16-bit linear light, histograms, the automatic-levels curve and the
// brightness and contrast tables. One owner creates it once and reuses it;
// one context serves one caller at a time.
struct FilmContext
{
    uchar *encode8 = nullptr; // 4096: linear 12-bit -> 8-bit sRGB
    std::uint16_t *linear8 = nullptr; // 256: 8-bit sRGB -> linear 0..4095
    std::uint16_t *encode16 = nullptr; // 65536: linear 16-bit -> 16-bit sRGB
    std::uint16_t *linear16 = nullptr; // 65536: 16-bit sRGB -> linear 0..65535
    std::uint16_t *levelCurve = nullptr; // 4096
    std::uint16_t *gammaTable = nullptr; // 4096
    uchar *contrastTable = nullptr; // 256
    std::uint16_t *gammaTable16 = nullptr; // 65536
    std::uint16_t *contrastTable16 = nullptr; // 65536
    int histBlue[256] = {};
    int histGreen[256] = {};
    int histRed[256] = {};
    int histLuma[256] = {};
    double levelGain = 1.0;
    int measuredWidth = 0;
    int measuredHeight = 0;
};

int FilmCreateContext(FilmContext **out);
int FilmDestroyContext(FilmContext *context);

int FilmHistograms(FilmContext *context, const FilmImage *image);
int FilmAutoLevels(FilmContext *context);
int FilmApplyLevels(FilmContext *context, const FilmImage *image);

void FilmGammaTable(std::uint16_t table[4096], int amount);
void FilmGammaTable16(std::uint16_t table[65536], int amount);
int FilmApplyGamma(FilmContext *context, int amount, const FilmImage *image);
// The 8-bit brightness as a row step, for running it with others in one
// pass; rebuilds the context's table like FilmApplyGamma and returns what it
// returns for an 8-bit picture.
int filmAddGamma(FilmRowOps &ops, FilmContext *context, int amount);

void FilmContrastTable(uchar table[256], int amount);
void FilmContrastTable16(std::uint16_t table[65536], int amount);
int FilmApplyContrast(FilmContext *context, int amount, const FilmImage *image);

int FilmSharpen(uchar *bgr, int width, int height, int stride, int amount);
int FilmSharpenImage(FilmContext *context, int amount, const FilmImage *image);

// Region forms, for working through a large picture piece by piece.
// FilmHistogramsRegion clears the histograms first when `clear` is set and
// otherwise adds the region's counts to them.
int FilmHistogramsRegion(FilmContext *context, const FilmImageRegion *region, bool clear);
int FilmApplyLevelsRegion(FilmContext *context, const FilmImageRegion *region);
int FilmApplyGammaRegion(FilmContext *context, int amount, const FilmImageRegion *region);
int FilmApplyContrastRegion(FilmContext *context, int amount, const FilmImageRegion *region);
