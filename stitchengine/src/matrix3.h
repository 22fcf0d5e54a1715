#pragma once

// The engine's two geometry value types.
//
// Camera convention: an image's camera frame has x to the right, y along
// increasing stored rows, and looks along -z. The viewing ray of pixel (x, y)
// at level l is (x - (width - 1) / 2 / 2^l, y - (height - 1) / 2 / 2^l,
// -focal / 2^l), width, height and focal in level-0 pixels. A camera matrix
// maps such a ray into the panorama frame; a pair model maps rays of the right
// or lower photo into the frame of the left or upper one. In the planar model
// a matrix is a 2-D transform in homogeneous form (bottom row 0 0 1).

#include "wincompat.h"

struct CVector3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    // Divides by the Euclidean length and returns that length (a zero vector
    // gives non-numbers).
    double Normalize();
    // out = this x v
    void Cross(const CVector3 &v, CVector3 &out) const;
    void Negate();
    // Every component a number.
    bool IsFinite() const;
};

struct CPoint2D
{
    double x = 0.0;
    double y = 0.0;
};

// A mapped coordinate that is not finite or lies farther out saturates here,
// so a ray that misses the target's image plane stays an integer far outside
// every image. Squared distances to such a point need 64-bit arithmetic.
constexpr int PanoFarCoordinate = 1 << 20;

// trunc(v) toward zero, saturated at +-PanoFarCoordinate; NaN gives +PanoFarCoordinate.
int PanoTruncToInt(double v);

// 3 x 3 doubles, row-major; a default-made matrix is all zero.
struct CMatrix3
{
    double m[3][3] = {};

    void SetZero();
    void SetIdentity();
    void CopyTo(CMatrix3 &out) const;
    void TransposeTo(CMatrix3 &out) const;
    void SetTransposeOf(const CMatrix3 &a);
    // out = M v
    void Transform(const CVector3 &v, CVector3 &out) const;
    // M = a + b
    void Sum(const CMatrix3 &a, const CMatrix3 &b);
    // M = a b (either may be M itself)
    void Product(const CMatrix3 &a, const CMatrix3 &b);
    // Turns a nearly orthogonal matrix into a right-handed rotation whose first
    // column is the smoothed first column of the input.
    void Orthonormalize();
    // Rotation by angle (radians) about axis, which callers pass normalised.
    void SetRotation(const CVector3 &axis, double angle);
    static CMatrix3 Rotation(const CVector3 &axis, double angle);
    void SetColumns(const CVector3 &a, const CVector3 &b, const CVector3 &c);
    void Column(int index, CVector3 &out) const;

    // Maps the integer point of a source image through M as a rotation between
    // two cameras: with f = focal / 2^level, the ray d = (point - source, -f)
    // goes to r = M d, which meets the target's image plane at
    // (-f r.x / r.z + target.x, -f r.y / r.z + target.y); each coordinate is
    // truncated toward zero after adding 0.5 (so -2.7 becomes -2). Centres are
    // in pixels of the point's level; rows are stored rows, not flipped.
    POINT MapPoint(double focal, int level, POINT point, CPoint2D target, CPoint2D source) const;
    // Maps the integer point through M as a planar model: the upper two rows
    // as an affine map, the translation times translationScale (2^k for a
    // model fitted k levels finer than the point's level), each coordinate
    // truncated toward zero.
    POINT MapPlanar(POINT point, double translationScale = 1.0) const;

    bool operator==(const CMatrix3 &other) const;
    // Every entry a number.
    bool IsFinite() const;
};
