#pragma once

// What every stage of the stitch engine shares besides the values of its entry
// points (panotypes.h): the process-wide state the caller's callbacks live in,
// and the calls through them.
//
// The engine runs on its caller's thread and serves one call at a time in a
// process; the callback slots, the user value, the largest photo sizes, the
// planar switch and the work-file counter are therefore process-wide.

#include "panotypes.h"

#include <QLoggingCategory>
#include <QString>

#include <cstdint>

Q_DECLARE_LOGGING_CATEGORY(lcStitchEngine)

// The process-wide engine state.
struct PanoProcessState
{
    // The slots of the last PanoCreate; the memory slots hold the defaults
    // until a table is installed.
    PanoCallbacks callbacks;
    // Handed to the callbacks; slot 0 of the last table, or the previous user
    // value put back after a cancelled image set.
    void *user = nullptr;
    void *previousUser = nullptr;
    // The user value belongs to an engine already destroyed: the next
    // PanoCreate does not keep it as the previous user value.
    bool userRetired = false;
    // Largest level-0 width and height among the photos of the last image set.
    std::int32_t largestWidth = 0;
    std::int32_t largestHeight = 0;
    // On once an image set was accepted in model mode 1; nothing turns it off.
    bool planarSwitch = false;
    // The next work-file number to try; only grows.
    std::int64_t workFileCounter = 0;
};

PanoProcessState &PanoState();

// Copies the table into the process-wide slots and makes its user value
// current; a table lacking any of the four memory slots gets the defaults for
// all four.
void PanoInstallCallbacks(const PanoCallbacks &table);

// The engine's memory defaults: plain heap blocks, a handle is the block's address.
PanoDibHandle PanoDefaultAlloc(std::uint32_t size);
BITMAPINFOHEADER *PanoDefaultLock(PanoDibHandle dib);
bool PanoDefaultUnlock(PanoDibHandle dib);
void PanoDefaultFree(PanoDibHandle dib);

// Reports percent through the progress slot; returns whether the caller set
// the cancel flag during that report.
bool PanoProgress(unsigned percent);

// The decode slot: 0 and a handle, the callback's own failure code, or -3
// when no decode slot is installed.
int PanoDecode(const QString &path, PanoDibHandle *out);
// Hands a decoded picture back through releaseSource and clears *slot.
void PanoReleaseSource(PanoDibHandle *slot);
// Offers an output canvas to notifyOutput; 0 (accepted) when the slot is empty.
int PanoNotifyOutput(PanoDibHandle dib);
bool PanoHasNotifyOutput();

// A block of `bytes` from the alloc slot. Null without calling the slot when
// the size lies beyond its 32-bit range or beyond the memory the system can
// give now: allocations succeed here whatever their size and fail only when
// the pages are touched.
PanoDibHandle PanoAlloc(std::uint64_t bytes);
BITMAPINFOHEADER *PanoLock(PanoDibHandle dib);
bool PanoUnlock(PanoDibHandle dib);
// Releases a block from PanoAlloc through the free slot; null is ignored.
void PanoFree(PanoDibHandle dib);
