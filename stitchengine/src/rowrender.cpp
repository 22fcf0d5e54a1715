// The renderer of the row, column and 360-degree row (renderMode 1). The
// photos go onto the canvas one at a time in grid order: warped, recoloured
// against what the canvas shows (row and column), trimmed out of the area of
// the photo two before, kept as work files, seamed against the canvas and
// pasted. A 360-degree row composes the photos that reach past one full
// turn in a wrap canvas instead; at the end the part of it beyond the turn
// moves to the canvas's start and is seamed against the first photo.
//
// A photo's footprint is its entry's placement: the placement's rect until
// a trim moves one of its edges.

#include "colorcorrection.h"
#include "panoengine.h"
#include "renderstep.h"
#include "seamfinder.h"
#include "stitchblend.h"

#include <QtGlobal>

namespace {

class RowRender
{
public:
    explicit RowRender(CStitchBlend &blend)
        : m_blend(blend)
        , m_engine(*blend.engine)
    {
    }

    // Every photo, then the ring's close: 0 or the first failure's code.
    int Run();
    void Release()
    {
        wrap.Release();
        canvas.Release();
    }

    PanoLayer canvas;
    PanoLayer wrap;

private:
    int Cell(int d, int col, int row, PanoImageEntry &entry, int from, int to);

    CStitchBlend &m_blend;
    PanoEngine &m_engine;
    // A photo past the full turn went into the wrap canvas: later photos go there too.
    bool m_crossed = false;
};

int RowRender::Run()
{
    const PanoImageGrid &grid = m_engine.grid;
    const bool ring = grid.layout == PanoLayoutRing;
    // Three units per cell, the first cell's warp and the ring's close
    // counted in; cell d runs over units 3d - 2 .. 3d + 1 of 3T - 2.
    const std::int64_t cells = std::int64_t(grid.cols) * grid.rows;
    const std::int64_t total = cells + (ring ? 1 : 0);
    const std::int64_t units = std::max<std::int64_t>(3 * total - 2, 1);
    for (std::int64_t d = 0; d < cells; ++d) {
        const int col = int(d % grid.cols), row = int(d / grid.cols);
        PanoImageEntry *entry = m_engine.grid.Item(col, row);
        if (!entry)
            continue;
        const int from = d == 0 ? 0 : int(100 * (3 * d - 2) / units);
        const int to = int(100 * (3 * d + 1) / units);
        if (const int code = Cell(int(d), col, row, *entry, from, to); code != PanoOk)
            return code;
    }
    if (!canvas.IsMade())
        return PanoFailure;
    if (ring && wrap.IsMade()) {
        const int code = m_blend.CloseRing(wrap.rect, *wrap.image, wrap.mask, canvas.rect, *canvas.image, canvas.mask,
            int(50 + 50 * cells / total), int(50 + (50 * cells + 50) / total));
        wrap.Release();
        return code;
    }
    return PanoOk;
}

int RowRender::Cell(int d, int col, int row, PanoImageEntry &entry, int from, int to)
{
    const int layout = m_engine.grid.layout;
    const bool column = layout == PanoLayoutColumn;
    const int cell = row * m_engine.grid.cols + col;
    const int warpEnd = from + (d == 0 ? 3 : 2) * (to - from) / 5;
    PanoLayer warped;
    int code = PanoWarpCell(m_blend, entry, cell, column ? &CStitchBlend::WarpColumnImage : &CStitchBlend::WarpImage,
        warped, from, warpEnd);
    if (code != PanoOk)
        return code;
    RECT footprint = entry.placement;
    if (canvas.IsMade()) {
        code = m_blend.MatchNeighbourColours(
            col, row, footprint, canvas.rect, *warped.image, warped.mask, *canvas.image, canvas.mask);
        if (code != PanoOk)
            return code;
    }
    if (d > 1) {
        PanoLayer cut;
        if (m_blend.TrimCorner(col, row, !column, *warped.image, warped.mask, cut.image, cut.mask)) {
            if (!cut.Relock())
                return PanoMissingArgument;
            footprint = entry.placement;
            cut.rect = footprint;
            warped.Take(cut);
        }
    }
    if ((code = PanoSaveLayer(m_engine, warped, entry.imageFile, entry.maskFile)) != PanoOk)
        return code;

    CSeamFinder onCanvas, onWrap;
    onCanvas.Init(&m_engine, canvas.image.get(), &canvas.mask, warped.image.get(), &warped.mask);
    onWrap.Init(&m_engine, wrap.image.get(), &wrap.mask, warped.image.get(), &warped.mask);
    code = m_blend.SeamWithNeighbours(col, row, footprint, wrap.rect, canvas.IsMade() ? &onCanvas : nullptr,
        wrap.IsMade() ? &onWrap : nullptr, warpEnd, to);
    if (code != PanoOk)
        return code;

    if (!canvas.IsMade() && (code = PanoCreateLayer(m_blend, canvas, m_blend.canvas)) != PanoOk)
        return code;
    if (layout == PanoLayoutRing && footprint.right > m_blend.m_lPerimeter) {
        if (!wrap.IsMade()
            && (code = m_blend.CreateWrapCanvas(wrap.image, wrap.mask, wrap.rect, wrap.locked)) != PanoOk)
            return code;
        PasteMasked(footprint, footprint, wrap.rect, *warped.image, warped.mask, *wrap.image, &wrap.mask);
        m_crossed = true;
    } else if (!m_crossed) {
        PasteMasked(footprint, footprint, canvas.rect, *warped.image, warped.mask, *canvas.image, &canvas.mask);
    }
    return PanoOk;
}

} // namespace

int CStitchBlend::RenderRows()
{
    RowRender render(*this);
    return PanoSeamedRender(*this, render);
}

int CStitchBlend::MatchNeighbourColours(int col, int row, const RECT &footprint, const RECT &canvasRect, CImage &warped,
    const CMask &warpedMask, const CImage &canvasImage, const CMask &canvasMask)
{
    const int layout = engine->grid.layout;
    if (layout != PanoLayoutRow && layout != PanoLayoutColumn)
        return PanoOk;
    const PanoImageEntry *neighbour
        = layout == PanoLayoutRow ? engine->grid.Item(col - 1, row) : engine->grid.Item(col, row - 1);
    if (!neighbour)
        return PanoOk;
    RECT overlap;
    IntersectRect(&overlap, &neighbour->placement, &footprint);
    PairColorContext context;
    context.image = &warped;
    context.imageMask = &warpedMask;
    context.neighbour = &canvasImage;
    context.neighbourMask = &canvasMask;
    return MatchPairColors(
        context, overlap, POINT { canvasRect.left, canvasRect.top }, POINT { footprint.left, footprint.top });
}

int CStitchBlend::SeamWithNeighbours(int col, int row, const RECT &footprint, const RECT &wrapRect,
    CSeamFinder *canvasFinder, CSeamFinder *wrapFinder, int progressFrom, int progressTo)
{
    PanoImageGrid &grid = engine->grid;
    RECT overlap;
    switch (grid.layout) {
    case PanoLayoutRow:
    case PanoLayoutColumn: {
        const bool alongRows = grid.layout == PanoLayoutRow;
        PanoImageEntry *neighbour = alongRows ? grid.Item(col - 1, row) : grid.Item(col, row - 1);
        if (!neighbour || !canvasFinder)
            return PanoOk;
        IntersectRect(&overlap, &neighbour->placement, &footprint);
        return canvasFinder->Find(overlap, canvas, footprint, neighbour, alongRows, progressFrom, progressTo);
    }
    case PanoLayoutRing: {
        PanoImageEntry *neighbour = grid.Item(col - 1, row);
        if (!neighbour || !IntersectRect(&overlap, &neighbour->placement, &footprint))
            return PanoOk;
        // A neighbour past the full turn lies in the wrap canvas when there
        // is one (a re-render from the work files has none: the canvas
        // holds it up to the full turn).
        const bool inWrap = neighbour->placement.right > m_lPerimeter && wrapFinder;
        CSeamFinder *finder = inWrap ? wrapFinder : canvasFinder;
        if (!finder)
            return PanoOk;
        return finder->Find(overlap, inWrap ? wrapRect : canvas, footprint, neighbour, true, progressFrom, progressTo);
    }
    case PanoLayoutGrid:
        return canvasFinder ? SeamGridNeighbours(col, row, footprint, *canvasFinder, progressFrom, progressTo) : PanoOk;
    default:
        return PanoOk;
    }
}

int CStitchBlend::SeamGridNeighbours(
    int col, int row, const RECT &footprint, CSeamFinder &finder, int progressFrom, int progressTo)
{
    PanoImageGrid &grid = engine->grid;
    // The footprints that meet this one along a line of neighbours, from
    // (col, row) in steps of (dc, dr), as long as each holds a photo.
    const auto grow = [&](RECT &area, int c, int r, int dc, int dr) {
        for (const PanoImageEntry *e = grid.Item(c, r); e; e = grid.Item(c += dc, r += dr)) {
            RECT common;
            if (!IntersectRect(&common, &e->placement, &footprint))
                break;
            UnionRect(&area, &area, &e->placement);
        }
    };
    PanoImageEntry *left = grid.Item(col - 1, row);
    PanoImageEntry *upper = grid.Item(col, row - 1);
    const int middle = left && upper ? progressFrom + (progressTo - progressFrom) / 2 : progressTo;
    RECT overlap;
    if (left) {
        RECT area = left->placement;
        grow(area, col - 1, row - 1, 0, -1);
        IntersectRect(&overlap, &area, &footprint);
        if (const int code = finder.Find(overlap, canvas, footprint, left, true, progressFrom, middle);
            code != PanoOk || !upper)
            return code;
    }
    if (!upper)
        return PanoOk;
    RECT area = upper->placement;
    grow(area, col + 1, row - 1, 1, 0);
    grow(area, col - 1, row - 1, -1, 0);
    IntersectRect(&overlap, &area, &footprint);
    return finder.Find(overlap, canvas, footprint, upper, false, left ? middle : progressFrom, progressTo);
}

bool CStitchBlend::TrimCorner(int col, int row, bool alongRows, const CImage &image, const CMask &mask,
    std::unique_ptr<CImage> &outImage, CMask &outMask)
{
    PanoImageGrid &grid = engine->grid;
    // S is the photo at hand, R the one before it, Q the one before that;
    // in the ring, the first photo's Q is the last photo's wrap piece.
    const bool ringCase = alongRows && grid.layout == PanoLayoutRing && col == 1;
    PanoImageEntry *s = grid.Item(col, row), *r = nullptr, *q = nullptr;
    if (!alongRows) {
        r = grid.Item(col, row - 1);
        q = grid.Item(col, row - 2);
    } else {
        r = grid.Item(col - 1, row);
        q = grid.Item(ringCase ? grid.cols - 1 : col - 2, row);
    }
    if (!s || !r || !q)
        return false;
    RECT &qRect = ringCase ? q->wrapRect : q->placement;
    RECT qr, rs, all;
    if (!IntersectRect(&qr, &qRect, &r->placement) || !IntersectRect(&all, &qr, &s->placement))
        return false;
    IntersectRect(&rs, &r->placement, &s->placement);

    // What stays: S from where Q's overlap with R ends, or, in the ring, the
    // wrap piece up to where R's overlap with S begins.
    const RECT &sRect = s->placement;
    RECT kept;
    if (ringCase)
        kept = RECT { qRect.left, qRect.top, rs.left, qRect.bottom };
    else if (alongRows)
        kept = RECT { qr.right, sRect.top, sRect.right, sRect.bottom };
    else
        kept = RECT { sRect.left, qr.bottom, sRect.right, sRect.bottom };
    PanoLayer cut;
    if (PanoCreateLayer(*this, cut, kept) != PanoOk)
        return false;
    PasteMasked(kept, ringCase ? qRect : sRect, kept, image, mask, *cut.image, &cut.mask);
    cut.image->Unlock();
    cut.locked = false;
    outImage = std::move(cut.image);
    outMask = std::move(cut.mask);
    if (ringCase)
        qRect.right = rs.left;
    else if (alongRows)
        s->placement.left = kept.left;
    else
        s->placement.top = kept.top;
    return true;
}

int CStitchBlend::CreateWrapCanvas(std::unique_ptr<CImage> &image, CMask &mask, RECT &rect, bool &locked)
{
    // From the first footprint reaching past the full turn to the last one.
    bool found = false;
    for (int col = 0; col < engine->grid.cols; ++col) {
        const PanoImageEntry *entry = engine->grid.Item(col, 0);
        if (!entry || entry->placement.right <= m_lPerimeter)
            continue;
        if (!found)
            rect.left = entry->placement.left;
        rect.right = entry->placement.right;
        found = true;
    }
    rect.top = canvas.top;
    rect.bottom = canvas.bottom;
    if (!found)
        return PanoMissingArgument;
    return CreateCanvas(image, mask, rect, locked);
}

int CStitchBlend::CloseRing(const RECT &wrapRect, CImage &wrapImage, const CMask &wrapMask, const RECT &canvasRect,
    CImage &canvasImage, CMask &canvasMask, int progressFrom, int progressTo)
{
    PanoImageGrid &grid = engine->grid;
    PanoImageEntry *last = grid.Item(grid.cols - 1, 0);
    PanoImageEntry *first = grid.Item(0, 0);
    if (!last || !first)
        return PanoFailure;

    // Before the full turn the wrap canvas belongs on the canvas as it is.
    RECT before = wrapRect;
    before.right = m_lPerimeter;
    PasteMasked(before, wrapRect, canvasRect, wrapImage, wrapMask, canvasImage, &canvasMask);

    // Beyond it: a piece moved back by one turn, to start at column 0.
    RECT rcRight = wrapRect;
    rcRight.left = m_lPerimeter;
    Q_ASSERT_X(rcRight.right > m_lPerimeter, "StitchBlend", "rcRight.right > m_lPerimeter");
    PanoLayer piece;
    if (PanoCreateLayer(*this, piece, rcRight) != PanoOk)
        return PanoMissingArgument;
    PasteMasked(rcRight, wrapRect, rcRight, wrapImage, wrapMask, *piece.image, &piece.mask);
    OffsetRect(&rcRight, -m_lPerimeter, 0);
    piece.rect = rcRight;
    last->wrapRect = rcRight;
    RECT overlap;
    IntersectRect(&overlap, &rcRight, &first->placement);

    PanoLayer cut;
    if (TrimCorner(1, 0, true, *piece.image, piece.mask, cut.image, cut.mask)) {
        if (!cut.Relock())
            return PanoMissingArgument;
        rcRight = last->wrapRect;
        cut.rect = rcRight;
        piece.Take(cut);
        IntersectRect(&overlap, &rcRight, &first->placement);
    }
    if (const int code = PanoSaveLayer(*engine, piece, last->wrapImageFile, last->wrapMaskFile); code != PanoOk)
        return code;
    last->wrapRect = rcRight;

    PanoLayer firstPhoto;
    if (const int code = PanoLoadLayer(*engine, first->imageFile, first->maskFile, first->placement, firstPhoto);
        code != PanoOk)
        return code;
    CSeamFinder finder;
    finder.Init(engine, piece.image.get(), &piece.mask, firstPhoto.image.get(), &firstPhoto.mask);
    const int found = finder.Find(overlap, rcRight, first->placement, last, true, progressFrom, progressTo);
    PasteMasked(overlap, first->placement, canvasRect, *firstPhoto.image, firstPhoto.mask, canvasImage, &canvasMask);
    return found;
}
