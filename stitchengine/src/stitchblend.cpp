/*
 * Sizes the canvas and the per-photo footprints of a blend, and guards the previous panorama while
 * a render replaces its work files. Constructing a PanoSavedWork moves each photo's work into a
 * vector indexed by grid cell; from there it is either discarded by Commit or moved back by the
 * destructor. Restoring and discarding recompute the same row x cols + col index, so the grid's
 * column count must not change in between.
 */
#include "stitchblend.h"

#include "panoengine.h"

#include <cmath>
#include <limits>
#include <new>
#include <numbers>

std::int32_t PanoPerimeter(double focal, int level)
{
    // Rounds to the nearest pixel: a focal length of 1000 gives 6283.19, so 6283 at level 0, and
    // 3142 at level 1.
    const double perimeter = std::trunc(2.0 * std::numbers::pi * focal / PanoLevelScale(level) + 0.5);
    // Beyond this no canvas could be made, and 5 radii (the reach of the
    // coordinate that does not wrap) must stay within 32 bits.
    constexpr double largest = std::numeric_limits<std::int32_t>::max() / 8;
    // Written as a negated range test so that NaN, which fails both comparisons, also returns 0.
    if (!(perimeter >= 1.0 && perimeter <= largest))
        return 0;
    return std::int32_t(perimeter);
}

void CImagePlacement::Alloc()
{
    // Widened before subtracting, since the difference of two 32-bit edges can overflow. A size of
    // zero is accepted and gives empty arrays.
    const std::int64_t rows = std::int64_t(rect.bottom) - rect.top;
    const std::int64_t cols = std::int64_t(rect.right) - rect.left;
    if (rows < 0 || cols < 0)
        throw std::bad_array_new_length();
    rowSpans.assign(std::size_t(rows), PanoSpan {});
    colSpans.assign(std::size_t(cols), PanoSpan {});
    colAngles.assign(std::size_t(cols), PanoAngleSpan {});
}

void CImagePlacement::ResetSpans()
{
    std::fill(rowSpans.begin(), rowSpans.end(), PanoSpan {});
    std::fill(colSpans.begin(), colSpans.end(), PanoSpan {});
}

CStitchBlend::CStitchBlend(PanoEngine *engine, int level)
    : level(level)
    , engine(engine)
{
}

void CStitchBlend::SetPerimeter()
{
    m_lPerimeter = PanoPerimeter(engine->focal, level);
    // Taken from the rounded perimeter, not the focal length, so a full turn is a whole number of
    // pixels: 6283 gives about 999.97.
    radius = m_lPerimeter * 0.5 / std::numbers::pi;
}

PanoSavedWork::PanoSavedWork(CStitchBlend &blend)
    : m_blend(blend)
{
    m_blend.SaveWorkFiles(m_saved);
}

PanoSavedWork::~PanoSavedWork()
{
    if (!m_committed)
        m_blend.RestoreWorkFiles(m_saved);
}

void PanoSavedWork::Commit()
{
    if (m_committed)
        return;
    // Set before the files go, so the destructor can't restore work whose files are already being
    // removed.
    m_committed = true;
    m_blend.DiscardSavedWorkFiles(m_saved);
}

int CStitchBlend::SaveWorkFiles(std::vector<SavedEntryWork> &saved)
{
    PanoImageGrid &grid = engine->grid;
    saved.assign(std::size_t(grid.cols) * std::size_t(grid.rows), SavedEntryWork {});
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &entry) {
        SavedEntryWork &work = saved[std::size_t(row) * grid.cols + col];
        PanoEntryWork &current = entry;
        work = std::move(current);
        // The rectangles stay: only the files and outlines are new.
        current = PanoEntryWork {};
        current.placement = work.placement;
        current.downSeamRect = work.downSeamRect;
        current.wrapRect = work.wrapRect;
    });
    return PanoOk;
}

void CStitchBlend::RestoreWorkFiles(std::vector<SavedEntryWork> &saved)
{
    PanoImageGrid &grid = engine->grid;
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &entry) {
        const std::size_t index = std::size_t(row) * grid.cols + col;
        if (index >= saved.size())
            return;
        // Must precede the assignment: the entry still names the new files here, and afterwards it
        // would name the saved ones.
        engine->RemoveEntryCacheFiles(entry);
        static_cast<PanoEntryWork &>(entry) = std::move(saved[index]);
        saved[index] = SavedEntryWork {};
    });
}

void CStitchBlend::DiscardSavedWorkFiles(std::vector<SavedEntryWork> &saved)
{
    PanoImageGrid &grid = engine->grid;
    grid.ForEachPhoto([&](int col, int row, PanoImageEntry &) {
        const std::size_t index = std::size_t(row) * grid.cols + col;
        if (index >= saved.size())
            return;
        SavedEntryWork &work = saved[index];
        // A negative number names no file. Writing -1 back through the pointer keeps a repeated
        // discard from removing a file twice.
        for (std::int32_t *number : work.WorkFiles()) {
            if (*number >= 0)
                engine->RemoveCacheFile(*number);
            *number = -1;
        }
        work.seam.clear();
        work.downSeam.clear();
    });
}

int CStitchBlend::CreateCanvas(std::unique_ptr<CImage> &image, CMask &mask, const RECT &rect, bool &locked)
{
    image.reset();
    mask = CMask();
    const std::int64_t width = std::int64_t(rect.right) - rect.left;
    const std::int64_t height = std::int64_t(rect.bottom) - rect.top;
    if (width < 1 || height < 1 || width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        return PanoMissingArgument;
    // One pass over the pixels: a black background is Create's zero, any
    // other colour is written over memory that is not cleared first.
    const bool black = (engine->background & 0xffffff) == 0;
    // Held locally until creation, mask and lock have all succeeded, so a failure hands out no
    // image and leaves locked unchanged.
    auto made = std::make_unique<CImage>();
    const int created
        = black ? made->Create(int(width), int(height), 24) : made->CreateForWriting(int(width), int(height), 24);
    if (created != PanoOk || !mask.Create(int(width), int(height)) || made->Lock() != PanoOk) {
        mask = CMask();
        return PanoMissingArgument;
    }
    if (!black)
        made->Fill(engine->background);
    image = std::move(made);
    locked = true;
    return PanoOk;
}
