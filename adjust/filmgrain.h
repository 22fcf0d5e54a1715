#pragma once

#include "filmdata.h"
#include "filmtypes.h"
#include "rand15.h"

#include <cstdint>
#include <vector>

// Film grain: a seeded Gaussian noise tile spread over the picture by
// copying, optionally zoomed (coarser grain), then added to every pixel in
// proportion to a grain-response table looked up by the pixel's colour.
// Grain of one type is always the same noise: its generator is seeded with
// the type, so a render can be repeated exactly.

// A grain-response table: 16 x 16 x 16 cells of (blue, green, red)
// multipliers in 1/256, the cell of a pixel at FilmData::grainCell.
struct FilmGrainTable
{
    uchar cell[FilmData::GrainTableSize];
};
static_assert(sizeof(FilmGrainTable) == FilmData::GrainTableSize, "grain tables are stored byte for byte");

// The parameters of one grain type.
struct FilmGrainType
{
    double amplitude; // T
    bool colour; // three independent samples per pixel, else one for all
    double gain; // R
    double growth; // amplitude growth per unit of scale above 1 (L)
    double zoomGrowth; // zoom growth per unit of scale above 1 (O)
    double baseZoom; // zoom at scale 1 (M)
};

// The type's row, for types 1..23; null for any other.
const FilmGrainType *filmGrainType(int type);

// The amplitude of a type's noise and the zoom of its field at a strength and
// scale. Zero amplitude and no zoom for unknown types.
struct FilmGrainShape
{
    double amplitude = 0.0;
    double zoom = 1.0;
};
FilmGrainShape filmGrainShape(int type, int strength, double scale);

// The generator of one grain field: the project's 15-bit generator, seeded
// with the grain type, and the value the polar method keeps in reserve. A
// field owns its generator, so drawing grain neither disturbs nor depends on
// any other user of random numbers.
struct FilmRandom
{
    explicit FilmRandom(std::uint32_t seed)
        : generator(seed)
    {
    }
    int next() { return generator.next(); }

    zt::Rand15 generator;
    bool spareReady = false;
    double spare = 0.0;
};

// A standard normal value by the polar method: every second call returns the
// value kept from the one before without drawing.
double FilmGaussianNoise(FilmRandom &random);
// A value uniform in -1..1.
double FilmUniformNoise(FilmRandom &random);

// The noise tile, 300 x 200 pixels of three samples (blue, green, red).
constexpr int FilmGrainTilePixels = 300 * 200;
std::vector<std::int16_t> filmGrainTile(int type, double amplitude, FilmRandom &random);

// Where a zoom of the field takes its crop from: cropWidth x cropHeight
// pixels at (x, y), drawn from the generator (x first).
struct FilmNoiseCrop
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
FilmNoiseCrop filmNoiseCrop(int width, int height, double zoom, FilmRandom &random);

// The two source taps or four source taps and weights (in 1/1024) that make
// output position `position` when `cropSize` samples are enlarged to
// `fullSize`; unused taps carry weight 0. The taps are clamped to the crop;
// `first` is the first tap before clamping (the others follow it), which
// lies at most two samples before the crop and the last tap at most two
// after it.
struct FilmResampleTaps
{
    int tap[4];
    int weight[4];
    int first;
};
FilmResampleTaps filmResampleTaps(int position, int cropSize, int fullSize, bool cubic);

// The cubic B-spline basis at x (0 outside -2..2).
double FilmBSplineWeight(double x);

// Enlarge a crop of three-sample pixels (cropWidth x cropHeight) to
// width x height, first along rows, then along columns; 0, -2 when the
// intermediate rows cannot be allocated.
int FilmResampleBilinear(
    const std::int16_t *crop, int cropWidth, int cropHeight, std::int16_t *out, int width, int height);
int FilmResampleBspline(
    const std::int16_t *crop, int cropWidth, int cropHeight, std::int16_t *out, int width, int height);

// Zooms a field in place by `zoom` around a random crop: -1 for a zoom below
// 1, 0 and nothing done up to 1.000001, bilinear below 2, cubic from 2 on;
// -2 when memory runs out.
int FilmResampleNoise(std::int16_t *field, int width, int height, double zoom, FilmRandom &random);

// The whole grain field of a width x height picture, three signed samples per
// pixel: all zero for an unknown type; 0, -2 when it cannot be allocated.
int FilmGrainField(std::vector<std::int16_t> &field, int width, int height, int type, int strength, double scale);

// Adds the grain of `type` to a BGR picture in place, shaped per pixel by the
// response table; 0, -2 when memory runs out. Computed in row bands without
// holding the whole field; identical to adding FilmGrainField's samples.
int FilmApplyGrain(
    const FilmGrainTable &table, int type, int strength, double scale, uchar *bgr, int width, int height, int stride);

// A 256-entry response curve for a type (a quarter circle, ramps or a
// constant, by type); 0.
int FilmGrainResponse(int type, std::uint16_t curve[256]);
