#pragma once

// CSeamFinder: where two overlapping warped photos meet, and the blend
// across that line. Image A is the side already composited (the canvas, a
// row strip or a stored piece), image B the photo being added; B receives
// the blend and, left of the band, A's pixels.
//
// The search works on a map whose rows run along the seam: for photos side
// by side (a seam along rows) map rows are pixel rows and map columns pixel
// columns; for photos one above the other (a seam along columns) the map is
// transposed. A always lies on the low side across the seam.
//
// Stages: the difference map of the overlap, the seam search
// (seamsearch.h), the work kept for the pair preview, then in a band of
// 2 halfBand + 1 map columns around the seam a three-level Laplacian blend
// channel by channel (seampyramid.h) with Q12 weights (4096 = all A), and
// A's side copied into B.

#include "panotypes.h"
#include "seampyramid.h"
#include "seamsearch.h"
#include "wincompat.h"

#include <array>
#include <cstdint>
#include <vector>

class CImage;
class CMask;
struct PanoCell;
struct PanoEngine;
struct PanoImageEntry;

// At most this difference (of 765) counts as a match around a seam point:
// the blend feathers across such a run instead of cutting.
constexpr int SeamLowDifference = 45;
constexpr int SeamLevels = 3;

// A collapsed Q12 value as a byte: negative -> 0, beyond 0xFFFFF -> 255.
inline std::uint8_t SeamWriteBack(std::int32_t v)
{
    return v < 0 ? 0 : v > 0xFFFFF ? 255 : std::uint8_t(v >> 12);
}

// The level-0 weights of one band row (bandWidth = 2 halfBand + 1 values,
// Q12, 4096 = all A). A marked seam point feathers over the runs of
// `left` and `right` low differences beside it; an unmarked one cuts hard,
// the seam pixel going to B.
void SeamRowWeights(bool marked, int left, int right, int halfBand, std::int32_t *weights);

class CSeamFinder
{
public:
    CSeamFinder() = default;
    CSeamFinder(const CSeamFinder &) = delete;
    CSeamFinder &operator=(const CSeamFinder &) = delete;

    // The two images (both locked, 24-bit) with their coverage masks.
    void Init(PanoEngine *engine, CImage *imageA, CMask *maskA, CImage *imageB, CMask *maskB);
    // Seam and blend for one overlap, a rectangle in canvas pixels; originA
    // and originB give the canvas positions (left, top) of the two images;
    // entry receives the seam and its difference map as work files. 0 (done,
    // or no seam: an overlap 7 pixels or less across or along, no wide rows,
    // a seam under 32 rows, one too long for the outline), -1 cancelled, -2 a
    // buffer or pyramid step failed, -3 a work file was not written (no seam).
    int Find(const RECT &overlap, const RECT &originA, const RECT &originB, PanoImageEntry *entry, bool alongRows,
        int progressFrom, int progressTo);
    // Reroutes the stored seam of the pair whose A side is the entry at cell
    // through the point of points (overlaps in the two images' pixels) and
    // blends the pair again; seamOut receives the new outline. changed is
    // cleared when the request changes nothing or is refused; with checkOnly
    // only the request is vetted. 0, -1, -2, or -3 when the stored difference
    // map cannot be read or does not fit the overlap.
    int FindPairSeam(const PanoCell &cell, bool alongRows, const RECT &overlapA, const RECT &overlapB,
        const PanoPointTriple &points, bool checkOnly, bool &changed, SeamOutline &seamOut);

    CImage *imageA = nullptr;
    CMask *maskA = nullptr;
    CImage *imageB = nullptr;
    CMask *maskB = nullptr;
    PanoEngine *engine = nullptr;
    // Receives the seam work; the entry of A's side.
    PanoImageEntry *entry = nullptr;
    // The seam of the last search; empty when none is placed.
    SeamOutline seam;
    RECT overlapA {};
    RECT overlapB {};
    bool alongRows = true;
    std::array<SeamBandPlane, SeamLevels> bandA;
    std::array<SeamBandPlane, SeamLevels> bandB;
    std::array<SeamWeightPlane, SeamLevels> weights;
    // The blended levels of the channel at hand.
    std::array<SeamWeightPlane, SeamLevels> blended;
    // bandWidth x bandRows: 1 where a pixel belongs to the low-difference run
    // around its row's seam point; per band row the run's length on each side.
    std::vector<std::uint8_t> marks;
    std::vector<std::array<std::int32_t, 2>> extents;
    // bandWidth x bandRows: which photos cover each band pixel (1 A, 2 B),
    // taken once from the masks as they are before the blend.
    std::vector<std::uint8_t> coverage;
    SeamScratch scratch;
    std::int32_t mapWidth = 0;
    std::int32_t mapHeight = 0;
    std::int32_t halfBand = 0;
    std::int32_t bandWidth = 0;
    std::int32_t bandRows = 0;
    // 0 blue, 1 green, 2 red.
    std::int32_t channel = 0;
    // The difference map of the pair at hand, rows along the seam.
    std::vector<std::uint16_t> map;

    // The stages after the search, each on the members above.
    // Marks the low-difference run around each row's seam point (values of
    // SeamLowDifference or less, within halfBand) from map and seam.
    void MarkBand();
    // The blend of the band from the marks, reporting from `from` to `to`:
    // 0, -1 cancelled, -2 a pyramid step failed.
    int BlendRun(int from, int to);
    // Level 0 of bandA and bandB for `channel`: a pixel covered by neither
    // photo takes the background's channel, one covered by one photo its
    // value on both sides; on the red channel B's mask takes A's pixels.
    void FillBand();
    // Level 0 of `blended` into image B's `channel`.
    void WriteBand();
    // A's pixels into B (and B's mask) left of the band.
    void CopySideA();

private:
    int OverlapStep(int from, int to);
    void BuildDifferenceMap();
    int SaveWork();
    // The band's size around the seam and its marks; the map goes.
    void PrepareBand();
    int BlendChannel(double x, double d);
    void MarkCoverage();
    // Calls visit(i, k0, first, last, sideA, sideB) for every band row i
    // with a seam point: band column k stands for map column k0 + k, map
    // columns first .. last lie in the band and the map, and the two side
    // lines give the photos' pixels along the row.
    template <typename Visit> void ForEachBandRow(Visit visit);
    void FreeBand();
    int SeamRowAt(int i) const;
};
