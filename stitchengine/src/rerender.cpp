// Composing the panorama again from the warped photos a previous render
// stored (no warping): the stored photos of each three consecutive ones
// trimmed out of each other's way, then seamed and pasted in grid order.

#include "panoengine.h"
#include "renderstep.h"
#include "seamfinder.h"
#include "stitchblend.h"

#include <cstring>

namespace {

// Composes the canvas for one RerenderFromWorkFiles call. Run leaves the finished canvas in this
// object, still locked; the caller detaches it on success and releases it on failure.
class Rerender
{
public:
    explicit Rerender(CStitchBlend &blend)
        : m_blend(blend)
        , m_engine(*blend.engine)
    {
    }

    int Run();

    PanoLayer canvas;

private:
    CStitchBlend &m_blend;
    PanoEngine &m_engine;
};

// Takes the photos row by row: load, seam, paste. The seam comes before the paste, while the
// canvas holds earlier photos alone. Empty cells are skipped; with no photo at all no canvas is
// made and the result is PanoFailure.
int Rerender::Run()
{
    PanoImageGrid &grid = m_engine.grid;
    const bool ring = grid.layout == PanoLayoutRing;
    const std::int64_t cells = std::int64_t(grid.cols) * grid.rows;
    // The ring counts one step more, for its wrap seam. Progress here runs from 20, the share left
    // to trimming, up to 100: with 4 cells in a ring the wrap seam spans 84 to 100.
    const std::int64_t total = cells + (ring ? 1 : 0);
    bool crossed = false;
    for (std::int64_t k = 0; k < cells; ++k) {
        const int from = int(80 * k / total) + 20;
        if (PanoProgress(unsigned(from)))
            return PanoCancelled;
        const int col = int(k % grid.cols), row = int(k / grid.cols);
        PanoImageEntry *entry = grid.Item(col, row);
        if (!entry)
            continue;
        const RECT footprint = entry->placement;
        PanoLayer stored;
        if (const int code = PanoLoadLayer(m_engine, entry->imageFile, entry->maskFile, footprint, stored);
            code != PanoOk)
            return code;
        CSeamFinder finder;
        // canvas.image is null until the first photo has been through, so the finder is handed on
        // only when a canvas exists.
        finder.Init(&m_engine, canvas.image.get(), &canvas.mask, stored.image.get(), &stored.mask);
        if (const int code = m_blend.SeamWithNeighbours(col, row, footprint, RECT {},
                canvas.IsMade() ? &finder : nullptr, nullptr, from, int(80 * (k + 1) / total) + 20);
            code != PanoOk)
            return code;
        if (!canvas.IsMade()) {
            if (const int code = PanoCreateLayer(m_blend, canvas, m_blend.canvas); code != PanoOk)
                return code;
        }
        // Past the full turn only the part before it; the rest comes round
        // with the first photo's wrap seam.
        if (ring && footprint.right > m_blend.m_lPerimeter) {
            RECT before = footprint;
            before.right = m_blend.m_lPerimeter;
            PasteMasked(before, footprint, canvas.rect, *stored.image, stored.mask, *canvas.image, &canvas.mask);
            // From here on a photo that ends within the full turn is no longer pasted, though its
            // seam step still runs.
            crossed = true;
        } else if (!crossed) {
            PasteMasked(footprint, footprint, canvas.rect, *stored.image, stored.mask, *canvas.image, &canvas.mask);
        }
    }
    if (!canvas.IsMade())
        return PanoFailure;
    if (ring) {
        if (const int code = m_blend.SeamWrapFromFiles(canvas.rect, *canvas.image, canvas.mask,
                int(80 * cells / total) + 20, int((80 * cells + 80) / total) + 20);
            code != PanoOk)
            return code;
        // The engine's canvasRect still describes the previous render, since RerenderFromWorkFiles
        // replaces it after Run. CropKeptCanvas relies on that to find the new rectangle inside
        // the old one.
        if (!EqualRect(&m_engine.canvasRect, &m_blend.canvas) && !m_blend.CropKeptCanvas())
            return PanoMissingArgument;
    }
    return PanoOk;
}

// The perimeter at the working level, which the stored footprints use.
std::int32_t WorkPerimeter(const PanoEngine &engine)
{
    return PanoPerimeter(engine.focal, engine.workLevel);
}

} // namespace

// Trimming comes first because it changes the placements copied below. The old output stays in the
// engine until Run succeeds, except that a cancel during Run drops it together with the seams.
// Photos already trimmed in their files stay trimmed after a failure.
int CStitchBlend::RerenderFromWorkFiles()
{
    if (const int code = TrimStoredImages(); code != PanoOk)
        return code;
    PanoImageGrid &grid = engine->grid;
    const std::size_t cells = std::size_t(std::max(grid.cols, 0)) * std::size_t(std::max(grid.rows, 0));
    if (placements.size() != cells)
        placements.assign(cells, CImagePlacement {});
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &entry) {
        placements[std::size_t(row) * grid.cols + col].rect = entry.placement;
    });
    SetPerimeter();
    canvas = engine->blendRect;

    Rerender render(*this);
    if (const int code = render.Run(); code != PanoOk) {
        render.canvas.Release();
        if (code == PanoCancelled)
            DropOutputAndSeams();
        return code;
    }
    // The old output and kept canvas go; the stored photos and the seams
    // just made stay for the next re-render and the pair previews.
    PanoFree(engine->keptCanvas);
    engine->keptCanvas = nullptr;
    // Unlocked by hand before the bitmap is detached, with the flag cleared so that Release does
    // not unlock it again. The mask is still needed by ComputeCropRect, so Release comes later.
    render.canvas.image->Unlock();
    render.canvas.locked = false;
    ComputeCropRect(engine->cropRect, &render.canvas.mask);
    PanoFree(engine->output);
    engine->output = render.canvas.image->Detach();
    engine->canvasRect = canvas;
    render.canvas.Release();
    PanoProgress(100);
    grid.DropLevels(engine->workLevel, engine->coarseLevel);
    return PanoOk;
}

// Works backwards, so in a row or column the later photos of a triple have already had their own
// cut. Layouts other than column, row and ring are left as they are.
int CStitchBlend::TrimStoredImages()
{
    PanoImageGrid &grid = engine->grid;
    if (PanoProgress(0))
        return PanoCancelled;
    const auto trim = [&](PanoCell q, PanoCell r, PanoCell s, bool alongRows, int percent) {
        if (PanoProgress(unsigned(percent)))
            return int(PanoCancelled);
        return TrimStoredImage(q, r, s, alongRows) ? int(PanoOk) : int(PanoMissingArgument);
    };
    switch (grid.layout) {
    case PanoLayoutColumn:
        // The last two photos lack two successors and are not cut. The body runs only with 3 rows
        // or more, so rows - 2 is not zero there; 5 rows report 0, 6 and 13.
        for (int n = grid.rows - 3; n >= 0; --n)
            if (const int code
                = trim({ 0, n }, { 0, n + 1 }, { 0, n + 2 }, false, 20 * (grid.rows - 3 - n) / (grid.rows - 2)))
                return code;
        return PanoOk;
    case PanoLayoutRow:
        for (int n = grid.cols - 3; n >= 0; --n)
            if (const int code
                = trim({ n, 0 }, { n + 1, 0 }, { n + 2, 0 }, true, 20 * (grid.cols - 3 - n) / (grid.cols - 2)))
                return code;
        return PanoOk;
    case PanoLayoutRing:
        // Each photo of a ring has two successors, so all take a turn; the last one is grouped
        // with columns 0 and 1 by the remainder.
        for (int n = grid.cols - 1; n >= 0; --n)
            if (const int code = trim({ n, 0 }, { (n + 1) % grid.cols, 0 }, { (n + 2) % grid.cols, 0 }, true,
                    20 * (grid.cols - 1 - n) / grid.cols))
                return code;
        return PanoOk;
    default:
        return PanoOk;
    }
}

// Shortens q to end where r and s begin to overlap, if all three share an area. With q from 0 to
// 100, r from 30 to 130 and s from 60 to 160, q keeps 0 to 60. Returns true also when there is
// nothing to cut.
bool CStitchBlend::TrimStoredImage(PanoCell cellQ, PanoCell cellR, PanoCell cellS, bool alongRows)
{
    PanoImageGrid &grid = engine->grid;
    PanoImageEntry *q = grid.Item(cellQ), *r = grid.Item(cellR), *s = grid.Item(cellS);
    if (!q || !r || !s)
        return true;
    RECT qRect = q->placement, rRect = r->placement, sRect = s->placement;
    if (grid.layout == PanoLayoutRing) {
        // Round the ring the first photo lies a full turn further on.
        const std::int32_t perimeter = WorkPerimeter(*engine);
        // The shift applies to r and s alone, so rs.left below is in q's own coordinates.
        if (cellR.col == 0) {
            OffsetRect(&rRect, perimeter, 0);
            OffsetRect(&sRect, perimeter, 0);
        } else if (cellS.col == 0) {
            OffsetRect(&sRect, perimeter, 0);
        }
    }
    RECT qr, rs, all;
    IntersectRect(&qr, &qRect, &rRect);
    IntersectRect(&rs, &rRect, &sRect);
    if (!IntersectRect(&all, &qr, &rs))
        return true;

    PanoLayer stored;
    if (PanoLoadLayer(*engine, q->imageFile, q->maskFile, q->placement, stored) != PanoOk)
        return false;
    RECT kept = q->placement;
    if (alongRows)
        kept.right = rs.left;
    else
        kept.bottom = rs.top;
    PanoLayer cut;
    if (PanoCreateLayer(*this, cut, kept) != PanoOk)
        return false;
    PasteMasked(kept, q->placement, kept, *stored.image, stored.mask, *cut.image, &cut.mask);
    stored.Release();
    // The two files keep their numbers (and their owner-only permissions):
    // they are written over in place.
    if (!engine->cache.SaveImage(q->imageFile, *cut.image) || !engine->cache.SaveMask(q->maskFile, cut.mask))
        return false;
    // Has to follow the new files: PanoLoadLayer refuses a picture whose size differs from its
    // placement.
    q->placement = kept;
    return true;
}

int CStitchBlend::SeamWrapFromFiles(
    const RECT &canvasRect, CImage &canvasImage, CMask &canvasMask, int progressFrom, int progressTo)
{
    PanoImageGrid &grid = engine->grid;
    PanoImageEntry *first = grid.Item(0, 0);
    PanoImageEntry *last = nullptr;
    // Keeps the highest column whose photo reaches past the full turn; without one there is
    // nothing to wrap and the canvas stays as it is.
    for (int col = 0; col < grid.cols; ++col)
        if (PanoImageEntry *entry = grid.Item(col, 0); entry && entry->placement.right > m_lPerimeter)
            last = entry;
    if (!first || !last)
        return PanoOk;
    PanoLayer stored;
    if (const int code = PanoLoadLayer(*engine, last->imageFile, last->maskFile, last->placement, stored);
        code != PanoOk)
        return code;
    RECT moved = last->placement, overlap;
    // With a perimeter of 1000, a photo from 900 to 1100 moves to -100 to 100; against a first
    // photo from 0 to 150 the overlap is 0 to 100.
    OffsetRect(&moved, -m_lPerimeter, 0);
    if (!IntersectRect(&overlap, &moved, &first->placement))
        return PanoOk;
    // The stored last photo, a turn back, is A; the canvas itself is B.
    CSeamFinder finder;
    finder.Init(engine, stored.image.get(), &stored.mask, &canvasImage, &canvasMask);
    return finder.Find(overlap, moved, canvasRect, last, true, progressFrom, progressTo);
}

bool CStitchBlend::CropKeptCanvas()
{
    CImage kept;
    if (!engine->keptCanvas || kept.Attach(engine->keptCanvas) != PanoOk || kept.BitCount() != 24)
        return false;
    RECT rect = canvas;
    // Turns the new canvas rectangle into pixels of the kept one: an old left of 100 and a new
    // left of 130 give 30.
    OffsetRect(&rect, -engine->canvasRect.left, -engine->canvasRect.top);
    PanoLayer cropped;
    if (PanoCreateLayer(*this, cropped, rect) != PanoOk || kept.Lock() != PanoOk)
        return false;
    PanoCopyRows(kept, rect, *cropped.image);
    kept.Unlock();
    kept.Detach();
    cropped.image->Unlock();
    cropped.locked = false;
    PanoFree(engine->keptCanvas);
    engine->keptCanvas = cropped.image->Detach();
    return true;
}

// Leaves the stored photos and masks in place, so a later re-render can still start from them. A
// seamFile of -1 marks an entry without a seam file.
void CStitchBlend::DropOutputAndSeams()
{
    PanoFree(engine->output);
    engine->output = nullptr;
    engine->grid.ForEachPhoto([&](int, int, PanoImageEntry &entry) {
        entry.seam.clear();
        if (entry.seamFile >= 0)
            engine->RemoveCacheFile(entry.seamFile);
        entry.seamFile = -1;
    });
}
