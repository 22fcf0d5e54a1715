#pragma once

#include "enginefixture.h"
#include "matrix3.h"

#include <QList>
#include <QPoint>

#include <cstdint>

// An endless textured plane for registration tests: square cells of `cell`
// pixels, each of a random colour with a random rectangle of another colour
// inside, so edges and corners lie everywhere and any two crops are exact
// shifted copies of each other. The pictures made from a scene hold a copy
// of it, so they outlive it.
class SyntheticScene
{
public:
    // With a period, the plane repeats itself every `period` pixels along x
    // (a multiple of the cell), as a ring of photos does.
    explicit SyntheticScene(std::uint32_t seed = 1, int cell = 12, int period = 0);

    // The colour at scene point (x, y) (the pixel containing it).
    void Colour(double x, double y, std::uint8_t bgr[3]) const;

    // Picture pixel (x, y) shows scene point (left + x, top + y).
    PixelSource Crop(int left, int top) const;
    // One crop at each of these offsets.
    QList<PixelSource> Crops(const QList<QPoint> &offsets) const;
    // A w x h picture turned by angle about its centre c: pixel q shows the
    // scene around point rot(-angle) (q - c) + c + (left, top), with
    // rot(a) (x, y) = (x cos a - y sin a, x sin a + y cos a), averaged over
    // the pixel's area (pixel q covers q .. q + 1 of the scene when not turned).
    PixelSource Turned(int w, int h, double left, double top, double angle) const;
    // A camera of focal length f (pixels) at the origin whose viewing rays
    // `world` takes into the scene's frame: pixel (x, y) of a w x h picture
    // sees d = world (x - (w - 1) / 2, y - (h - 1) / 2, -f), which meets the
    // plane z = -f at scene point (f d.x / -d.z, f d.y / -d.z) + (ox, oy).
    PixelSource View(const CMatrix3 &world, double focal, int w, int h, double ox, double oy) const;
    // The same camera inside a sphere painted with the plane: the ray's
    // azimuth and elevation, in radians times `scale`, are the scene point.
    // With the scene's period 2 pi x scale, a ring of views closes on itself.
    // With samples n above 1 each pixel averages n x n rays spread over its
    // area, as a camera's pixel integrates it, so the cells' edges are not
    // jagged.
    PixelSource Sphere(const CMatrix3 &world, double focal, int w, int h, double scale, int samples = 1) const;

private:
    std::uint32_t m_seed;
    int m_cell;
    int m_period;
};
