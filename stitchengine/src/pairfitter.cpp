/*
 * Fits the transform between neighbouring photos from their control points. FitAll picks the
 * branch by model mode, and each branch walks the grid's neighbour pairs. For rotations, points
 * become unit rays, FitRotationRobust fits the whole set and reduced subsets, and DefaultRotation
 * steps in when no finite, plausible result comes out. The planar branch runs an iterative
 * angle-and-shift fit on raw pixel coordinates. Model and error are written into the first photo's
 * entry, where the points must already be stored.
 */
#include "pairfitter.h"

#include "panoengine.h"
#include "solvers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Takes the place of a measured error when a pair has no matched points of its own. It lies above
// any measured rotation error, because two unit rays are at most 2 apart and their squared
// distance at most 4.
constexpr double fallbackFitError = 10.0;

void fitSubset(
    const CVector3 *a, const CVector3 *b, int n, int skipFirst, int skipSecond, CMatrix3 &best, double &bestResidual)
{
    std::vector<CVector3> subA, subB;
    subA.reserve(std::size_t(n));
    subB.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        // -1 matches no index, which is how a single ray is left out.
        if (i == skipFirst || i == skipSecond)
            continue;
        subA.push_back(a[i]);
        subB.push_back(b[i]);
    }
    CMatrix3 R;
    const int m = int(subA.size());
    if (!CPairFitter::RotationFromRays(subA.data(), subB.data(), m, R))
        return;
    const double residual = CPairFitter::ThirdSmallestResidual(subA.data(), subB.data(), m, R);
    // The residual covers just the rays that were kept. The strict comparison keeps the earlier
    // fit on a tie and also turns down a NaN residual.
    if (residual < bestResidual) {
        best = R;
        bestResidual = residual;
    }
}

} // namespace

CVector3 PixelRay(int x, int y, CPoint2D centre, double focal)
{
    CVector3 ray { x - centre.x, y - centre.y, -focal };
    ray.Normalize();
    return ray;
}

bool AllCollinear(int n, const POINT *points)
{
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k)
                if (!PanoPointsCollinear(points[i], points[j], points[k]))
                    return false;
    return true;
}

bool PointsDegenerate(int n, const POINT *points)
{
    return n < 3 || AllCollinear(n, points);
}

bool IsPlausiblePairRotation(const CMatrix3 &rotation, bool horizontal)
{
    // B's centre ray (0, 0, -1) goes to minus the third column: a positive
    // m02 (m12) puts B's centre on the left of (above) A's. The trace of a
    // rotation by phi is 1 + 2 cos phi.
    const double across = horizontal ? rotation.m[0][2] : rotation.m[1][2];
    // A 60 degree turn has trace 2 and gives 0.5; exactly 90 degrees gives 0 and still passes.
    const double cosine = (rotation.m[0][0] + rotation.m[1][1] + rotation.m[2][2] - 1.0) / 2.0;
    return !(across > 0.0) && cosine >= 0.0;
}

bool CPairFitter::RotationFromRays(const CVector3 *a, const CVector3 *b, int n, CMatrix3 &out)
{
    // The decomposition counts rows and columns from 1, so index 0 of h, v and w stays unused. h
    // goes in as the sum of a_i b_iᵀ and comes back as U.
    double h[4][4] = {};
    double v[4][4] = {};
    double w[4] = {};
    for (int i = 0; i < n; ++i) {
        const double ai[3] = { a[i].x, a[i].y, a[i].z };
        const double bi[3] = { b[i].x, b[i].y, b[i].z };
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                h[j + 1][k + 1] += ai[j] * bi[k];
    }
    double *hRows[4] = { h[0], h[1], h[2], h[3] };
    double *vRows[4] = { v[0], v[1], v[2], v[3] };
    if (!SingularValueDecompose(hRows, 3, 3, vRows, w))
        return false;

    // R = U Vᵀ maximises Σ a_iᵀ R b_i over orthogonal matrices; when that is
    // a reflection (rays in one plane, or noise beyond any rotation), the
    // nearest rotation flips the direction of the smallest singular value.
    CMatrix3 R;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k)
                R.m[r][c] += h[r + 1][k + 1] * v[c + 1][k + 1];
    const double det = R.m[0][0] * (R.m[1][1] * R.m[2][2] - R.m[1][2] * R.m[2][1])
        - R.m[0][1] * (R.m[1][0] * R.m[2][2] - R.m[1][2] * R.m[2][0])
        + R.m[0][2] * (R.m[1][0] * R.m[2][1] - R.m[1][1] * R.m[2][0]);
    if (det < 0.0) {
        // Subtracting a term twice reverses its sign and costs the fit twice its singular value,
        // so the smallest one is chosen. With singular values 3, 2, 0, as for rays in one plane,
        // the flip costs nothing. Measuring the pointer from w itself keeps the index 1-based.
        const int smallest = int(std::min_element(w + 1, w + 4) - w);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                R.m[r][c] -= 2.0 * h[r + 1][smallest] * v[c + 1][smallest];
    }
    out = R;
    return true;
}

double CPairFitter::ThirdSmallestResidual(const CVector3 *a, const CVector3 *b, int n, const CMatrix3 &R)
{
    // Padding to three entries keeps residuals[2] valid; with fewer than three rays the huge
    // filler is returned.
    std::vector<double> residuals(std::size_t(std::max(n, 3)), 9.99e99);
    for (int i = 0; i < n; ++i) {
        CVector3 mapped;
        R.Transform(b[i], mapped);
        const double dx = mapped.x - a[i].x, dy = mapped.y - a[i].y, dz = mapped.z - a[i].z;
        residuals[std::size_t(i)] = dx * dx + dy * dy + dz * dz;
    }
    // Sorts the first three places and no more: 5, 1, 4, 2 becomes 1, 2, 4, 5 and yields 4. Large
    // residuals from a few wrong matches stay behind and do not affect the result.
    for (int position = 0; position < 3; ++position) {
        double smallest = 9.99e99;
        int at = -1;
        for (int i = position; i < n; ++i) {
            if (residuals[std::size_t(i)] < smallest) {
                smallest = residuals[std::size_t(i)];
                at = i;
            }
        }
        if (at >= 0)
            std::swap(residuals[std::size_t(position)], residuals[std::size_t(at)]);
    }
    return residuals[2];
}

bool CPairFitter::FitRotationRobust(const CVector3 *a, const CVector3 *b, int n, CMatrix3 &out)
{
    CMatrix3 R;
    if (!RotationFromRays(a, b, n, R))
        return false;
    // R and residual carry the best fit so far from call to call. Four rays or fewer are not
    // reduced, five lose one at a time, and six give 6 single and 15 double omissions, 21 refits.
    if (n > 4) {
        double residual = ThirdSmallestResidual(a, b, n, R);
        for (int i = 0; i < n; ++i)
            fitSubset(a, b, n, i, -1, R, residual);
        if (n != 5) {
            for (int i = 0; i < n; ++i)
                for (int k = i + 1; k < n; ++k)
                    fitSubset(a, b, n, i, k, R, residual);
        }
    }
    out = R;
    return true;
}

bool CPairFitter::FitRigid(const CPoint2D *pointsA, const CPoint2D *pointsB, int n, CMatrix3 &model, double *meanError)
{
    double theta = 0.0, tx = 0.0, ty = 0.0;
    double increment[3] = {};
    bool solved = false;
    // Each step linearises around the current angle and shift, starting from zero, and the loop
    // runs its full count with no early stop.
    for (int step = 0; step < 51; ++step) {
        const double c = std::cos(theta), s = std::sin(theta);
        // Rows (-Y, 1, 0) and (X, 0, 1) of the Jacobian per point: the angle
        // column differentiates a rotation applied after the translation.
        double JtJ[9] = {};
        double Jtr[3] = {};
        for (int i = 0; i < n; ++i) {
            const double X = c * pointsB[i].x - s * pointsB[i].y + tx;
            const double Y = s * pointsB[i].x + c * pointsB[i].y + ty;
            const double rx = pointsA[i].x - X, ry = pointsA[i].y - Y;
            JtJ[0] += X * X + Y * Y;
            JtJ[1] += -Y;
            JtJ[2] += X;
            JtJ[4] += 1.0;
            JtJ[8] += 1.0;
            Jtr[0] += -Y * rx + X * ry;
            Jtr[1] += rx;
            Jtr[2] += ry;
        }
        // The matrix is symmetric; entries 5 and 7 stay zero because a shift in x does not move y.
        JtJ[3] = JtJ[1];
        JtJ[6] = JtJ[2];
        double d[3], L[9], y[3];
        solved = CholeskySolve(JtJ, Jtr, d, L, y, 3);
        if (solved)
            std::copy(d, d + 3, increment);
        theta += increment[0];
        tx += increment[1];
        ty += increment[2];
    }
    // The model is written even when the last solve failed; the return value tells the caller.
    model.SetIdentity();
    model.m[0][0] = std::cos(theta);
    model.m[0][1] = -std::sin(theta);
    model.m[0][2] = tx;
    model.m[1][0] = std::sin(theta);
    model.m[1][1] = std::cos(theta);
    model.m[1][2] = ty;
    if (meanError) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const double dx = model.m[0][0] * pointsB[i].x + model.m[0][1] * pointsB[i].y + tx - pointsA[i].x;
            const double dy = model.m[1][0] * pointsB[i].x + model.m[1][1] * pointsB[i].y + ty - pointsA[i].y;
            sum += dx * dx + dy * dy;
        }
        *meanError = n > 0 ? sum / n : 0.0;
    }
    return solved;
}

void CPairFitter::DefaultRotation(
    const PanoImageEntry &a, const PanoImageEntry &b, bool horizontal, CMatrix3 &out) const
{
    const int side = horizontal ? std::min(a.width, b.width) : std::min(a.height, b.height);
    // Half the side over the focal length, in radians. A side of 1000 at focal 1000 gives 0.5,
    // about 28.6 degrees, and is used; at focal 800 it gives 0.625 and the preset 30 degrees stay.
    const double t = side * 0.5 / m_engine->focal;
    double c = 0.8660254037844387, s = 0.49999999999999994;
    // Also for a focal length of 0 or one that is not a number.
    if (t <= 0.5235987755982988) {
        c = std::cos(t);
        s = std::sin(t);
    }
    out.SetIdentity();
    if (horizontal) {
        out.m[0][0] = c;
        // The negative sign puts B on A's right, as IsPlausiblePairRotation asks: B's centre ray
        // (0, 0, -1) goes to (s, 0, -c).
        out.m[0][2] = -s;
        out.m[2][0] = s;
        out.m[2][2] = c;
    } else {
        out.m[1][1] = c;
        out.m[1][2] = -s;
        out.m[2][1] = s;
        out.m[2][2] = c;
    }
}

void CPairFitter::FitRotationPair(int colA, int rowA, int colB, int rowB, int level, bool horizontal)
{
    PanoImageEntry *a = m_engine->grid.Item(colA, rowA);
    const PanoImageEntry *b = m_engine->grid.Item(colB, rowB);
    if (!a || !b)
        return;
    const PanoPairFields fields = a->PairFields(horizontal);
    const PanoPairList &list = fields.pairs;

    const double scale = PanoLevelScale(level);
    const double focal = m_engine->focal / scale;
    // Centres are scaled down from level 0, not taken from the level's own size: width 4000 at
    // scale 4 gives 499.875, not 499.5.
    const CPoint2D centreA { (a->width - 1) * 0.5 / scale, (a->height - 1) * 0.5 / scale };
    const CPoint2D centreB { (b->width - 1) * 0.5 / scale, (b->height - 1) * 0.5 / scale };
    const int n = std::clamp(list.count, 0, PanoMaxPairs);
    CVector3 raysA[PanoMaxPairs], raysB[PanoMaxPairs];
    for (int i = 0; i < n; ++i) {
        const PanoPointPair &p = list.pairs[i];
        raysA[i] = PixelRay(p.xA, p.yA, centreA, focal);
        raysB[i] = PixelRay(p.xB, p.yB, centreB, focal);
    }

    // IsFinite must precede the plausibility test, where a NaN m02 would pass as not positive.
    // DefaultRotation then overwrites whatever the fit left in R.
    CMatrix3 R;
    // Without points, or with rays that are not numbers (no focal length),
    // no rotation can be fitted.
    if (n == 0 || !FitRotationRobust(raysA, raysB, n, R) || !R.IsFinite() || !IsPlausiblePairRotation(R, horizontal))
        DefaultRotation(*a, *b, horizontal, R);
    fields.model = R;

    // Synthetic points follow the guess they were made from, so an error measured on them would
    // say little about the photos.
    if (fields.fallback || n == 0) {
        fields.fitError = fallbackFitError;
        return;
    }
    // The error is measured against the model actually stored, so points whose fit was rejected
    // are scored against the default rotation.
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        CVector3 mapped;
        R.Transform(raysB[i], mapped);
        const double dx = raysA[i].x - mapped.x, dy = raysA[i].y - mapped.y, dz = raysA[i].z - mapped.z;
        sum += dx * dx + dy * dy + dz * dz;
    }
    fields.fitError = sum / n;
}

void CPairFitter::FitRigidPair(int colA, int rowA, int colB, int rowB, bool horizontal)
{
    PanoImageEntry *a = m_engine->grid.Item(colA, rowA);
    if (!a || !m_engine->grid.Item(colB, rowB))
        return;
    // The shift is fitted in pixels of the level the points came from; MapPlanar rescales it for
    // use at another level.
    const PanoPairFields fields = a->PairFields(horizontal);
    const int n = std::clamp(fields.pairs.count, 0, PanoMaxPairs);
    CPoint2D pointsA[PanoMaxPairs], pointsB[PanoMaxPairs];
    for (int i = 0; i < n; ++i) {
        const PanoPointPair &p = fields.pairs.pairs[i];
        pointsA[i] = CPoint2D { double(p.xA), double(p.yA) };
        pointsB[i] = CPoint2D { double(p.xB), double(p.yB) };
    }
    FitRigid(pointsA, pointsB, n, fields.model, &fields.fitError);
    if (fields.fallback)
        fields.fitError = fallbackFitError;
}

void CPairFitter::FitAllRotation(int level)
{
    const PanoImageGrid &grid = m_engine->grid;
    for (const PanoNeighbourPair &pair : grid.NeighbourPairs()) {
        if (!grid.HasPair(pair))
            continue;
        // A grid's pairs without points were never matched: they keep their model.
        const PanoImageEntry *a = grid.Item(pair.a);
        // Other layouts go on with an empty list, and FitRotationPair then gives them the default
        // rotation.
        if (grid.layout == PanoLayoutGrid && (pair.horizontal ? a->rightPairs : a->bottomPairs).count == 0)
            continue;
        FitRotationPair(pair.a.col, pair.a.row, pair.b.col, pair.b.row, level, pair.horizontal);
    }
}

void CPairFitter::FitAllPlanar()
{
    const PanoImageGrid &grid = m_engine->grid;
    if (grid.layout == PanoLayoutRing) // a ring has no planar models
        return;
    for (const PanoNeighbourPair &pair : grid.NeighbourPairs())
        if (grid.HasPair(pair))
            FitRigidPair(pair.a.col, pair.a.row, pair.b.col, pair.b.row, pair.horizontal);
}

int CPairFitter::FitAll(int level)
{
    // The level matters to the rotation fit alone, which scales the focal length and centres by
    // it.
    if (m_engine->modelMode == PanoModelPlanar)
        FitAllPlanar();
    else
        FitAllRotation(level);
    return PanoOk;
}
