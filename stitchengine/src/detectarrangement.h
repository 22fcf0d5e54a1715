#pragma once

// The full arrangement detection: three layout trials on the same photos
// (grid, row, column), their costs compared with a relative margin of 21%,
// close calls settled by SIFT matching of the overlaps the competing
// arrangements imply, and a long row tested for a closed 360-degree ring.

#include "panoengine.h"

#include <functional>

// Orders the photos and shapes the grid: the entries end in their cells, the
// layout and render mode follow the arrangement chosen. 0 done, -1
// cancelled, -2 no engine, -3 a level image or region was not available, -5
// no trial found an arrangement.
int DetectArrangement(PanoEngine *engine, int maxCols, int maxRows);

// The level at which the detection cuts overlap regions for SIFT: the first
// at which half the smallest photo lies below 256 pixels a side, kept within
// the working and the coarsest level.
int PanoSiftLevel(const PanoEngine &engine);

// The overlap of photos a and b at a level when b's pixel (0, 0) lies at
// (dx, dy) of a (level pixels): in a's pixels and in b's.
struct PanoOverlapRegions
{
    RECT a {};
    RECT b {};
};
PanoOverlapRegions PanoOverlapAt(const PanoImageEntry &a, const PanoImageEntry &b, int dx, int dy, int level);

// Whether SIFT finds photo b at (dx, dy) of photo a (coarsest-level pixels),
// matching their overlap regions at the level: 1 yes, 0 no, -1 cancelled, -3
// a level image or region was not available.
int PanoConfirmLink(PanoEngine *engine, PanoImageEntry &a, PanoImageEntry &b, int dx, int dy, int level);

enum class PanoTrial { Grid, Row, Column };
// The links whose confirmation decides a close call.
enum class PanoTrialLinks { RowLinks, GridDownLinks, GridRightLinks };

// The arrangement chosen from the row cost N, the column cost O and the grid
// cost v (2050 for a trial without arrangement): the cheapest, unless a
// rival within 21% is favoured by the SIFT confirmation of a set of links.
// confirmed answers 1 or 0, or an error that ends the choice.
int PanoChooseTrial(
    double N, double O, double v, const std::function<int(PanoTrialLinks)> &confirmed, PanoTrial *chosen);
