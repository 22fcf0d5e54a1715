#pragma once

// CStitchBlend: the compositing object, made for one blend. It holds where
// every warped photo lands on the canvas (one CImagePlacement per grid cell)
// and runs the warps, the renderers and the publishing of their result.
//
// Rectangles are in canvas pixels of the rendered level, right and bottom
// exclusive, y counting stored rows.

#include "entrywork.h"
#include "image.h"
#include "mask.h"
#include "matrix3.h"
#include "wincompat.h"

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

class CSeamFinder;
struct PanoCell;
struct PanoEngine;
struct PanoImageEntry;

// The width in pixels of a full turn of the output at level:
// trunc(2 pi focal / 2^level + 0.5) for the level-0 focal length. 0 when that
// is not a usable width (no focal length, or one beyond any canvas).
std::int32_t PanoPerimeter(double focal, int level);

// The viewing rays of one canvas column of a 360-degree row, row after row:
// the column at angle theta on the cylinder of radius R sees
// (R sin theta, r, -R cos theta) at row r, turned back about axis by the
// row's share of the ring correction, startAngle at the first row growing
// evenly to endAngle at the last (a column of one row, or angles less than
// 0.01 apart, use startAngle throughout). Each row's ray comes from the
// previous one through one small rotation instead of a rotation of its own.
class CRingColumnRays
{
public:
    void Start(
        double theta, double radius, int first, int last, const CVector3 &axis, double startAngle, double endAngle);
    // The ray of the first row, then of each following row.
    const CVector3 &Next();

private:
    CVector3 m_ray;
    CVector3 m_step;
    CMatrix3 m_stepBack;
    bool m_turning = false;
    bool m_started = false;
};

// The first and last covered pixel of one canvas row or column, inclusive.
struct PanoSpan
{
    std::int32_t min = INT_MAX;
    std::int32_t max = INT_MIN + 1;

    bool IsEmpty() const { return min > max; }
};

// The ring rotation angles at the first and last covered row of a column.
struct PanoAngleSpan
{
    double startAngle = 0.0;
    double endAngle = 0.0;
};

// The footprint of one warped photo on the canvas.
class CImagePlacement
{
public:
    // The bounding rectangle on the canvas.
    RECT rect {};
    // One span per canvas row of rect (rowSpans[y - rect.top]) and per canvas
    // column (colSpans[x - rect.left]), with one pair of ring angles per
    // column; see the accessors, which take canvas coordinates.
    std::vector<PanoSpan> rowSpans;
    std::vector<PanoSpan> colSpans;
    std::vector<PanoAngleSpan> colAngles;

    // Sizes the three arrays from rect, every span empty. A rectangle of
    // negative size is a programming error: std::bad_array_new_length.
    void Alloc();
    // Every span empty again.
    void ResetSpans();

    PanoSpan &RowSpan(int y) { return rowSpans[std::size_t(y - rect.top)]; }
    const PanoSpan &RowSpan(int y) const { return rowSpans[std::size_t(y - rect.top)]; }
    PanoSpan &ColSpan(int x) { return colSpans[std::size_t(x - rect.left)]; }
    const PanoSpan &ColSpan(int x) const { return colSpans[std::size_t(x - rect.left)]; }
    PanoAngleSpan &ColAngle(int x) { return colAngles[std::size_t(x - rect.left)]; }
    const PanoAngleSpan &ColAngle(int x) const { return colAngles[std::size_t(x - rect.left)]; }
};

// What a fine-tune blend overwrites in one entry, saved by BackupPairs.
struct EntryRenderBackup
{
    CMatrix3 camera;
    RECT placement {};
    std::int32_t brightnessOffset = 0;
    std::int32_t rightBrightnessDiff = 0;
    std::int32_t bottomBrightnessDiff = 0;
    std::uint8_t lutBlue[256] = {};
    std::uint8_t lutGreen[256] = {};
    std::uint8_t lutRed[256] = {};
};

// An entry's work files and seams, put aside by SaveWorkFiles while a render
// writes new ones.
using SavedEntryWork = PanoEntryWork;

class CStitchBlend;

// A render's promise to leave the previous panorama intact when it fails:
// made before the render, it puts every photo's work files and seams aside
// (SaveWorkFiles). Commit keeps the new ones and removes the saved ones;
// without it, going out of scope removes the new ones and puts the saved ones
// back.
class PanoSavedWork
{
public:
    explicit PanoSavedWork(CStitchBlend &blend);
    ~PanoSavedWork();
    PanoSavedWork(const PanoSavedWork &) = delete;
    PanoSavedWork &operator=(const PanoSavedWork &) = delete;

    void Commit();

private:
    CStitchBlend &m_blend;
    std::vector<SavedEntryWork> m_saved;
    bool m_committed = false;
};

// The arguments of WarpPlanar that PlanarBands works out: the cross-fade
// bands against the left and upper neighbours, [start, end), and the last
// column and row drawn before the right and lower neighbours take over.
struct PlanarBandLimits
{
    std::int32_t leftStart = 0;
    std::int32_t leftEnd = 0;
    std::int32_t topStart = 0;
    std::int32_t topEnd = 0;
    std::int32_t lastColumn = 0;
    std::int32_t lastRow = 0;
};

class CStitchBlend
{
public:
    // All numbers 0, the canvas empty, no placements.
    CStitchBlend(PanoEngine *engine, int level);
    CStitchBlend(const CStitchBlend &) = delete;
    CStitchBlend &operator=(const CStitchBlend &) = delete;

    // The level rendered (the engine's workLevel).
    std::int32_t level;
    // The width of a full turn at level, and the radius of the output
    // cylinder or sphere; 0 until SetPerimeter.
    std::int32_t m_lPerimeter = 0;
    double radius = 0.0;
    // The union of all placements.
    RECT canvas {};
    // One per grid cell, cols x rows, index row x cols + col.
    std::vector<CImagePlacement> placements;
    // Made for the 360-degree row only: the residual rotation axis of the ring.
    std::unique_ptr<CVector3> ringAxis;
    PanoEngine *engine;

    // m_lPerimeter and radius from the engine's focal length.
    void SetPerimeter();

    // The fine-tune save: cameras, placements, brightness values and colour
    // tables of every photo, the engine's blendRect and canvasRect; then the
    // silent colour pass at the working level. Its failure code is returned
    // with every table put back.
    int BackupPairs(std::vector<EntryRenderBackup> &backup, RECT &blendRect, RECT &canvasRect);
    // Puts everything BackupPairs saved back.
    void RestorePairs(const std::vector<EntryRenderBackup> &backup, const RECT &blendRect, const RECT &canvasRect);
    // Puts every photo's work files and seams aside (the entries then name
    // none), so that a render writes fresh ones. Always 0.
    int SaveWorkFiles(std::vector<SavedEntryWork> &saved);
    // After a failed render: removes the files the entries name now and puts
    // the saved ones back.
    void RestoreWorkFiles(std::vector<SavedEntryWork> &saved);
    // After a successful render: removes the saved files.
    void DiscardSavedWorkFiles(std::vector<SavedEntryWork> &saved);

    // The three warps into a new image of the footprint's size (placement
    // cell), filled with the background and left locked (locked is set), and
    // a mask of the pixels drawn. source is the photo's level picture, locked.
    // 0; -1 cancelled (what was handed out stays the caller's); -2 the image
    // cannot be made (nothing handed out).
    // Rows and the 360-degree row: a cylinder about the vertical axis.
    int WarpImage(const CImage &source, const PanoImageEntry &entry, int cell, std::unique_ptr<CImage> &warped,
        CMask &mask, bool &locked, int progressFrom, int progressTo);
    // The column: a cylinder about the horizontal axis.
    int WarpColumnImage(const CImage &source, const PanoImageEntry &entry, int cell, std::unique_ptr<CImage> &warped,
        CMask &mask, bool &locked, int progressFrom, int progressTo);
    // The grid: a sphere.
    int WarpGridImage(const CImage &source, const PanoImageEntry &entry, int cell, std::unique_ptr<CImage> &warped,
        CMask &mask, bool &locked, int progressFrom, int progressTo);

    // The cross-fade bands of the planar photo at (col, row) against its
    // neighbours, and its footprint rect clipped to what it draws.
    void PlanarBands(const PanoImageEntry &entry, int col, int row, RECT &rect, PlanarBandLimits &bands) const;
    // Draws the planar photo straight into the canvas over rect (clipped by
    // PlanarBands), fading in across its bands. 0; -1 cancelled; -2 the level
    // picture cannot be attached; -3 there is none.
    int WarpPlanar(PanoImageEntry &entry, int col, int row, const RECT &rect, const PlanarBandLimits &bands,
        CImage &canvasImage, CMask &canvasMask, int progressFrom, int progressTo);
    // The whole planar panorama, published as the engine's output: 0, -1, -2
    // or a WarpPlanar failure.
    int RenderPlanar();

    // The crop rectangle of a rendered canvas's mask, relative to its first
    // pixel; empty without a mask or for a layout other than 0 to 3.
    void ComputeCropRect(RECT &crop, const CMask *mask) const;
    // The end of every render: the crop rectangle from the canvas mask, the
    // canvas (locked) as the engine's new output in place of the old one,
    // progress 100, then the levels the engine no longer needs dropped. With
    // saved (the row and grid renderers) the saved work files are discarded
    // and workLevel and coarseLevel themselves stay; without it (planar)
    // every level from workLevel to coarseLevel goes.
    void Publish(std::unique_ptr<CImage> canvasImage, CMask canvasMask, PanoSavedWork *saved);

    // A 24-bit image of rect's size filled with the background and locked
    // (locked is set), and a clear mask of the same size: 0, or -2 with
    // neither when either cannot be had.
    int CreateCanvas(std::unique_ptr<CImage> &image, CMask &mask, const RECT &rect, bool &locked);

    // The blend: cameras from the pair models, footprints, brightness
    // offsets, then the renderer of the engine's render mode. A canvas
    // under 32 pixels either way is -4, a layout that does not show the
    // photos arranged (CPlacementCheck) -5. A fine-tune blend first saves and
    // recolours (BackupPairs) and puts everything back when it fails.
    int Blend(bool finetune);

    // The seamed renderers, each publishing the engine's output: rows,
    // columns and the 360-degree row (renderMode 1), and the grid (2). Work
    // files are put aside first and come back when a render fails. 0, -1
    // cancelled, -2 an image or canvas not made, -3 a level picture or work
    // file not read or written, -4 nothing to render, or a seam's code.
    int RenderRows();
    int RenderGrid();
    // The ring's wrap canvas: from the first footprint reaching past the
    // full turn to the last one, over the canvas's rows (rect set). 0 or -2.
    int CreateWrapCanvas(std::unique_ptr<CImage> &image, CMask &mask, RECT &rect, bool &locked);
    // Recolours a warped row or column photo against the canvas where it
    // meets its left (upper) neighbour; 0 for other layouts.
    int MatchNeighbourColours(int col, int row, const RECT &footprint, const RECT &canvasRect, CImage &warped,
        const CMask &warpedMask, const CImage &canvasImage, const CMask &canvasMask);
    // Seams the photo at (col, row) (the finders' B) against its left (upper)
    // neighbour on the canvas, or in the ring against a neighbour in the
    // wrap canvas; a finder is null when its A side does not exist yet.
    int SeamWithNeighbours(int col, int row, const RECT &footprint, const RECT &wrapRect, CSeamFinder *canvasFinder,
        CSeamFinder *wrapFinder, int progressFrom, int progressTo);
    // The grid case: against the left neighbours and the row above on the canvas.
    int SeamGridNeighbours(
        int col, int row, const RECT &footprint, CSeamFinder &finder, int progressFrom, int progressTo);
    // A grid photo against its left neighbour (alongRows), or a row strip
    // (footprint) against the rows above (originA: the previous row's union).
    int GridSeam(int col, int row, const RECT &footprint, const RECT &originA, CSeamFinder &finder, bool alongRows,
        int progressFrom, int progressTo);
    // Keeps the third of three consecutive photos out of the first one's
    // area: a cut copy of image (unlocked) when it trims, with the moved
    // placement edge (in the ring, the last photo's wrapRect edge).
    bool TrimCorner(int col, int row, bool alongRows, const CImage &image, const CMask &mask,
        std::unique_ptr<CImage> &outImage, CMask &outMask);
    // Ends a 360-degree row: the wrap canvas before the full turn onto the
    // canvas, the rest moved a turn back and seamed against the first photo.
    int CloseRing(const RECT &wrapRect, CImage &wrapImage, const CMask &wrapMask, const RECT &canvasRect,
        CImage &canvasImage, CMask &canvasMask, int progressFrom, int progressTo);

    // Compositing paths besides the blend's renderers.
    // Rows, columns and the ring without seams, overlaps averaged; the
    // canvas goes to the engine's keptCanvas (no crop, no output).
    int RenderRowsAveraged();
    // The panorama again from the stored warped photos, trimmed first.
    int RerenderFromWorkFiles();
    // Trims the stored photos of each three consecutive ones (rows, columns,
    // the ring): 0, -1, or -2 when one cannot be trimmed.
    int TrimStoredImages();
    bool TrimStoredImage(PanoCell cellQ, PanoCell cellR, PanoCell cellS, bool alongRows);
    // The stored last photo past the full turn, a turn back, seamed into
    // the canvas over the first photo.
    int SeamWrapFromFiles(
        const RECT &canvasRect, CImage &canvasImage, CMask &canvasMask, int progressFrom, int progressTo);
    // Cuts keptCanvas to canvas (relative to the engine's canvasRect).
    bool CropKeptCanvas();
    // Frees the output and every photo's seam with its work file.
    void DropOutputAndSeams();
    // Cuts the output to cropRect; CopyRect replaces image by its rect.
    int CropOutput();
    int CopyRect(CImage &image, const RECT &rect);
    // Draws rect's border pixels green into image.
    void OutlineRect(CImage &image, const RECT &rect);
};
