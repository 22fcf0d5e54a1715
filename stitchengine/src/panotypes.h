#pragma once

// The values the stitch engine's entry points exchange with their caller: the
// DIB handle and the callback table, the result codes and modes, and the
// cells, points, sizes and rectangles of the calls. The engine record itself
// stays behind the handle.

#include "wincompat.h"

#include <cstdint>

class QString;

// Opaque handle of one packed DIB, as returned by the `alloc` callback.
using PanoDibHandle = void *;

// The table of caller-supplied slots, in this order.
struct PanoCallbacks
{
    // Handed back unchanged as the last argument of progress, decode,
    // releaseSource and notifyOutput.
    void *user;
    // Percent 0..100; setting *cancel stops the running operation with -1.
    void (*progress)(unsigned percent, bool *cancel, void *user);
    // Delivers the photo behind path as a 24-bit packed DIB; 0 with a handle in
    // *out, or a failure code of the caller's own.
    int (*decode)(const QString *path, PanoDibHandle *out, void *user);
    // Releases a handle obtained from decode.
    void (*releaseSource)(PanoDibHandle *slot, void *user);
    // Optional: told of an output canvas made for a pair preview; 0 accepts.
    int (*notifyOutput)(PanoDibHandle dib, void *user);
    // The four memory slots, taken as a set: one null slot installs all four
    // defaults below.
    PanoDibHandle (*alloc)(std::uint32_t size);
    BITMAPINFOHEADER *(*lock)(PanoDibHandle dib);
    bool (*unlock)(PanoDibHandle dib);
    void (*free)(PanoDibHandle dib);
};

enum PanoErrorCode {
    PanoOk = 0,
    PanoCancelled = -1,
    PanoMissingArgument = -2,
    PanoBadInput = -3,
    PanoFailure = -4,
    PanoNoArrangement = -5,
    PanoImageNoMemory = -1001,
    PanoImageBadArgument = -1002,
    PanoImageBadFile = -1003,
};

enum PanoLayoutType {
    PanoLayoutRow = 0,
    PanoLayoutColumn = 1,
    PanoLayoutRing = 2, // a 360-degree row: the last photo neighbours the first
    PanoLayoutGrid = 3,
};

enum PanoModelMode {
    PanoModelRotation = 0, // rotation model, focal length estimated
    PanoModelPlanar = 1, // affine pair models, affine rendering
    PanoModelRotationGivenFocal = 2,
};

enum PanoRenderMode {
    PanoRenderRows = 1, // row, column and 360-degree row
    PanoRenderGrid = 2,
    PanoRenderPlanar = 3,
};

struct PanoCell
{
    std::int32_t col = 0;
    std::int32_t row = 0;
};

// A point in the left or upper photo (A) and its match in the right or lower
// photo (B), in pixels of the level where they were found. The offset of B
// against A at level k is ((xA - xB) << k, (yA - yB) << k) in level-0 pixels.
struct PanoPointPair
{
    std::int32_t xA = 0;
    std::int32_t yA = 0;
    std::int32_t xB = 0;
    std::int32_t yB = 0;
};

// A photo's size as the decode callback delivers it.
struct PanoImageSize
{
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The point a rerouted seam must pass through, then the anchors on the
// first-row and on the last-row side; x the column and y the stored row in
// pixels of the overlap, (-1, -1) for none.
struct PanoPointTriple
{
    POINT point;
    POINT first;
    POINT last;
};

// Where a seam outline has no point in a row.
constexpr std::uint16_t SeamNoPoint = 0xFFFF;
