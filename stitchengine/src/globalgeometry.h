#pragma once

// CGlobalGeometry: from the pair models of neighbouring photos to one camera
// matrix per photo, and the choice of the panorama frame (which way is up,
// where longitude 0 lies, how a column is tilted).
//
// Rotation models: a camera maps a viewing ray of its photo,
// (x - (width - 1) / 2, y - (height - 1) / 2, -focal) at level 0, into the
// panorama frame. Planar model: a camera is the plain chain of the 2-D pair
// transforms.
//
// A 360-degree row must close on itself: the product of all its pair
// rotations, the last joining the last photo back to the first, is the
// identity only for the right focal length. SolveRing searches that focal
// length and hands the rotation that remains to the output bounds, which
// spread it along the ring.

#include "matrix3.h"

#include <vector>

struct PanoEngine;
struct PanoImageEntry;
class PanoCellList;
struct PanoCell;

class CGlobalGeometry
{
public:
    explicit CGlobalGeometry(PanoEngine *engine)
        : m_engine(engine)
    {
    }

    // Row, column or grid layout; nothing for the others. Always 0.
    int Solve();
    // The 360-degree row: 0, or -4 when the ring's residual is no rotation.
    // axis and angle receive the residual rotation in the panorama frame.
    int SolveRing(CVector3 &axis, double &angle, int level);
    // Turns every camera so that the photos' extent is centred on longitude
    // and latitude 0 and the top edge of the first row is levelled.
    void Recenter(int level);

    void Chain();
    void SolveRow();
    void SolveColumn();
    void SolveGrid();
    // The m02 entry of the product of every right model of the ring (0 when closed).
    double RingResidual() const;
    void RelaxGrid(const PanoCellList &cells);

    CMatrix3 RowOrigin(const CVector3 &axis) const;
    CMatrix3 ColumnOrigin(const CVector3 &axis) const;
    CMatrix3 GridOrigin(const CVector3 &axis, const PanoCellList &cells) const;
    CMatrix3 ColumnTilt() const;

    // The angle of a rotation (its trace) and its axis. False when the trace
    // leaves the range of a rotation by more than 1e-8. An angle beyond
    // +-pi/4 is reported as 0 with the axis kept; no turn at all (or a half
    // turn) gives the axis (1, 0, 0).
    static bool AxisAngle(const CMatrix3 &m, CVector3 &axis, double &angle);
    // Clamps the rotation entries to [-1, 1]: m00, m01, m10, m11 always, the
    // others unless the model mode is planar (1), where they are translations.
    static void ClampMatrix(CMatrix3 &m, int modelMode);
    // Columns u = |r x a|, a, w = |(r x a) x a|: the transpose takes a to
    // (0, 1, 0) and r straight ahead (x = 0, z < 0).
    static CMatrix3 FrameFromAxisAndRay(const CVector3 &axis, const CVector3 &ray);
    // Columns a, w x a, w with w = |a (a . s) - s|, s = |r1| + |r2|: the
    // transpose takes a to (1, 0, 0) and the mean of r1 and r2 straight ahead.
    static CMatrix3 FrameFromAxisAndMidRay(const CVector3 &axis, CVector3 ray1, CVector3 ray2);

private:
    // The rays of the two corners of a w x h photo's first pixel column:
    // ((1 - w) / 2, (h - 1) / 2, -focal) on its last stored row and
    // ((1 - w) / 2, (1 - h) / 2, -focal) on its first.
    CVector3 LeftCorner(int width, int height, bool lastRow) const;
    // The photos of the row, ring or column in chain order (valid ones only).
    std::vector<PanoImageEntry *> Strip() const;
    // The valid photos in list order, and the size of the first.
    std::vector<PanoImageEntry *> Listed(const PanoCellList &cells) const;
    // camera = origin camera for every photo of the layout, clamped when asked.
    void TurnAll(const CMatrix3 &origin, bool clamp);
    // A grid photo's camera as its linked neighbour on a side (0 left,
    // 1 upper, 2 right, 3 lower) places it through the pair model between
    // them; false when that model cannot be taken back.
    bool Prediction(PanoCell cell, int side, CMatrix3 &out) const;
    // The pair model taken the other way: the transpose of a rotation, the
    // inverse of a planar map; false for a planar map without one (a zero
    // determinant), which then places nothing.
    bool Inverted(const CMatrix3 &model, CMatrix3 &inverse) const;
    static bool IsPlaced(const PanoCellList &cells, const std::vector<bool> &placed, PanoCell cell);

    PanoEngine *m_engine;
};
