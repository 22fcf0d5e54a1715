#pragma once

// CCanvasBounds: where every warped photo lands on the canvas, worked out
// before any pixel is drawn. The outline of each photo (one point per
// boundary pixel of its level picture) is taken through its camera onto the
// output surface; its bounding rectangle and its per-row and per-column
// spans become the photo's CImagePlacement, and the canvas is the union of
// the rectangles.
//
// On the cylinder and the sphere one canvas coordinate goes round (x, or y
// in the column layout): it is kept within one turn (the perimeter), while
// the other is held within five radii of the equator.
//
// The 360-degree row has a second pass: the ring's residual rotation
// (CGlobalGeometry::SolveRing) is spread along the ring, column x turned by
// angle x / perimeter about the residual axis, so the ring closes.

#include "stitchblend.h"
#include "wincompat.h"

#include <cstdint>
#include <vector>

struct PanoEngine;

class CCanvasBounds
{
public:
    // The outline of one photo in canvas points; the ring pass keeps an
    // angle beside each point. extent: the smallest and largest value of
    // the coordinate that goes round.
    struct Outline
    {
        std::vector<POINT> points;
        std::vector<double> angles;
        PanoSpan extent;
    };
    // One per grid cell, empty for a cell without a photo.
    using Outlines = std::vector<Outline>;

    CCanvasBounds(RECT *canvas, std::vector<CImagePlacement> *placements, PanoEngine *engine, int level);

    std::uint32_t level;
    std::int32_t perimeter;
    double radius;
    std::int32_t clampLow;
    std::int32_t clampHigh;
    RECT *canvas;
    std::vector<CImagePlacement> *placements;
    PanoEngine *engine;

    // Placements and canvas for the row, column, grid and planar cases. A
    // rotation model without a usable focal length leaves the canvas empty.
    void Compute();
    // Placements and canvas for the 360-degree row, with the ring's residual
    // rotation.
    void ComputeRing(const CVector3 &axis, double angle);

    // The planar camera's affine map of every boundary pixel.
    void PlanarOutlines(Outlines &outlines) const;
    // Every boundary pixel through the camera onto the surface, then the
    // passes that put photos that went round on the right turn: a row's or
    // a column's after their predecessors, a grid's beside the neighbours
    // they are linked to.
    void ProjectedOutlines(Outlines &outlines) const;
    // A surface point to a canvas point: rounded, the coordinate that goes
    // round reduced to its remainder by the perimeter (keeping its sign) and
    // taken into extent, the other clamped to [clampLow, clampHigh].
    POINT ToCanvasPoint(const CVector3 &pano, PanoSpan &extent) const;
    // The straddle fix: an outline wider than half a turn went round; its
    // part below half a turn moves up by a turn (and the extent follows
    // when asked).
    void FixStraddle(Outline &outline, bool recompute) const;
    // Each outline's bounding rectangle into its placement, the canvas their union.
    void OutlineRects(const Outlines &outlines, std::vector<CImagePlacement> &target) const;
    // Each outline's spans into its placement.
    void RasterizeOutlines(const Outlines &outlines, std::vector<CImagePlacement> &target) const;
    // The spans between two outline points more than a pixel apart.
    static void FillGap(CImagePlacement &placement, int x1, int y1, int x2, int y2);

    // The boundary of every rectangle of rects turned by the ring correction.
    void RingOutlines(
        const std::vector<CImagePlacement> &rects, Outlines &outlines, const CVector3 &axis, double angle) const;
    // Canvas point (x, y) turned about axis by phi = angle x / perimeter.
    POINT RingPoint(int x, int y, const CVector3 &axis, double angle, PanoSpan &extent, double &phi) const;
    // As RasterizeOutlines, with the ring angle at each column's first and last row.
    void RasterizeRingOutlines(const Outlines &outlines, std::vector<CImagePlacement> &target) const;
    static void FillGapWithAngles(CImagePlacement &placement, int x1, int y1, int x2, int y2, double phi1, double phi2);
    static void ResetSpans(CImagePlacement &placement) { placement.ResetSpans(); }

private:
    bool WrapsY() const;
    // A level-0 side at the bounds' level: trunc(side / 2^level).
    int LevelSize(int side) const;
    void ShiftWrapping(Outline &outline, std::int32_t by) const;
    static void Recompute(Outline &outline, bool y);
    void OrderingPasses(Outlines &outlines) const;
    // Whole turns from the middle of one extent to the middle of another,
    // rounded to the nearest.
    std::int32_t TurnsApart(const PanoSpan &from, const PanoSpan &to) const;
    // The grid's pass: every photo on the turn of the neighbour it is linked to.
    void KeepGridTogether(Outlines &outlines) const;
    void StorePlacements() const;
};
