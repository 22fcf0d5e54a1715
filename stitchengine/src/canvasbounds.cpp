#include "canvasbounds.h"

#include "panoengine.h"
#include "projection.h"
#include "rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Far beyond any canvas, yet leaving room to add a perimeter in 32 bits.
constexpr std::int32_t farCanvas = 1 << 30;

// The boundary pixels of an n x h picture, in the order the outline visits
// them: the first row left to right, the last column down, the last row
// right to left, the first column up.
template <typename Visit> void WalkBoundary(int n, int h, Visit visit)
{
    for (int u = 0; u < n; ++u)
        visit(u, 0);
    for (int v = 0; v < h; ++v)
        visit(n - 1, v);
    for (int u = n - 1; u >= 0; --u)
        visit(u, h - 1);
    for (int v = h - 1; v >= 0; --v)
        visit(0, v);
}

void Take(PanoSpan &span, std::int32_t value)
{
    span.min = std::min(span.min, value);
    span.max = std::max(span.max, value);
}

} // namespace

CCanvasBounds::CCanvasBounds(RECT *canvas, std::vector<CImagePlacement> *placements, PanoEngine *engine, int level)
    : level(std::uint32_t(level))
    , perimeter(PanoPerimeter(engine->focal, level))
    , radius(perimeter * 0.5 / std::numbers::pi)
    , clampLow(std::int32_t(std::trunc(-5.0 * radius)))
    , clampHigh(std::int32_t(std::trunc(5.0 * radius)))
    , canvas(canvas)
    , placements(placements)
    , engine(engine)
{
}

int CCanvasBounds::LevelSize(int side) const
{
    return int(std::trunc(side / double(PanoLevelScale(int(level)))));
}

bool CCanvasBounds::WrapsY() const
{
    return engine->grid.layout == PanoLayoutColumn;
}

POINT CCanvasBounds::ToCanvasPoint(const CVector3 &pano, PanoSpan &extent) const
{
    std::int32_t x = PanoRoundToInt(pano.x, farCanvas);
    std::int32_t y = PanoRoundToInt(pano.y, farCanvas);
    std::int32_t &wrapping = WrapsY() ? y : x;
    std::int32_t &held = WrapsY() ? x : y;
    wrapping %= perimeter;
    held = std::clamp(held, clampLow, clampHigh);
    Take(extent, wrapping);
    return POINT { x, y };
}

void CCanvasBounds::Recompute(Outline &outline, bool y)
{
    outline.extent = PanoSpan {};
    for (const POINT &p : outline.points)
        Take(outline.extent, y ? p.y : p.x);
}

void CCanvasBounds::ShiftWrapping(Outline &outline, std::int32_t by) const
{
    for (POINT &p : outline.points)
        (WrapsY() ? p.y : p.x) += by;
}

void CCanvasBounds::FixStraddle(Outline &outline, bool recompute) const
{
    const std::int32_t half = perimeter / 2;
    if (outline.points.empty() || std::int64_t(outline.extent.max) - outline.extent.min <= half)
        return;
    for (POINT &p : outline.points) {
        std::int32_t &wrapping = WrapsY() ? p.y : p.x;
        if (wrapping < half)
            wrapping += perimeter;
    }
    if (recompute)
        Recompute(outline, WrapsY());
}

void CCanvasBounds::PlanarOutlines(Outlines &outlines) const
{
    PanoImageGrid &grid = engine->grid;
    outlines.assign(std::size_t(grid.cols) * grid.rows, Outline {});
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &entry) {
        const auto &m = entry.camera.m;
        Outline &outline = outlines[std::size_t(row) * grid.cols + col];
        WalkBoundary(LevelSize(entry.width), LevelSize(entry.height), [&](int u, int v) {
            const double x = m[0][0] * u + m[0][1] * v + m[0][2];
            const double y = m[1][0] * u + m[1][1] * v + m[1][2];
            outline.points.push_back(POINT { PanoRoundToInt(x - 0.5, farCanvas), PanoRoundToInt(y, farCanvas) });
        });
    });
}

void CCanvasBounds::ProjectedOutlines(Outlines &outlines) const
{
    PanoImageGrid &grid = engine->grid;
    const CProjection projection(grid.layout, engine->renderMode);
    const double s = PanoLevelScale(int(level));
    const double f = engine->focal / s;
    outlines.assign(std::size_t(grid.cols) * grid.rows, Outline {});
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &entry) {
        Outline &outline = outlines[std::size_t(row) * grid.cols + col];
        const double cx = (entry.width - 1) * 0.5 / s, cy = (entry.height - 1) * 0.5 / s;
        const int n = LevelSize(entry.width), h = LevelSize(entry.height);
        outline.points.reserve(2 * std::size_t(n) + 2 * std::size_t(h));
        WalkBoundary(n, h, [&](int u, int v) {
            CVector3 pano { 0.0, 0.0, radius };
            projection.ImageToPano(CVector3 { u - cx, v - cy, f }, entry.camera, pano);
            outline.points.push_back(ToCanvasPoint(pano, outline.extent));
        });
        FixStraddle(outline, true);
    });
    OrderingPasses(outlines);
}

void CCanvasBounds::OrderingPasses(Outlines &outlines) const
{
    // A photo that lies wholly after its predecessor went round the other
    // way: it moves back by a turn.
    const PanoImageGrid &grid = engine->grid;
    if (grid.layout == PanoLayoutColumn && grid.rows > 1) {
        auto at = [&](int k) -> Outline & { return outlines[std::size_t(k) * grid.cols]; };
        // The first photos of a column lie at the top of the turn while the
        // last lies at its start: they move up by a turn.
        const std::int32_t lastLargest = at(grid.rows - 1).extent.max;
        for (int k = 0; k <= grid.rows - 2 && at(k).extent.max > lastLargest; ++k)
            ShiftWrapping(at(k), -perimeter);
        for (int k = 1; k < grid.rows; ++k) {
            if (at(k - 1).points.empty() || at(k).points.empty())
                continue;
            if (at(k - 1).extent.max < at(k).extent.min) {
                ShiftWrapping(at(k), -perimeter);
                Recompute(at(k), true);
            }
        }
    } else if (grid.layout == PanoLayoutRow && grid.cols > 1) {
        for (int k = 1; k < grid.cols; ++k) {
            Outline &previous = outlines[std::size_t(k - 1)], &outline = outlines[std::size_t(k)];
            if (previous.points.empty() || outline.points.empty())
                continue;
            if (previous.extent.max < outline.extent.min) {
                ShiftWrapping(outline, -perimeter);
                Recompute(outline, false);
            }
        }
    } else if (grid.layout == PanoLayoutGrid) {
        KeepGridTogether(outlines);
    }
}

std::int32_t CCanvasBounds::TurnsApart(const PanoSpan &from, const PanoSpan &to) const
{
    // The middles' distance in half pixels over a turn in half pixels,
    // rounded to the nearest whole turn.
    const std::int64_t apart = (std::int64_t(to.min) + to.max) - (std::int64_t(from.min) + from.max);
    const std::int64_t turn = 2 * std::int64_t(perimeter);
    const std::int64_t shifted = apart + turn / 2;
    return std::int32_t(shifted >= 0 ? shifted / turn : -((-shifted + turn - 1) / turn));
}

void CCanvasBounds::KeepGridTogether(Outlines &outlines) const
{
    // A grid is not a ring: no photo belongs a turn away from the photos it
    // is linked to. A photo whose outline crossed longitude 0 went to the
    // end of the turn with the straddle fix, while its neighbours stayed at
    // the start; it comes back beside them. The photos are visited outwards
    // from the first listed one through the pairs that place them (left,
    // upper, right, lower, rejected pairs left out), and each takes the
    // turn that puts the middle of its extent nearest to the middle of the
    // photo it was reached from. Photos no pair reaches stay where they are.
    PanoImageGrid &grid = engine->grid;
    PanoCellList cells;
    grid.ListCells(cells);
    if (cells.Count() < 2)
        return;
    const auto index = [&grid](PanoCell cell) { return std::size_t(cell.row) * grid.cols + cell.col; };
    std::vector<bool> reached(outlines.size(), false);
    std::vector<PanoCell> queue { cells.At(0) };
    reached[index(cells.At(0))] = true;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const PanoCell cell = queue[next];
        for (int side = 0; side < PanoImageGrid::Sides; ++side) {
            PanoCell at;
            if (!grid.LinkedNeighbour(cell, side, &at) || reached[index(at)])
                continue;
            reached[index(at)] = true;
            queue.push_back(at);
            const Outline &from = outlines[index(cell)];
            Outline &outline = outlines[index(at)];
            if (from.points.empty() || outline.points.empty())
                continue;
            if (const std::int32_t turns = TurnsApart(from.extent, outline.extent); turns != 0) {
                ShiftWrapping(outline, -turns * perimeter);
                Recompute(outline, false);
            }
        }
    }
}

void CCanvasBounds::OutlineRects(const Outlines &outlines, std::vector<CImagePlacement> &target) const
{
    RECT all { INT_MAX, INT_MAX, -INT_MAX, -INT_MAX };
    bool any = false;
    for (std::size_t i = 0; i < outlines.size() && i < target.size(); ++i) {
        const std::vector<POINT> &points = outlines[i].points;
        if (points.empty())
            continue;
        RECT rect { INT_MAX, INT_MAX, -INT_MAX, -INT_MAX };
        for (const POINT &p : points) {
            rect.left = std::min(rect.left, p.x);
            rect.top = std::min(rect.top, p.y);
            rect.right = std::max(rect.right, p.x + 1);
            rect.bottom = std::max(rect.bottom, p.y + 1);
        }
        target[i].rect = rect;
        all.left = std::min(all.left, rect.left);
        all.top = std::min(all.top, rect.top);
        all.right = std::max(all.right, rect.right);
        all.bottom = std::max(all.bottom, rect.bottom);
        any = true;
    }
    if (!any)
        all = RECT {};
    if (engine->grid.layout == PanoLayoutRing && std::int64_t(all.right) - all.left > perimeter) {
        all.left = 0;
        all.right = perimeter;
    }
    *canvas = all;
}

void CCanvasBounds::RasterizeOutlines(const Outlines &outlines, std::vector<CImagePlacement> &target) const
{
    for (std::size_t i = 0; i < outlines.size() && i < target.size(); ++i) {
        const std::vector<POINT> &points = outlines[i].points;
        if (points.empty())
            continue;
        CImagePlacement &placement = target[i];
        placement.Alloc();
        for (std::size_t k = 0; k < points.size(); ++k) {
            const POINT p = points[k], q = points[(k + 1) % points.size()];
            Take(placement.RowSpan(p.y), p.x);
            Take(placement.ColSpan(p.x), p.y);
            if (std::abs(std::int64_t(p.x) - q.x) > 1 || std::abs(std::int64_t(p.y) - q.y) > 1)
                FillGap(placement, p.x, p.y, q.x, q.y);
        }
    }
}

void CCanvasBounds::FillGap(CImagePlacement &placement, int x1, int y1, int x2, int y2)
{
    // Between two outline points the outline passes somewhere within the
    // box they span: every column between them reaches at least to the far
    // row and every row to the far column; the rest of the outline then
    // closes the span from the other side.
    const int a = std::min(x1, x2), c = std::max(x1, x2);
    const int b = std::min(y1, y2), d = std::max(y1, y2);
    for (int x = a + 1; x < c; ++x) {
        PanoSpan &span = placement.ColSpan(x);
        span.min = std::min(span.min, d);
        span.max = std::max(span.max, b);
    }
    for (int y = b + 1; y < d; ++y) {
        PanoSpan &span = placement.RowSpan(y);
        span.min = std::min(span.min, c);
        span.max = std::max(span.max, a);
    }
}

void CCanvasBounds::StorePlacements() const
{
    PanoImageGrid &grid = engine->grid;
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &entry) {
        entry.placement = (*placements)[std::size_t(row) * grid.cols + col].rect;
    });
}

void CCanvasBounds::Compute()
{
    const bool planar = engine->modelMode == PanoModelPlanar;
    Outlines outlines;
    if (planar)
        PlanarOutlines(outlines);
    else if (perimeter > 0)
        ProjectedOutlines(outlines);
    OutlineRects(outlines, *placements);
    RasterizeOutlines(outlines, *placements);
    StorePlacements();
}

POINT CCanvasBounds::RingPoint(int x, int y, const CVector3 &axis, double angle, PanoSpan &extent, double &phi) const
{
    const CProjection projection(engine->grid.layout, engine->renderMode);
    phi = angle * x / perimeter;
    CVector3 ray, turned;
    projection.PanoToRay(CVector3 { double(x), double(y), radius }, ray);
    CMatrix3 rotation;
    rotation.SetRotation(axis, phi);
    rotation.Transform(ray, turned);
    CVector3 pano { 0.0, 0.0, radius };
    projection.RayToPano(turned, pano);
    return ToCanvasPoint(pano, extent);
}

void CCanvasBounds::RingOutlines(
    const std::vector<CImagePlacement> &rects, Outlines &outlines, const CVector3 &axis, double angle) const
{
    outlines.assign(rects.size(), Outline {});
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (!engine->grid.Item(int(i % std::size_t(engine->grid.cols)), int(i / std::size_t(engine->grid.cols))))
            continue;
        const RECT &r = rects[i].rect;
        Outline &outline = outlines[i];
        auto visit = [&](int x, int y) {
            double phi = 0.0;
            outline.points.push_back(RingPoint(x, y, axis, angle, outline.extent, phi));
            outline.angles.push_back(phi);
        };
        // The rectangle's own boundary, right and bottom edges included.
        for (int x = r.left; x < r.right; ++x)
            visit(x, r.top);
        for (int y = r.top; y < r.bottom; ++y)
            visit(r.right, y);
        for (int x = r.right - 1; x >= r.left; --x)
            visit(x, r.bottom);
        for (int y = r.bottom - 1; y >= r.top; --y)
            visit(r.left, y);
        FixStraddle(outline, false);
    }
}

void CCanvasBounds::RasterizeRingOutlines(const Outlines &outlines, std::vector<CImagePlacement> &target) const
{
    for (std::size_t i = 0; i < outlines.size() && i < target.size(); ++i) {
        const Outline &outline = outlines[i];
        const std::size_t n = outline.points.size();
        if (n == 0)
            continue;
        CImagePlacement &placement = target[i];
        placement.Alloc();
        for (std::size_t k = 0; k < n; ++k) {
            const POINT p = outline.points[k], q = outline.points[(k + 1) % n];
            const double phi = outline.angles[k], nextPhi = outline.angles[(k + 1) % n];
            Take(placement.RowSpan(p.y), p.x);
            PanoSpan &column = placement.ColSpan(p.x);
            PanoAngleSpan &angles = placement.ColAngle(p.x);
            if (p.y < column.min) {
                column.min = p.y;
                angles.startAngle = phi;
            }
            if (p.y > column.max) {
                column.max = p.y;
                angles.endAngle = nextPhi;
            }
            if (std::abs(std::int64_t(p.x) - q.x) > 1 || std::abs(std::int64_t(p.y) - q.y) > 1)
                FillGapWithAngles(placement, p.x, p.y, q.x, q.y, phi, nextPhi);
        }
    }
}

void CCanvasBounds::FillGapWithAngles(
    CImagePlacement &placement, int x1, int y1, int x2, int y2, double phi1, double phi2)
{
    const int a = std::min(x1, x2), c = std::max(x1, x2);
    if (y1 >= y2) {
        std::swap(y1, y2);
        std::swap(phi1, phi2);
    }
    for (int x = a + 1; x < c; ++x) {
        PanoSpan &span = placement.ColSpan(x);
        PanoAngleSpan &angles = placement.ColAngle(x);
        if (y2 < span.min) {
            span.min = y2;
            angles.startAngle = phi2;
        }
        if (y1 > span.max) {
            span.max = y1;
            angles.endAngle = phi1;
        }
    }
    for (int y = y1 + 1; y < y2; ++y) {
        PanoSpan &span = placement.RowSpan(y);
        span.min = std::min(span.min, c);
        span.max = std::max(span.max, a);
    }
}

void CCanvasBounds::ComputeRing(const CVector3 &axis, double angle)
{
    if (perimeter <= 0) {
        Compute(); // no turn to go round: the canvas stays empty
        return;
    }
    // The photos' rectangles without the correction first; the ring pass
    // then turns their boundaries.
    std::vector<CImagePlacement> rectangles(std::size_t(engine->grid.cols));
    {
        Outlines outlines;
        ProjectedOutlines(outlines);
        outlines.resize(rectangles.size());
        OutlineRects(outlines, rectangles);
    }
    Outlines turned;
    RingOutlines(rectangles, turned, axis, angle);
    rectangles.clear();
    OutlineRects(turned, *placements);
    RasterizeRingOutlines(turned, *placements);
    StorePlacements();
}
