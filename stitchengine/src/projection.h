#pragma once

// CProjection: between image points of one camera, viewing rays and points on
// the output surface.
//
// Frames: a camera looks along -z with x to the right and y along increasing
// stored rows; a camera matrix takes its rays into the panorama frame.
//
// Triples (all CVector3):
// - image point (x, y, f): x and y relative to the image centre, f the focal
//   length at the image's level;
// - panorama point (X, Y, Z): Z is the radius of the surface in pixels. On the
//   sphere X = Z longitude and Y = Z latitude; on the cylinder X = Z angle and
//   Y = height, or, in the column layout (whose cylinder turns about the x
//   axis), X = height and Y = Z angle;
// - polar triples (radius, angle or longitude, height or latitude).
//
// Longitude 0 looks straight ahead (-z) and grows towards +x; latitude grows
// towards +y:
//
//   ray(r, lon, lat) = r (cos lat sin lon, sin lat, -cos lat cos lon)
//
// The surface is the engine's render mode: 2 sphere, 1 cylinder; any other
// value (3, planar) has no surface, and the surface operations then leave
// their output as it was.

#include "matrix3.h"

#include <cstdint>

class CProjection
{
public:
    enum Surface { Cylinder = 1, Sphere = 2 };

    CProjection(int layout, int surface)
        : layout(layout)
        , surface(surface)
    {
    }

    std::int32_t layout;
    std::int32_t surface;

    // (r, lon, lat) -> r (cos lat sin lon, sin lat, -cos lat cos lon).
    static void SphereToRay(double radius, double longitude, double latitude, CVector3 &ray);
    // ray -> (length, longitude in [0, 2 pi), latitude in [-pi/2, pi/2]). A
    // ray along the y axis has no longitude: 0.
    static void RayToSphere(const CVector3 &ray, CVector3 &polar);
    // (r, angle, h) -> (r sin angle, h, -r cos angle); column layout (h, r sin angle, -r cos angle).
    void CylinderToRay(double radius, double angle, double height, CVector3 &ray) const;
    // ray -> (distance from the axis, angle in [0, 2 pi), height); a ray on
    // the axis has angle 0.
    void RayToCylinder(const CVector3 &ray, CVector3 &polar) const;

    // Surface point -> ray of length Z (sphere) or at distance Z from the axis.
    void PanoToRay(const CVector3 &pano, CVector3 &ray) const;
    // Ray -> surface point. Sphere: Z becomes the ray's length. Cylinder: Z is
    // read (the caller's radius) and the height is the ray's own, so the ray
    // should already lie at distance Z from the axis.
    void RayToPano(const CVector3 &ray, CVector3 &pano) const;

    // M (x, y, -f).
    static void ImageToRay(const CVector3 &image, const CMatrix3 &camera, CVector3 &ray);
    // u = Mᵀ ray; (x, y) = -f (u.x, u.y) / u.z with f read from image.z. False,
    // and image untouched, when the ray lies behind the camera (u.z >= 0) or
    // the result is not finite: such a ray shows nothing of the image.
    static bool RayToImage(const CVector3 &ray, const CMatrix3 &camera, CVector3 &image);
    // The image point onto the surface of radius pano.Z. A ray that has no
    // direction on the surface (of length, or distance from the cylinder
    // axis, below 0.01) is pushed to a fixed one first.
    void ImageToPano(const CVector3 &image, const CMatrix3 &camera, CVector3 &pano) const;
    // RayToImage (PanoToRay (pano)); false as RayToImage.
    bool PanoToImage(const CVector3 &pano, const CMatrix3 &camera, CVector3 &image) const;

    // Conversions between surface points and polar triples, and shortcuts of
    // the above written out for one surface.
    static void SpherePanoToPolar(const CVector3 &pano, CVector3 &polar);
    static void PolarToSpherePano(const CVector3 &polar, CVector3 &pano);
    void PolarToCylinderPano(const CVector3 &polar, CVector3 &pano) const;
    // The radius is the one polar already holds: (Z, X / r, Y), column layout (Z, Y / r, X).
    void CylinderPanoToPolar(const CVector3 &pano, CVector3 &polar) const;
    bool CylinderPanoToImage(const CVector3 &pano, const CMatrix3 &camera, CVector3 &image) const;
    // RayToImage of R(axis, angle)ᵀ ray.
    static bool RotatedRayToImage(
        const CVector3 &ray, const CMatrix3 &camera, const CVector3 &axis, double angle, CVector3 &image);
    // The cylinder point at angle X / Z and height Y, taken along its viewing
    // direction to the depth -Z in the camera's own frame, then into the image.
    bool CylinderPanoToImageAtDepth(const CVector3 &pano, const CMatrix3 &camera, CVector3 &image) const;

private:
    bool AxisIsX() const { return layout == 1; }
};
