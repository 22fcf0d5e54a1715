/*
 * Vector and 3 x 3 matrix arithmetic, with the two pixel mappings that rest on it. Cross,
 * Transform, TransposeTo and Product build their result in a local before storing it, so the
 * destination may also be an operand. MapPoint carries a pixel through a rotation by way of
 * Transform, MapPlanar applies the upper two rows directly, and both turn their results into
 * integers with PanoTruncToInt.
 */
#include "matrix3.h"

#include <cmath>

double CVector3::Normalize()
{
    const double length = std::sqrt(x * x + y * y + z * z);
    x /= length;
    y /= length;
    z /= length;
    return length;
}

void CVector3::Cross(const CVector3 &v, CVector3 &out) const
{
    const CVector3 result { y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x };
    out = result;
}

void CVector3::Negate()
{
    x = -x;
    y = -y;
    z = -z;
}

bool CVector3::IsFinite() const
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

int PanoTruncToInt(double v)
{
    // The negated comparison is true for NaN, which v >= PanoFarCoordinate would let through. Past
    // both tests the value fits an int; converting an out-of-range double is undefined.
    if (!(v < PanoFarCoordinate))
        return PanoFarCoordinate; // also NaN
    if (!(v > -PanoFarCoordinate))
        return -PanoFarCoordinate;
    return static_cast<int>(std::trunc(v));
}

void CMatrix3::SetZero()
{
    *this = CMatrix3 {};
}

void CMatrix3::SetIdentity()
{
    SetZero();
    m[0][0] = m[1][1] = m[2][2] = 1.0;
}

void CMatrix3::CopyTo(CMatrix3 &out) const
{
    out = *this;
}

void CMatrix3::TransposeTo(CMatrix3 &out) const
{
    // SetTransposeOf may name a matrix as its own source; writing in place would overwrite m[1][0]
    // with m[0][1] before it had been read.
    CMatrix3 t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t.m[c][r] = m[r][c];
    out = t;
}

void CMatrix3::SetTransposeOf(const CMatrix3 &a)
{
    a.TransposeTo(*this);
}

void CMatrix3::Transform(const CVector3 &v, CVector3 &out) const
{
    const CVector3 result { m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
        m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z, m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z };
    out = result;
}

void CMatrix3::Sum(const CMatrix3 &a, const CMatrix3 &b)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = a.m[r][c] + b.m[r][c];
}

void CMatrix3::Product(const CMatrix3 &a, const CMatrix3 &b)
{
    CMatrix3 p;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c];
    *this = p;
}

void CMatrix3::Column(int index, CVector3 &out) const
{
    out = CVector3 { m[0][index], m[1][index], m[2][index] };
}

void CMatrix3::SetColumns(const CVector3 &a, const CVector3 &b, const CVector3 &c)
{
    const CVector3 columns[3] = { a, b, c };
    for (int i = 0; i < 3; ++i) {
        m[0][i] = columns[i].x;
        m[1][i] = columns[i].y;
        m[2][i] = columns[i].z;
    }
}

void CMatrix3::Orthonormalize()
{
    CVector3 c[3];
    for (int i = 0; i < 3; ++i) {
        Column(i, c[i]);
        c[i].Normalize();
    }
    // Each pass pulls every column a fifth of the way towards the normal of the
    // other two; all three pulls are taken from the previous pass's columns.
    for (int pass = 0; pass < 20; ++pass) {
        // To first order, columns 0 and 1 leaning towards each other by e have normals leaning e
        // the other way, so one pass leaves 0.8e - 0.2e = 0.6e.
        CVector3 u[3];
        c[1].Cross(c[2], u[0]);
        c[2].Cross(c[0], u[1]);
        c[0].Cross(c[1], u[2]);
        for (int i = 0; i < 3; ++i) {
            u[i].Normalize();
            c[i] = CVector3 { 0.8 * c[i].x + 0.2 * u[i].x, 0.8 * c[i].y + 0.2 * u[i].y, 0.8 * c[i].z + 0.2 * u[i].z };
            c[i].Normalize();
        }
    }
    // Close the frame exactly around the first column (not renormalised).
    c[0].Cross(c[1], c[2]);
    // This uses the new c[2], so it has to come second; the result is the old c[1] less its part
    // along c[0].
    c[2].Cross(c[0], c[1]);
    SetColumns(c[0], c[1], c[2]);
}

void CMatrix3::SetRotation(const CVector3 &axis, double angle)
{
    const double x = axis.x, y = axis.y, z = axis.z;
    // Rodrigues' formula, which needs a unit axis. For axis (0, 0, 1) and 90 degrees C is 1,
    // m[0][1] is -1 and m[1][0] is 1, so (1, 0, 0) turns to (0, 1, 0).
    const double c = std::cos(angle), s = std::sin(angle), C = 1.0 - c;
    m[0][0] = x * x * C + c;
    m[0][1] = x * y * C - z * s;
    m[0][2] = x * z * C + y * s;
    m[1][0] = x * y * C + z * s;
    m[1][1] = y * y * C + c;
    m[1][2] = y * z * C - x * s;
    m[2][0] = x * z * C - y * s;
    m[2][1] = y * z * C + x * s;
    m[2][2] = z * z * C + c;
}

CMatrix3 CMatrix3::Rotation(const CVector3 &axis, double angle)
{
    CMatrix3 r;
    r.SetRotation(axis, angle);
    return r;
}

POINT CMatrix3::MapPlanar(POINT point, double translationScale) const
{
    // With m[0][2] = 10 and a scale of 2 the shift in x is 20; the linear part has no length unit
    // and needs no scaling.
    return POINT { PanoTruncToInt(m[0][0] * point.x + m[0][1] * point.y + m[0][2] * translationScale),
        PanoTruncToInt(m[1][0] * point.x + m[1][1] * point.y + m[1][2] * translationScale) };
}

POINT CMatrix3::MapPoint(double focal, int level, POINT point, CPoint2D target, CPoint2D source) const
{
    const double f = std::ldexp(focal, -level);
    const CVector3 d { point.x - source.x, point.y - source.y, -f };
    CVector3 r;
    Transform(d, r);
    // A ray with r.z = 0 divides to an infinity or NaN, which PanoTruncToInt saturates. Under the
    // identity r.z is -f and the offset returns unchanged: x = 50 with both centres at 40 gives 10
    // + 40 + 0.5, truncated to 50.
    return POINT { PanoTruncToInt(-f * r.x / r.z + target.x + 0.5), PanoTruncToInt(-f * r.y / r.z + target.y + 0.5) };
}

bool CMatrix3::operator==(const CMatrix3 &other) const
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m[r][c] != other.m[r][c])
                return false;
    return true;
}

bool CMatrix3::IsFinite() const
{
    for (const auto &row : m)
        for (double v : row)
            if (!std::isfinite(v))
                return false;
    return true;
}
