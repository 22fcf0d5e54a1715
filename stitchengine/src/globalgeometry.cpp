#include "globalgeometry.h"

#include "pairfitter.h"
#include "panoengine.h"
#include "projection.h"
#include "solvers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

double Dot(const CVector3 &a, const CVector3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

CVector3 Scaled(const CVector3 &v, double s)
{
    return CVector3 { v.x * s, v.y * s, v.z * s };
}

CVector3 Plus(const CVector3 &a, const CVector3 &b)
{
    return CVector3 { a.x + b.x, a.y + b.y, a.z + b.z };
}

// The unit vector along v, or fallback when v has no direction (a zero sum
// of columns, a zero projection).
CVector3 DirectionOr(CVector3 v, const CVector3 &fallback)
{
    v.Normalize();
    return v.IsFinite() ? v : fallback;
}

// The direction of the sum of column k (0: the cameras' x axes, 1: their y
// axes) of the cameras whose entry m_kk is positive, that is which do not
// turn that axis round; fallback when that sum has no direction.
CVector3 MeanAxis(const std::vector<PanoImageEntry *> &photos, int k, const CVector3 &fallback)
{
    CVector3 sum;
    for (const PanoImageEntry *entry : photos) {
        if (entry->camera.m[k][k] > 0.0) {
            CVector3 column;
            entry->camera.Column(k, column);
            sum = Plus(sum, column);
        }
    }
    return DirectionOr(sum, fallback);
}

CMatrix3 Transposed(const CMatrix3 &m)
{
    CMatrix3 t;
    m.TransposeTo(t);
    return t;
}

CMatrix3 Identity()
{
    CMatrix3 m;
    m.SetIdentity();
    return m;
}

} // namespace

bool CGlobalGeometry::AxisAngle(const CMatrix3 &m, CVector3 &axis, double &angle)
{
    const double c = (m.m[0][0] + m.m[1][1] + m.m[2][2] - 1.0) / 2.0;
    if (!std::isfinite(c) || std::fabs(c) - 1.0 > 1e-8)
        return false;
    if (std::fabs(c - 1.0) <= 1e-8 || std::fabs(c + 1.0) <= 1e-8) {
        axis = CVector3 { 1.0, 0.0, 0.0 };
        angle = 0.0;
        return true;
    }
    angle = std::acos(std::clamp(c, -1.0, 1.0));
    const double s = 2.0 * std::sin(angle);
    // A symmetric matrix with a rotation's trace has no axis to read: treat it as no turn.
    axis = DirectionOr(
        CVector3 { (m.m[2][1] - m.m[1][2]) / s, (m.m[0][2] - m.m[2][0]) / s, (m.m[1][0] - m.m[0][1]) / s },
        CVector3 { 1.0, 0.0, 0.0 });
    if (angle < -std::numbers::pi / 4 || angle > std::numbers::pi / 4)
        angle = 0.0;
    return true;
}

void CGlobalGeometry::ClampMatrix(CMatrix3 &m, int modelMode)
{
    const bool planar = modelMode == PanoModelPlanar;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if ((r < 2 && c < 2) || !planar)
                m.m[r][c] = std::clamp(m.m[r][c], -1.0, 1.0);
}

CMatrix3 CGlobalGeometry::FrameFromAxisAndRay(const CVector3 &axis, const CVector3 &ray)
{
    CVector3 u, w;
    ray.Cross(axis, u);
    u.Cross(axis, w);
    u.Normalize();
    w.Normalize();
    CMatrix3 frame;
    frame.SetColumns(u, axis, w);
    return frame;
}

CMatrix3 CGlobalGeometry::FrameFromAxisAndMidRay(const CVector3 &axis, CVector3 ray1, CVector3 ray2)
{
    ray1.Normalize();
    ray2.Normalize();
    const CVector3 s = Plus(ray1, ray2);
    CVector3 w = Plus(Scaled(axis, Dot(axis, s)), Scaled(s, -1.0));
    w.Normalize();
    CVector3 v;
    w.Cross(axis, v);
    CMatrix3 frame;
    frame.SetColumns(axis, v, w);
    return frame;
}

CVector3 CGlobalGeometry::LeftCorner(int width, int height, bool lastRow) const
{
    const double down = (height - 1) / 2.0;
    return CVector3 { (1 - width) / 2.0, lastRow ? down : -down, -m_engine->focal };
}

std::vector<PanoImageEntry *> CGlobalGeometry::Strip() const
{
    PanoImageGrid &grid = m_engine->grid;
    std::vector<PanoImageEntry *> strip;
    const bool column = grid.layout == PanoLayoutColumn;
    const int n = column ? grid.rows : grid.cols;
    for (int i = 0; i < n; ++i)
        if (PanoImageEntry *entry = column ? grid.Item(0, i) : grid.Item(i, 0))
            strip.push_back(entry);
    return strip;
}

std::vector<PanoImageEntry *> CGlobalGeometry::Listed(const PanoCellList &cells) const
{
    std::vector<PanoImageEntry *> listed;
    for (int i = 0; i < cells.Count(); ++i) {
        const PanoCell cell = cells.At(i);
        if (PanoImageEntry *entry = m_engine->grid.Item(cell.col, cell.row))
            listed.push_back(entry);
    }
    return listed;
}

void CGlobalGeometry::TurnAll(const CMatrix3 &origin, bool clamp)
{
    m_engine->grid.ForEachPhoto([&](int, int, PanoImageEntry &entry) {
        entry.camera.Product(origin, entry.camera);
        if (clamp)
            ClampMatrix(entry.camera, m_engine->modelMode);
    });
}

void CGlobalGeometry::Chain()
{
    PanoImageGrid &grid = m_engine->grid;
    if (grid.layout == PanoLayoutGrid) {
        PanoCellList cells;
        grid.ListCells(cells);
        for (PanoImageEntry *entry : Listed(cells))
            entry->camera.SetIdentity();
        // Each photo is placed from the first neighbour already placed, going
        // round left, upper, right, lower, over the pairs that passed the
        // alignment's check; sweeps in list order repeat until no photo
        // is left that a placed one reaches. With every pair passing, one
        // sweep places each photo from its left neighbour, else its upper one.
        std::vector<bool> placed(std::size_t(cells.Count()), false);
        if (!placed.empty())
            placed[0] = true;
        for (bool progress = true; progress;) {
            progress = false;
            for (int i = 1; i < cells.Count(); ++i) {
                if (placed[std::size_t(i)])
                    continue;
                const PanoCell cell = cells.At(i);
                for (int side = 0; side < PanoImageGrid::Sides && !placed[std::size_t(i)]; ++side) {
                    PanoCell at;
                    if (!grid.LinkedNeighbour(cell, side, &at) || !IsPlaced(cells, placed, at)
                        || !Prediction(cell, side, grid.Item(cell)->camera))
                        continue;
                    placed[std::size_t(i)] = progress = true;
                }
            }
        }
        return;
    }

    // camera(i) = M0 M1 ... M(i-1), built from the far end: camera(b) = M(b-1)
    // is put in front of every camera after it.
    const std::vector<PanoImageEntry *> strip = Strip();
    const bool column = grid.layout == PanoLayoutColumn;
    const int n = int(strip.size());
    if (n == 0)
        return;
    strip[0]->camera.SetIdentity();
    for (int b = n - 1; b >= 1; --b) {
        const PanoImageEntry *previous = strip[std::size_t(b - 1)];
        CMatrix3 &camera = strip[std::size_t(b)]->camera;
        camera = column ? previous->bottomModel : previous->rightModel;
        for (int i = b + 1; i < n; ++i)
            strip[std::size_t(i)]->camera.Product(camera, strip[std::size_t(i)]->camera);
    }
}

int CGlobalGeometry::Solve()
{
    const int layout = m_engine->grid.layout;
    if (layout != PanoLayoutRow && layout != PanoLayoutColumn && layout != PanoLayoutGrid)
        return PanoOk;
    Chain();
    if (m_engine->modelMode == PanoModelPlanar)
        return PanoOk;
    if (layout == PanoLayoutRow)
        SolveRow();
    else if (layout == PanoLayoutColumn)
        SolveColumn();
    else
        SolveGrid();
    return PanoOk;
}

void CGlobalGeometry::SolveRow()
{
    const std::vector<PanoImageEntry *> strip = Strip();
    if (strip.empty())
        return;

    // The photos of a row turn about one up axis: the principal direction of
    // the rotation axes of their cameras.
    double scatter[4][4] = {};
    for (std::size_t i = 1; i < strip.size(); ++i) {
        ClampMatrix(strip[i]->camera, m_engine->modelMode);
        CVector3 v;
        double angle = 0.0;
        if (!AxisAngle(strip[i]->camera, v, angle))
            continue;
        if (v.y < 0.0)
            v.Negate();
        const double a[3] = { v.x, v.y, v.z };
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                scatter[r + 1][c + 1] += a[r] * a[c];
    }
    double v[4][4] = {};
    double w[4] = {};
    double *rows[4] = { scatter[0], scatter[1], scatter[2], scatter[3] };
    double *vRows[4] = { v[0], v[1], v[2], v[3] };
    CVector3 axis;
    if (SingularValueDecompose(rows, 3, 3, vRows, w)) {
        const int k = (w[1] > w[2] && w[1] > w[3]) ? 1 : (w[2] > w[3] ? 2 : 3);
        axis = CVector3 { v[1][k], v[2][k], v[3][k] };
        if (axis.y < 0.0)
            axis.Negate();
    }

    // Keep the part of it that the middle photo can hold upright: the plane
    // of that camera's up and viewing directions.
    CVector3 c1, c2;
    const CMatrix3 &middle = strip[strip.size() / 2]->camera;
    middle.Column(1, c1);
    middle.Column(2, c2);
    axis = Plus(Scaled(c1, Dot(axis, c1)), Scaled(c2, Dot(axis, c2)));
    axis.Normalize();
    if (axis.y < 0.0)
        axis.Negate();
    if (!(axis.y >= 0.7)) // also when there was no axis to find
        axis = CVector3 { 0.0, 1.0, 0.0 };

    TurnAll(RowOrigin(axis), true);
}

CMatrix3 CGlobalGeometry::RowOrigin(const CVector3 &axis) const
{
    const std::vector<PanoImageEntry *> strip = Strip();
    if (strip.empty())
        return Identity();
    const CVector3 p1 = LeftCorner(strip[0]->width, strip[0]->height, true);
    const CVector3 p2 = LeftCorner(strip[0]->width, strip[0]->height, false);
    // Each frame puts one corner at longitude 0; take the one that leaves the
    // other corner at a positive longitude.
    const CMatrix3 m1 = FrameFromAxisAndRay(axis, p1);
    CVector3 u1;
    m1.Column(0, u1);
    return Transposed(Dot(u1, p2) > 0.0 ? m1 : FrameFromAxisAndRay(axis, p2));
}

void CGlobalGeometry::SolveColumn()
{
    const std::vector<PanoImageEntry *> strip = Strip();
    if (strip.empty())
        return;
    for (PanoImageEntry *entry : strip)
        ClampMatrix(entry->camera, m_engine->modelMode);
    TurnAll(ColumnOrigin(MeanAxis(strip, 0, CVector3 { 1.0, 0.0, 0.0 })), false);
    TurnAll(ColumnTilt(), true);
}

CMatrix3 CGlobalGeometry::ColumnOrigin(const CVector3 &axis) const
{
    const std::vector<PanoImageEntry *> strip = Strip();
    if (strip.empty())
        return Identity();
    const PanoImageEntry *first = strip.front();
    const PanoImageEntry *last = strip.back();
    const CVector3 q1 = LeftCorner(first->width, first->height, false);
    CVector3 q2;
    last->camera.Transform(LeftCorner(last->width, last->height, true), q2);
    return Transposed(FrameFromAxisAndMidRay(axis, q1, q2));
}

CMatrix3 CGlobalGeometry::ColumnTilt() const
{
    // The steepest elevation of the photos' left corners about the x axis,
    // each photo with its own size.
    double g = 0.0;
    for (const PanoImageEntry *entry : Strip()) {
        for (bool lastRow : { true, false }) {
            CVector3 r;
            entry->camera.Transform(LeftCorner(entry->width, entry->height, lastRow), r);
            const double e = r.y / std::sqrt(r.y * r.y + r.z * r.z);
            if (e < g)
                g = e;
        }
    }
    const double c = std::sqrt(1.0 - g * g);
    CMatrix3 tilt;
    tilt.SetIdentity();
    tilt.m[1][1] = c;
    tilt.m[1][2] = -g;
    tilt.m[2][1] = g;
    tilt.m[2][2] = c;
    return tilt;
}

void CGlobalGeometry::SolveGrid()
{
    PanoCellList cells;
    m_engine->grid.ListCells(cells);
    for (int sweep = 0; sweep < 50; ++sweep)
        RelaxGrid(cells);

    const std::vector<PanoImageEntry *> listed = Listed(cells);
    const CMatrix3 origin = GridOrigin(MeanAxis(listed, 1, CVector3 { 0.0, 1.0, 0.0 }), cells);
    for (PanoImageEntry *entry : listed) {
        entry->camera.Product(origin, entry->camera);
        ClampMatrix(entry->camera, m_engine->modelMode);
    }
}

bool CGlobalGeometry::IsPlaced(const PanoCellList &cells, const std::vector<bool> &placed, PanoCell cell)
{
    for (int i = 0; i < cells.Count(); ++i)
        if (cells.At(i).col == cell.col && cells.At(i).row == cell.row)
            return placed[std::size_t(i)];
    return false;
}

bool CGlobalGeometry::Prediction(PanoCell cell, int side, CMatrix3 &out) const
{
    PanoImageGrid &grid = m_engine->grid;
    PanoCell at;
    const PanoImageEntry *neighbour = grid.LinkedNeighbour(cell, side, &at);
    const PanoImageEntry *self = grid.Item(cell);
    CMatrix3 back;
    switch (side) {
    case 0: // left: its model takes this photo to it
        out.Product(neighbour->camera, neighbour->rightModel);
        return true;
    case 1: // upper
        out.Product(neighbour->camera, neighbour->bottomModel);
        return true;
    case 2: // right: this photo's model taken back
        if (!Inverted(self->rightModel, back))
            return false;
        break;
    default: // lower
        if (!Inverted(self->bottomModel, back))
            return false;
        break;
    }
    out.Product(neighbour->camera, back);
    return true;
}

bool CGlobalGeometry::Inverted(const CMatrix3 &model, CMatrix3 &inverse) const
{
    if (m_engine->modelMode != PanoModelPlanar) {
        model.TransposeTo(inverse);
        return true;
    }
    // A planar model is a 2-D affine map of pixels; one that folds the plane
    // onto a line (or is no number) has no inverse.
    const double a = model.m[0][0], b = model.m[0][1], c = model.m[1][0], d = model.m[1][1];
    const double det = a * d - b * c;
    if (!std::isnormal(det))
        return false;
    inverse = Identity();
    inverse.m[0][0] = d / det;
    inverse.m[0][1] = -b / det;
    inverse.m[1][0] = -c / det;
    inverse.m[1][1] = a / det;
    inverse.m[0][2] = -(inverse.m[0][0] * model.m[0][2] + inverse.m[0][1] * model.m[1][2]);
    inverse.m[1][2] = -(inverse.m[1][0] * model.m[0][2] + inverse.m[1][1] * model.m[1][2]);
    return inverse.IsFinite();
}

void CGlobalGeometry::RelaxGrid(const PanoCellList &cells)
{
    PanoImageGrid &grid = m_engine->grid;
    if (cells.Count() < 2)
        return;
    for (int i = 1; i < cells.Count(); ++i) {
        const PanoCell cell = cells.At(i);
        PanoImageEntry *entry = grid.Item(cell.col, cell.row);
        if (!entry)
            continue;
        // Every listed neighbour predicts this camera through the pair model
        // between them; the sum of the predictions, made a rotation again, is
        // the new camera. A pair that failed the alignment's check predicts
        // nothing.
        CMatrix3 sum, prediction;
        int predictions = 0;
        for (int side = 0; side < PanoImageGrid::Sides; ++side) {
            PanoCell at;
            if (!grid.LinkedNeighbour(cell, side, &at) || !cells.Contains(at.col, at.row)
                || !Prediction(cell, side, prediction))
                continue;
            sum.Sum(sum, prediction);
            ++predictions;
        }
        if (predictions == 0)
            continue; // nothing to predict it from: it keeps its camera
        sum.Orthonormalize();
        entry->camera = sum;
    }
}

CMatrix3 CGlobalGeometry::GridOrigin(const CVector3 &axis, const PanoCellList &cells) const
{
    CMatrix3 origin = Identity();
    const std::vector<PanoImageEntry *> listed = Listed(cells);
    if (listed.empty())
        return origin;
    const CVector3 p1 = LeftCorner(listed.front()->width, listed.front()->height, true);
    const CVector3 p2 = LeftCorner(listed.front()->width, listed.front()->height, false);
    // Move longitude 0 left until no left corner of the first column lies
    // before it.
    const PanoImageGrid &grid = m_engine->grid;
    for (int row = 0; row < grid.rows; ++row) {
        const PanoImageEntry *entry = grid.Item(0, row);
        if (!entry)
            continue;
        for (const CVector3 &corner : { p1, p2 }) {
            CVector3 r;
            entry->camera.Transform(corner, r);
            if (origin.m[0][0] * r.x + origin.m[0][1] * r.y + origin.m[0][2] * r.z < 0.0)
                origin = Transposed(FrameFromAxisAndRay(axis, r));
        }
    }
    return origin;
}

double CGlobalGeometry::RingResidual() const
{
    CMatrix3 product = Identity();
    for (const PanoImageEntry *entry : Strip())
        product.Product(product, entry->rightModel);
    return product.m[0][2];
}

int CGlobalGeometry::SolveRing(CVector3 &axis, double &angle, int level)
{
    const std::vector<PanoImageEntry *> strip = Strip();
    double r = RingResidual();
    if (strip.empty() || !std::isfinite(r))
        return PanoFailure;

    // m02 of the ring product is the sine of the angle by which the chain of
    // pair turns misses a full turn. A focal length that is too long makes
    // every pair's turn too small and m02 positive: the closing focal length
    // then lies below, by about that angle's share of a full turn. The
    // bracket reaches twice as far; halve it, refitting the pairs each time.
    const double focal = m_engine->focal;
    r = std::clamp(r, -1.0, 1.0);
    double lo, hi;
    if (r > 0.0) {
        hi = focal;
        lo = (1.0 - std::asin(r) / std::numbers::pi) * focal;
    } else {
        lo = focal;
        hi = (1.0 + std::asin(-r) / std::numbers::pi) * focal;
    }
    CPairFitter fitter(m_engine);
    for (int step = 0; step < 20; ++step) {
        const double mid = (lo + hi) / 2.0;
        m_engine->focal = mid;
        fitter.FitAll(level);
        if (RingResidual() > 0.0)
            hi = mid;
        else
            lo = mid;
    }
    m_engine->focal = (lo + hi) / 2.0;

    Chain();
    CMatrix3 closing;
    closing.Product(strip.back()->camera, strip.back()->rightModel);
    CMatrix3 residual = Transposed(closing);
    ClampMatrix(residual, m_engine->modelMode);
    CVector3 v;
    if (!AxisAngle(residual, v, angle))
        return PanoFailure;

    const CMatrix3 origin = RowOrigin(MeanAxis(strip, 1, CVector3 { 0.0, 1.0, 0.0 }));
    TurnAll(origin, true);
    origin.Transform(v, axis);
    return PanoOk;
}

void CGlobalGeometry::Recenter(int level)
{
    PanoImageGrid &grid = m_engine->grid;
    const double s = PanoLevelScale(level);
    const double f = m_engine->focal / s;
    std::vector<PanoImageEntry *> valid;
    grid.ForEachPhoto([&](int, int, PanoImageEntry &entry) { valid.push_back(&entry); });
    if (valid.empty())
        return;

    auto sphereOf = [&](const PanoImageEntry *entry, double x, double y) {
        CVector3 ray, polar;
        CProjection::ImageToRay(
            CVector3 { x - (entry->width - 1) / 2.0 / s, y - (entry->height - 1) / 2.0 / s, f }, entry->camera, ray);
        CProjection::RayToSphere(ray, polar);
        return polar;
    };

    // Centre the extent of the corners in longitude and latitude.
    double lonMin = std::numeric_limits<double>::max(), lonMax = -lonMin;
    double latMin = lonMin, latMax = -lonMin;
    for (const PanoImageEntry *entry : valid) {
        const double e = std::trunc(entry->width / s) - 1, g = std::trunc(entry->height / s) - 1;
        for (const CPoint2D corner : { CPoint2D { 0, 0 }, CPoint2D { e, 0 }, CPoint2D { e, g }, CPoint2D { 0, g } }) {
            const CVector3 polar = sphereOf(entry, corner.x, corner.y);
            lonMin = std::min(lonMin, polar.y);
            lonMax = std::max(lonMax, polar.y);
            latMin = std::min(latMin, polar.z);
            latMax = std::max(latMax, polar.z);
        }
    }
    const double a = (lonMin + lonMax) / 2.0, b = (latMin + latMax) / 2.0;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    CMatrix3 centre;
    centre.m[0][0] = ca;
    centre.m[0][1] = -sa * sb;
    centre.m[0][2] = sa * cb;
    centre.m[1][1] = cb;
    centre.m[1][2] = sb;
    centre.m[2][0] = -sa;
    centre.m[2][1] = -ca * sb;
    centre.m[2][2] = ca * cb;
    for (PanoImageEntry *entry : valid)
        entry->camera.Product(centre, entry->camera);

    // Roll by half the spread of latitudes along the first stored row of the
    // first row's photos.
    latMin = std::numeric_limits<double>::max();
    latMax = -latMin;
    for (int col = 0; col < grid.cols; ++col) {
        const PanoImageEntry *entry = grid.Item(col, 0);
        if (!entry)
            continue;
        const int n = int(std::trunc(entry->width / s));
        for (int x = 0; x < n; ++x) {
            const double latitude = sphereOf(entry, x, 0).z;
            latMin = std::min(latMin, latitude);
            latMax = std::max(latMax, latitude);
        }
    }
    if (latMin > latMax)
        return;
    const double c = (latMax - latMin) / 2.0;
    CMatrix3 roll;
    roll.SetIdentity();
    roll.m[0][0] = std::cos(c);
    roll.m[0][1] = std::sin(c);
    roll.m[1][0] = -std::sin(c);
    roll.m[1][1] = std::cos(c);
    for (PanoImageEntry *entry : valid)
        entry->camera.Product(roll, entry->camera);
}
