/*
 * Carries a point from a camera's image to the output surface and back by way of a viewing ray.
 * ImageToPano makes the ray, scales it to the surface's radius and hands it to RayToPano;
 * PanoToImage and the shortcuts end in RayToImage, which decides whether the image can show the
 * point. Some outputs are also inputs: pano.z as the radius and image.z as the focal length must
 * be filled in before the calls that read them.
 */
#include "projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// The angle of a direction in a plane, measured from "ahead" (ahead = -z,
// cosine = -z / d) towards the positive side: [0, 2 pi). A direction of no
// length has angle 0.
double TurnAngle(double side, double ahead, double d)
{
    if (!(d > 0.0))
        return 0.0;
    // Rounding can push the ratio slightly past 1, where acos would give NaN, hence the clamp.
    // acos covers just 0 to pi, so the sign of side picks the half turn: side -1 and ahead 0 give
    // a = pi/2 and the result 3 pi/2.
    const double a = std::acos(std::clamp(ahead / d, -1.0, 1.0));
    return side >= 0.0 ? a : twoPi - a;
}

} // namespace

void CProjection::SphereToRay(double radius, double longitude, double latitude, CVector3 &ray)
{
    const double c = std::cos(latitude);
    ray = CVector3 { radius * (c * std::sin(longitude)), radius * std::sin(latitude),
        radius * (-c * std::cos(longitude)) };
}

void CProjection::RayToSphere(const CVector3 &ray, CVector3 &polar)
{
    const double d = std::sqrt(ray.x * ray.x + ray.z * ray.z);
    const double length = std::sqrt(ray.x * ray.x + ray.y * ray.y + ray.z * ray.z);
    double latitude = std::atan(ray.y / d); // +-pi/2 at a pole
    if (std::isnan(latitude))
        latitude = 0.0; // the zero ray
    polar = CVector3 { length, TurnAngle(ray.x, -ray.z, d), latitude };
}

void CProjection::CylinderToRay(double radius, double angle, double height, CVector3 &ray) const
{
    const double across = radius * std::sin(angle);
    const double ahead = -radius * std::cos(angle);
    ray = AxisIsX() ? CVector3 { height, across, ahead } : CVector3 { across, height, ahead };
}

void CProjection::RayToCylinder(const CVector3 &ray, CVector3 &polar) const
{
    const double side = AxisIsX() ? ray.y : ray.x;
    const double height = AxisIsX() ? ray.x : ray.y;
    const double radius = std::sqrt(side * side + ray.z * ray.z);
    polar = CVector3 { radius, TurnAngle(side, -ray.z, radius), height };
}

void CProjection::PanoToRay(const CVector3 &pano, CVector3 &ray) const
{
    if (surface == Sphere)
        SphereToRay(pano.z, pano.x / pano.z, pano.y / pano.z, ray);
    else if (surface == Cylinder) {
        if (AxisIsX())
            CylinderToRay(pano.z, pano.y / pano.z, pano.x, ray);
        else
            CylinderToRay(pano.z, pano.x / pano.z, pano.y, ray);
    }
}

void CProjection::RayToPano(const CVector3 &ray, CVector3 &pano) const
{
    CVector3 polar;
    if (surface == Sphere) {
        RayToSphere(ray, polar);
        // A negative X is not restored by a round trip: X = -100 at Z = 100 is longitude -1, which
        // comes back as 2 pi - 1 = 5.283, so X = 528.3.
        pano = CVector3 { polar.y * polar.x, polar.z * polar.x, polar.x };
    } else if (surface == Cylinder) {
        RayToCylinder(ray, polar);
        const double along = pano.z * polar.y;
        pano = AxisIsX() ? CVector3 { polar.z, along, pano.z } : CVector3 { along, polar.z, pano.z };
    }
}

void CProjection::ImageToRay(const CVector3 &image, const CMatrix3 &camera, CVector3 &ray)
{
    camera.Transform(CVector3 { image.x, image.y, -image.z }, ray);
}

bool CProjection::RayToImage(const CVector3 &ray, const CMatrix3 &camera, CVector3 &image)
{
    const auto &m = camera.m;
    // The columns of m serve as rows: for a rotation the transpose is the inverse, so no matrix
    // has to be inverted.
    const double ux = m[0][0] * ray.x + m[1][0] * ray.y + m[2][0] * ray.z;
    const double uy = m[0][1] * ray.x + m[1][1] * ray.y + m[2][1] * ray.z;
    const double uz = m[0][2] * ray.x + m[1][2] * ray.y + m[2][2] * ray.z;
    if (!(uz < 0.0))
        return false;
    // With f = 100 and u = (1, 2, -4) the point is (25, 50). A uz very close to 0 can overflow the
    // quotient, which the finite test turns into false.
    const double x = -image.z * ux / uz;
    const double y = -image.z * uy / uz;
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    image.x = x;
    image.y = y;
    return true;
}

void CProjection::ImageToPano(const CVector3 &image, const CMatrix3 &camera, CVector3 &pano) const
{
    CVector3 v;
    ImageToRay(image, camera, v);
    const double scale = pano.z;
    double n = scale;
    if (surface == Sphere) {
        n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (n < 0.01) {
            // After scaling this is (0, Z, 0), the pole: longitude 0, latitude pi/2.
            v = CVector3 { 0.0, 0.01, 0.0 };
            n = 0.01;
        }
    } else if (surface == Cylinder) {
        // A reference into v, so that the replacement below changes the ray itself. The replaced
        // direction lies at angle pi/2, and the height is kept and scaled by Z / 0.01.
        double &side = AxisIsX() ? v.y : v.x;
        n = std::sqrt(side * side + v.z * v.z);
        if (n < 0.01) {
            side = 0.01;
            v.z = 0.0;
            n = 0.01;
        }
    }
    // One factor for all three components keeps the direction. On the cylinder the height has to
    // grow with the distance from the axis, because RayToPano takes it as it stands.
    v.x *= scale / n;
    v.y *= scale / n;
    v.z *= scale / n;
    RayToPano(v, pano);
}

bool CProjection::PanoToImage(const CVector3 &pano, const CMatrix3 &camera, CVector3 &image) const
{
    CVector3 ray;
    PanoToRay(pano, ray);
    return RayToImage(ray, camera, image);
}

void CProjection::SpherePanoToPolar(const CVector3 &pano, CVector3 &polar)
{
    polar = CVector3 { pano.z, pano.x / pano.z, pano.y / pano.z };
}

void CProjection::PolarToSpherePano(const CVector3 &polar, CVector3 &pano)
{
    pano = CVector3 { polar.x * polar.y, polar.x * polar.z, polar.x };
}

void CProjection::PolarToCylinderPano(const CVector3 &polar, CVector3 &pano) const
{
    const double along = polar.x * polar.y;
    pano = AxisIsX() ? CVector3 { polar.z, along, polar.x } : CVector3 { along, polar.z, polar.x };
}

void CProjection::CylinderPanoToPolar(const CVector3 &pano, CVector3 &polar) const
{
    // Taken before the assignment replaces polar, so the caller must have set polar.x to a
    // non-zero radius.
    const double r = polar.x;
    polar = AxisIsX() ? CVector3 { pano.z, pano.y / r, pano.x } : CVector3 { pano.z, pano.x / r, pano.y };
}

bool CProjection::CylinderPanoToImage(const CVector3 &pano, const CMatrix3 &camera, CVector3 &image) const
{
    CVector3 ray;
    if (AxisIsX()) {
        const double a = pano.y / pano.z;
        ray = CVector3 { pano.x, pano.z * std::sin(a), -pano.z * std::cos(a) };
    } else {
        const double a = pano.x / pano.z;
        ray = CVector3 { pano.z * std::sin(a), pano.y, -pano.z * std::cos(a) };
    }
    return RayToImage(ray, camera, image);
}

bool CProjection::RotatedRayToImage(
    const CVector3 &ray, const CMatrix3 &camera, const CVector3 &axis, double angle, CVector3 &image)
{
    CMatrix3 rotation, back;
    rotation.SetRotation(axis, angle);
    rotation.TransposeTo(back);
    CVector3 turned;
    // The result is that of a camera with matrix R M, since Mᵀ(Rᵀ ray) = (R M)ᵀ ray.
    back.Transform(ray, turned);
    return RayToImage(turned, camera, image);
}

bool CProjection::CylinderPanoToImageAtDepth(const CVector3 &pano, const CMatrix3 &camera, CVector3 &image) const
{
    // The ray is the cylinder direction scaled by t, (t sin a, Y, -t cos a),
    // with t chosen so that the third component of Mᵀ ray, the depth in the
    // camera's frame, is -Z: m02 t sin a + m12 Y - m22 t cos a = -Z gives
    // t = (-Z - m12 Y) / l with l = sin a m02 - cos a m22. The column
    // layout exchanges the roles of x and y.
    const auto &m = camera.m;
    const int across = AxisIsX() ? 1 : 0; // the row of Mᵀ's depth entry along the turning direction
    const int along = AxisIsX() ? 0 : 1;
    const double height = AxisIsX() ? pano.x : pano.y;
    const double a = (AxisIsX() ? pano.y : pano.x) / pano.z;
    const double s = std::sin(a), c = std::cos(a);
    const double l = s * m[across][2] - c * m[2][2];
    double turn, depth;
    // Both values are divisors below. When either is close to zero, the plain point on the
    // cylinder at radius Z is used instead.
    if (std::fabs(l) < 1e-6 || std::fabs(m[2][2]) < 1e-6) {
        turn = pano.z * s;
        depth = -pano.z * c;
    } else {
        const double t = (-pano.z - m[along][2] * height) / l;
        turn = t * s;
        // Solves the same plane equation for the third component, which comes to -t c. For an
        // identity camera, Z = 100 and an angle of 60 degrees, l = -0.5, t = 200, turn = 173.2 and
        // depth = -100.
        depth = (-pano.z - m[across][2] * turn - m[along][2] * height) / m[2][2];
    }
    const CVector3 ray = AxisIsX() ? CVector3 { height, turn, depth } : CVector3 { turn, height, depth };
    return RayToImage(ray, camera, image);
}
