#pragma once

// Pair models: the transform that maps the right or lower photo (B) of a
// neighbour pair onto the left or upper one (A), fitted to the pair's control
// points at one pyramid level.
//
// Rotation model (model modes 0 and 2): both photos are views of one camera
// turning about its centre, and the model is the rotation that takes B's
// viewing rays to A's. Planar model (mode 1): the model is a 2-D rigid
// transform (an angle and a translation) between the pixel coordinates of the
// level at which the points were found.

#include "matrix3.h"
#include "wincompat.h"

struct PanoEngine;
struct PanoImageEntry;

// True when every triple of the n points lies on a line within one pixel
// (and for n <= 0): such points do not fix a transform.
bool AllCollinear(int n, const POINT *points);
// Fewer than three points, or all of them collinear.
bool PointsDegenerate(int n, const POINT *points);

// The unit viewing ray of pixel (x, y) of a level: the pixel relative to the
// image centre of that level, at the level's focal length along -z.
CVector3 PixelRay(int x, int y, CPoint2D centre, double focal);

// A plausible rotation from A's camera to B's: B lies on the right (below)
// of A, that is m02 (m12) is not positive, and the turn is 90 degrees or less.
bool IsPlausiblePairRotation(const CMatrix3 &rotation, bool horizontal);

class CPairFitter
{
public:
    explicit CPairFitter(PanoEngine *engine)
        : m_engine(engine)
    {
    }

    // Fits every pair model of the grid at this level. Always 0.
    int FitAll(int level);
    void FitAllRotation(int level);
    void FitAllPlanar();
    void FitRotationPair(int colA, int rowA, int colB, int rowB, int level, bool horizontal);
    void FitRigidPair(int colA, int rowA, int colB, int rowB, bool horizontal);
    // The model assumed when no rotation can be fitted: B turned beside A by
    // the angle half the smaller side subtends (widths for a horizontal pair,
    // heights for a vertical one), at most 30 degrees.
    void DefaultRotation(const PanoImageEntry &a, const PanoImageEntry &b, bool horizontal, CMatrix3 &out) const;

    // The rotation R with R b_i closest to a_i for unit rays, made robust by
    // refitting without each ray (n > 4) and each two rays (n >= 6, not 5) and
    // keeping the fit whose third smallest residual is least.
    static bool FitRotationRobust(const CVector3 *a, const CVector3 *b, int n, CMatrix3 &out);
    // The least-squares rotation (orthogonal Procrustes): R = U Vᵀ for
    // Σ a_i b_iᵀ = U diag(w) Vᵀ.
    static bool RotationFromRays(const CVector3 *a, const CVector3 *b, int n, CMatrix3 &out);
    // The third smallest |R b_i - a_i|² of n >= 3 rays.
    static double ThirdSmallestResidual(const CVector3 *a, const CVector3 *b, int n, const CMatrix3 &R);
    // Gauss-Newton fit of A ≈ rotate(theta) B + t over 51 steps; model is the
    // homogeneous 2-D transform, meanError (optional) the mean squared
    // residual. Returns the success of the last step's solve.
    static bool FitRigid(
        const CPoint2D *pointsA, const CPoint2D *pointsB, int n, CMatrix3 &model, double *meanError = nullptr);

private:
    PanoEngine *m_engine;
};
