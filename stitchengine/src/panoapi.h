#pragma once

// The stitch engine's entry points: plain functions on an opaque engine
// handle. A caller creates an engine with its callback table, hands it the
// photos (paths and pixel sizes), lets it find their arrangement, asks for the
// stitched picture and destroys the engine, which also removes its work
// folder. A stitched engine can then re-fit one neighbour pair from points the
// user placed and re-render it.
//
// Every picture handed out is the engine's current output, a 24-bit bottom-up
// packed DIB in memory from the caller's callbacks: the caller copies it and
// releases it with PanoFreeDib. The arrays handed out through pairRects and
// outlines stay the engine's until the next call that rebuilds them or
// PanoDestroy. Rectangles and points count stored rows (row 0 is the bottom
// row of the picture as displayed).
//
// Results are PanoErrorCode values; a failing call reports progress 100
// before it returns. One engine serves one call at a time in a process, on the
// caller's thread.

#include "panotypes.h"

#include <QStringList>

#include <cstdint>

struct PanoEngine;

// The engine for a layout type (PanoLayoutType), a level option (0, 1, 2:
// the finest pyramid level worked at is at most this) and a model flag (0
// rotation model, 1 planar, 2 rotation with a given focal length), with its
// work folder made. Null without a table, for a layout type outside 0..3, or
// when the work folder cannot be made.
PanoEngine *PanoCreate(int layoutType, int levelOption, int modelFlag, const PanoCallbacks *callbacks);
// Releases everything the engine holds and removes its work folder; null is ignored.
void PanoDestroy(PanoEngine *engine);

// A new image set of `count` photos in path order, sizes as the decode
// callback will deliver them; builds every photo's level pyramid. -3 without
// paths or sizes (the previous set stays), else the pyramid's code.
int PanoSetImages(PanoEngine *engine, int count, const QStringList *paths, const PanoImageSize *sizes);
// Takes the photos at the `count` distinct entry indexes out of the set; the
// others keep their order and everything they hold. -3 for a missing list or
// an index that is out of range or repeated.
int PanoRemoveImages(PanoEngine *engine, int count, const int *indexes);
// Puts the photos in the order of `order`, which names each photo of the set
// once. -2 without an engine or list, -3 when it is no such permutation.
int PanoReorderImages(PanoEngine *engine, const QStringList *order);
// Orders the photos and, for a grid, shapes it (at most maxCols x maxRows).
// With autoLayout false the caller's cols x rows must hold every photo (-4).
// On success `paths` lists the photos in grid order and, with autoLayout, the
// shape is written back.
int PanoDetectLayout(
    PanoEngine *engine, QStringList *paths, int *cols, int *rows, bool autoLayout, int maxCols, int maxRows);
// Aligns and blends the arranged photos in the caller's cols x rows on a
// background of 0x00BBGGRR. The output, its crop rectangle and, for rotation
// renders, the pair rectangles and seam outlines are handed out (each
// pointer may be null when not wanted). When registration dropped a photo
// that repeats its neighbour, the new shape is written back and the remaining
// paths are appended to `paths`; a cancelled restitch puts the shape and
// order back that it started with.
int PanoRestitch(PanoEngine *engine, std::uint32_t background, int *cols, int *rows, QStringList *paths,
    PanoDibHandle *out, RECT **pairRects, int *pairRectCount, std::uint16_t ***outlines, int *outlineCount, RECT *crop);
// PanoSetImages, the full arrangement detection (grid, row and column trials,
// a ring for long rows) and PanoRestitch in one call. The photos come in
// `paths` (cols x rows of them); on success `paths`, cols and rows give the
// arrangement found and layoutOut its layout type.
int PanoStitch(PanoEngine *engine, std::uint32_t background, const PanoImageSize *sizes, int *cols, int *rows,
    QStringList *paths, int *layoutOut, PanoDibHandle *out, RECT *crop, RECT **pairRects, int *pairRectCount,
    std::uint16_t ***outlines, int *outlineCount);
// Releases the engine's current output; twice, or without output, does nothing.
void PanoFreeDib(PanoEngine *engine);

// Hands out what a successful render made: the output, its crop rectangle
// and, where asked (non-null), the pair rectangles and seam outlines.
void PanoHandOut(PanoEngine &engine, PanoDibHandle *out, RECT *crop, RECT **pairRects, int *pairRectCount,
    std::uint16_t ***outlines, int *outlineCount);

// A neighbour pair is named by the cell of its left or upper photo A and
// whether its neighbour B is the one to the right (right true; the first
// photo for the last of a 360-degree row) or the one below. Points are in
// level-0 pixels of the photos.

// Three of the pair's control points, spread out and not in line, for the
// user to start from. -2 without engine or output, -3 when A or B is missing.
int PanoGetControlPoints(PanoEngine *engine, PanoCell cell, bool right, PanoPointPair out[3]);
// Five points: three as above, one towards the corner they leave open and
// one near their middle; missing ones are made up from the pair model.
int PanoGetControlPoints5(PanoEngine *engine, PanoCell cell, bool right, PanoPointPair out[5], int *count);
// Where the user's point B lies in photo A: the patch around pointB is
// searched within min(100, 32 / scale) + 4 pixels of the estimate in
// pointA, which takes the match when there is a good one. scale is the
// caller's display scale. -3 without engine, for a scale that is not a
// positive number, or when a photo cannot be had; -2 without the points.
int PanoMatchPair(PanoEngine *engine, PanoCell cell, bool right, double scale, const int pointB[2], int pointA[2]);
// Re-fits the pair from the user's point pairs (3 of them, or count from 3 to
// 40; divided down to the working level in place) and re-blends; hands out
// as PanoRestitch does. -4 for rejected points (their triangles in A and B
// differ too much) or a count outside 3..40; any failure leaves the pair's
// points, the models and the focal length as they were.
int PanoFinetune3(PanoEngine *engine, PanoPointPair points[3], PanoCell cell, bool right, PanoDibHandle *out,
    RECT **pairRects, int *pairRectCount, std::uint16_t ***outlines, int *outlineCount, RECT *crop);
int PanoFinetune(PanoEngine *engine, PanoPointPair *points, int count, PanoCell cell, bool right, PanoDibHandle *out,
    RECT **pairRects, int *pairRectCount, std::uint16_t ***outlines, int *outlineCount, RECT *crop);
// The seam-edit preview of a pair: reroutes its stored seam through the
// edit's point (pixels of the pair's overlap, which it must lie inside)
// between its anchors, and, unless checkOnly, copies the new outline into
// *outline (room for the overlap's length along the seam plus 2 values) and
// draws photo B blended across it into the output, which is handed out
// through out when given. *changed tells whether the seam moves. -2 without
// arguments or the pair's work files, -3 for a missing photo, a stored seam
// that cannot be read, or an output canvas the caller refuses.
int PanoRenderPair(PanoEngine *engine, PanoCell cell, bool right, const PanoPointTriple *edit, bool checkOnly,
    bool *changed, std::uint16_t **outline, PanoDibHandle *out);
