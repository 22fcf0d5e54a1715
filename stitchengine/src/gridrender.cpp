// The grid renderer (renderMode 2): the first row goes straight onto the
// canvas; every later row is composed in a strip of its own (the union of
// its footprints), each photo seamed against its left neighbour there, and
// the strip is then seamed against the rows above along columns and pasted.

#include "panoengine.h"
#include "renderstep.h"
#include "seamfinder.h"
#include "stitchblend.h"

namespace {

// The first photo of a row, which keeps the row's union rectangle and the
// seam with the row below.
PanoImageEntry *FirstInRow(PanoImageGrid &grid, int row)
{
    for (int col = 0; col < grid.cols; ++col)
        if (PanoImageEntry *entry = grid.Item(col, row))
            return entry;
    return nullptr;
}

class GridRender
{
public:
    explicit GridRender(CStitchBlend &blend)
        : m_blend(blend)
        , m_engine(*blend.engine)
    {
    }

    int Run();
    void Release()
    {
        strip.Release();
        canvas.Release();
    }

    PanoLayer canvas;
    PanoLayer strip;

private:
    int Photo(int col, int row, PanoImageEntry &entry, PanoLayer &target, int from, int to);

    CStitchBlend &m_blend;
    PanoEngine &m_engine;
};

int GridRender::Run()
{
    PanoImageGrid &grid = m_engine.grid;
    const int rows = grid.rows, cols = grid.cols;
    std::vector<RECT> rowRects(std::size_t(std::max(rows, 0)), RECT {});
    for (int i = 0; i < rows; ++i) {
        PanoImageEntry *first = FirstInRow(grid, i);
        if (!first)
            return PanoFailure;
        for (int j = 0; j < cols; ++j)
            if (const PanoImageEntry *entry = grid.Item(j, i))
                UnionRect(&rowRects[std::size_t(i)], &rowRects[std::size_t(i)], &entry->placement);
        first->downSeamRect = rowRects[std::size_t(i)];
    }
    if (const int code = PanoCreateLayer(m_blend, canvas, m_blend.canvas); code != PanoOk)
        return code;

    // Two units per row, less one for the first: row i runs over units
    // 2i - 1 .. 2i + 1 of 2 rows - 1. A later row's photos share three
    // fifths of its range, its strip's seam the rest.
    const int units = std::max(2 * rows - 1, 1);
    for (int i = 0; i < rows; ++i) {
        const int start = i == 0 ? 0 : 100 * (2 * i - 1) / units;
        const int end = 100 * (2 * i + 1) / units;
        const int span = end - start;
        const auto columnStart
            = [&](int j) { return i == 0 ? j * span / cols + start : j * span * 3 / (5 * cols) + start; };
        if (i > 0) {
            if (const int code = PanoCreateLayer(m_blend, strip, rowRects[std::size_t(i)]); code != PanoOk)
                return code;
        }
        PanoLayer &target = i == 0 ? canvas : strip;
        for (int j = 0; j < cols; ++j) {
            PanoImageEntry *entry = grid.Item(j, i);
            if (!entry)
                continue;
            if (const int code = Photo(j, i, *entry, target, columnStart(j), columnStart(j + 1)); code != PanoOk)
                return code;
        }
        if (i == 0)
            continue;
        CSeamFinder finder;
        finder.Init(&m_engine, canvas.image.get(), &canvas.mask, strip.image.get(), &strip.mask);
        if (const int code = m_blend.GridSeam(
                cols, i, rowRects[std::size_t(i)], rowRects[std::size_t(i) - 1], finder, false, columnStart(cols), end);
            code != PanoOk)
            return code;
        PasteMasked(strip.rect, strip.rect, canvas.rect, *strip.image, strip.mask, *canvas.image, &canvas.mask);
        strip.Release();
    }
    return PanoOk;
}

int GridRender::Photo(int col, int row, PanoImageEntry &entry, PanoLayer &target, int from, int to)
{
    const int cell = row * m_engine.grid.cols + col;
    const int warpEnd = col == 0 ? to : from + 2 * (to - from) / 5;
    PanoLayer warped;
    int code = PanoWarpCell(m_blend, entry, cell, &CStitchBlend::WarpGridImage, warped, from, warpEnd);
    if (code != PanoOk)
        return code;
    if ((code = PanoSaveLayer(m_engine, warped, entry.imageFile, entry.maskFile)) != PanoOk)
        return code;
    const RECT footprint = entry.placement;
    CSeamFinder finder;
    finder.Init(&m_engine, target.image.get(), &target.mask, warped.image.get(), &warped.mask);
    if ((code = m_blend.GridSeam(col, row, footprint, target.rect, finder, true, warpEnd, to)) != PanoOk)
        return code;
    PasteMasked(footprint, footprint, target.rect, *warped.image, warped.mask, *target.image, &target.mask);
    return PanoOk;
}

} // namespace

int CStitchBlend::RenderGrid()
{
    GridRender render(*this);
    return PanoSeamedRender(*this, render);
}

int CStitchBlend::GridSeam(int col, int row, const RECT &footprint, const RECT &originA, CSeamFinder &finder,
    bool alongRows, int progressFrom, int progressTo)
{
    PanoImageGrid &grid = engine->grid;
    RECT overlap;
    if (alongRows) {
        PanoImageEntry *left = grid.Item(col - 1, row);
        if (!left)
            return PanoOk;
        IntersectRect(&overlap, &left->placement, &footprint);
        return finder.Find(overlap, originA, footprint, left, true, progressFrom, progressTo);
    }
    // A row strip against the rows above: originA is the previous row's
    // union rectangle, footprint the strip's.
    PanoImageEntry *above = FirstInRow(grid, row - 1);
    if (!above)
        return PanoOk;
    IntersectRect(&overlap, &originA, &footprint);
    return finder.Find(overlap, canvas, footprint, above, false, progressFrom, progressTo);
}
