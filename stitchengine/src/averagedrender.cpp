// The averaging renderer of rows, columns and the 360-degree row: no seams,
// every overlap the mean of the photos meeting there. Its canvas is kept in
// the engine's keptCanvas; there is no crop and no output.

#include "panoengine.h"
#include "renderstep.h"
#include "stitchblend.h"

#include <utility>

namespace {

// Draws one panorama and is then done with. Run warps the photos cell by cell and pastes each on a
// canvas; the caller takes canvas and files afterwards, or releases and removes them when Run
// fails.
class AveragedRender
{
public:
    // A pair of -1 stands for a cell without work files. The table is sized here, so the grid must
    // keep its size while the object lives.
    explicit AveragedRender(CStitchBlend &blend)
        : files(std::size_t(std::max(blend.engine->grid.cols, 0)) * std::size_t(std::max(blend.engine->grid.rows, 0)),
            std::pair<std::int32_t, std::int32_t> { -1, -1 })
        , m_blend(blend)
        , m_engine(*blend.engine)
    {
    }

    int Run();
    // Removes the work files this render wrote.
    void RemoveFiles();

    PanoLayer canvas;
    // Made only when a photo of a ring reaches past the full turn; Run merges it into canvas at
    // the end and releases it.
    PanoLayer wrap;
    // The work files {image, mask} of each cell, made by this render.
    std::vector<std::pair<std::int32_t, std::int32_t>> files;

private:
    int Photo(int cell, int col, int row, PanoImageEntry &entry, int from, int to);

    CStitchBlend &m_blend;
    PanoEngine &m_engine;
    // Set once a photo has gone to the wrap canvas. From then on a photo that ends within the turn
    // is still warped and saved, but no longer pasted.
    bool m_crossed = false;
};

int AveragedRender::Run()
{
    const PanoImageGrid &grid = m_engine.grid;
    const std::int64_t cells = std::int64_t(grid.cols) * grid.rows;
    if (PanoProgress(0))
        return PanoCancelled;
    // Cells go row by row: with 3 columns, d = 4 is column 1 of row 1. Each gets an equal share of
    // the progress, so the second of 4 cells runs from 25 to 50 percent.
    for (std::int64_t d = 0; d < cells; ++d) {
        const int col = int(d % grid.cols), row = int(d / grid.cols);
        if (PanoImageEntry *entry = m_engine.grid.Item(col, row)) {
            const int code = Photo(int(d), col, row, *entry, int(100 * d / cells), int(100 * (d + 1) / cells));
            if (code != PanoOk)
                return code;
        }
    }
    // Photo makes the canvas, so a grid without photos ends here.
    if (!canvas.IsMade())
        return PanoFailure;
    if (wrap.IsMade()) {
        // The wrap canvas where it lies, and once more a full turn to the left.
        PasteAveraged(wrap.rect, wrap.rect, canvas.rect, *wrap.image, wrap.mask, *canvas.image, canvas.mask);
        RECT moved = wrap.rect, area;
        OffsetRect(&moved, -m_blend.m_lPerimeter, 0);
        // With a perimeter of 1000, a wrap canvas from 900 to 1100 moves to -100 to 100; only the
        // part that meets the canvas is pasted.
        if (IntersectRect(&area, &moved, &canvas.rect))
            PasteAveraged(area, moved, canvas.rect, *wrap.image, wrap.mask, *canvas.image, canvas.mask);
        wrap.Release();
    }
    return PanoOk;
}

// Warps one photo, matches it to what is already drawn, saves it and pastes it. Saving comes after
// the match and before the paste, so the files hold the photo as it is pasted, not the average.
int AveragedRender::Photo(int cell, int col, int row, PanoImageEntry &entry, int from, int to)
{
    const bool column = m_engine.grid.layout == PanoLayoutColumn;
    PanoLayer warped;
    int code = PanoWarpCell(
        m_blend, entry, cell, column ? &CStitchBlend::WarpColumnImage : &CStitchBlend::WarpImage, warped, from, to);
    if (code != PanoOk)
        return code;
    const RECT footprint = warped.rect;
    if (canvas.IsMade()
        && (code = m_blend.MatchNeighbourColours(
                col, row, footprint, canvas.rect, *warped.image, warped.mask, *canvas.image, canvas.mask))
            != PanoOk)
        return code;
    // References into the table, so that RemoveFiles finds the numbers of this cell even when a
    // later step fails.
    auto &[imageFile, maskFile] = files[std::size_t(cell)];
    if ((code = PanoSaveLayer(m_engine, warped, imageFile, maskFile)) != PanoOk)
        return code;
    // Read before the canvas is made, since IsMade would tell nothing afterwards. The first photo
    // is pasted plainly because there is nothing yet to average it with.
    const bool first = !canvas.IsMade();
    if (first && (code = PanoCreateLayer(m_blend, canvas, m_blend.canvas)) != PanoOk)
        return code;
    if (m_engine.grid.layout == PanoLayoutRing && footprint.right > m_blend.m_lPerimeter) {
        if (!wrap.IsMade()) {
            if ((code = m_blend.CreateWrapCanvas(wrap.image, wrap.mask, wrap.rect, wrap.locked)) != PanoOk)
                return code;
            PasteMasked(footprint, footprint, wrap.rect, *warped.image, warped.mask, *wrap.image, &wrap.mask);
        } else {
            PasteAveraged(footprint, footprint, wrap.rect, *warped.image, warped.mask, *wrap.image, wrap.mask);
        }
        m_crossed = true;
    } else if (!m_crossed) {
        if (first)
            PasteMasked(footprint, footprint, canvas.rect, *warped.image, warped.mask, *canvas.image, &canvas.mask);
        else
            PasteAveraged(footprint, footprint, canvas.rect, *warped.image, warped.mask, *canvas.image, canvas.mask);
    }
    return PanoOk;
}

// The numbers return to -1, so a second call cannot name a file that has since been removed.
void AveragedRender::RemoveFiles()
{
    for (auto &[image, mask] : files) {
        m_engine.RemoveCacheFile(image);
        m_engine.RemoveCacheFile(mask);
        image = mask = -1;
    }
}

} // namespace

// The perimeter must be set first, as both the canvas limits and the wrap test in Photo depend on
// it. The engine's kept canvas and the photos' file numbers are replaced here only once Run has
// succeeded.
int CStitchBlend::RenderRowsAveraged()
{
    SetPerimeter();
    PanoImageGrid &grid = engine->grid;
    if (grid.layout == PanoLayoutRing) {
        // The canvas takes in what reaches past the full turn, moved a turn back.
        bool found = false;
        for (int col = 0; col < grid.cols; ++col) {
            const PanoImageEntry *entry = grid.Item(col, 0);
            if (!entry || entry->placement.right <= m_lPerimeter)
                continue;
            // The first crossing photo sets the left edge and the last one the right: with a
            // perimeter of 1000, photos at 700 to 1050 and 900 to 1200 give a canvas from -300 to
            // 1200.
            if (!found)
                canvas.left = entry->placement.left - m_lPerimeter;
            canvas.right = entry->placement.right;
            found = true;
        }
    }
    AveragedRender render(*this);
    if (const int code = render.Run(); code != PanoOk) {
        render.wrap.Release();
        render.canvas.Release();
        render.RemoveFiles();
        return code;
    }

    render.canvas.image->Unlock();
    // Cleared by hand because the image was unlocked directly and not through the layer.
    render.canvas.locked = false;
    PanoFree(engine->keptCanvas);
    // Detach hands the picture over to the engine, which is why the previous one is freed just
    // before.
    engine->keptCanvas = render.canvas.image->Detach();
    engine->canvasRect = canvas;
    render.canvas.Release();

    // Comes before the loop below, while the entries still carry their old numbers and the new
    // ones are known only to render.files.
    engine->RemoveAllCacheFiles();
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &entry) {
        // The same row-by-row index as the cell number in Run.
        const auto &[image, mask] = render.files[std::size_t(row) * grid.cols + col];
        entry.imageFile = image;
        entry.maskFile = mask;
    });
    PanoProgress(100);
    return PanoOk;
}
