/*
 * Every call from the engine to its caller passes through here, by way of one process-wide state
 * that is built with the memory defaults on first use. The memory slots are called without a test,
 * which works because both the initial state and PanoInstallCallbacks leave all four filled. The
 * other slots may be empty, so each wrapper tests its own and has a fixed answer for that case.
 * The callbacks outside the memory group are also given the current user value.
 */
#include "panocallbacks.h"

#include "availablememory.h"

#include <cstdlib>
#include <limits>

Q_LOGGING_CATEGORY(lcStitchEngine, "zt.stitchengine")

namespace {

PanoProcessState makeInitialState()
{
    PanoProcessState state;
    // The slots are filled by position, so this list has to follow the member order of
    // PanoCallbacks.
    state.callbacks = PanoCallbacks { nullptr, nullptr, nullptr, nullptr, nullptr, PanoDefaultAlloc, PanoDefaultLock,
        PanoDefaultUnlock, PanoDefaultFree };
    return state;
}

} // namespace

PanoProcessState &PanoState()
{
    static PanoProcessState state = makeInitialState();
    return state;
}

void PanoInstallCallbacks(const PanoCallbacks &table)
{
    PanoProcessState &state = PanoState();
    state.callbacks = table;
    // The four are replaced together because a block must go back to the allocator it came from: a
    // table with its own alloc but no free would otherwise have its blocks passed to std::free.
    if (!table.alloc || !table.lock || !table.unlock || !table.free) {
        state.callbacks.alloc = PanoDefaultAlloc;
        state.callbacks.lock = PanoDefaultLock;
        state.callbacks.unlock = PanoDefaultUnlock;
        state.callbacks.free = PanoDefaultFree;
    }
    state.user = table.user;
    state.userRetired = false;
}

PanoDibHandle PanoDefaultAlloc(std::uint32_t size)
{
    return std::malloc(size);
}

BITMAPINFOHEADER *PanoDefaultLock(PanoDibHandle dib)
{
    return static_cast<BITMAPINFOHEADER *>(dib);
}

bool PanoDefaultUnlock(PanoDibHandle)
{
    return true;
}

void PanoDefaultFree(PanoDibHandle dib)
{
    std::free(dib);
}

bool PanoProgress(unsigned percent)
{
    const PanoProcessState &state = PanoState();
    if (!state.callbacks.progress)
        return false;
    // Starts false, so a callback that leaves the flag untouched lets the work go on.
    bool cancel = false;
    state.callbacks.progress(percent, &cancel, state.user);
    return cancel;
}

int PanoDecode(const QString &path, PanoDibHandle *out)
{
    *out = nullptr;
    const PanoProcessState &state = PanoState();
    if (!state.callbacks.decode)
        return PanoBadInput;
    return state.callbacks.decode(&path, out, state.user);
}

void PanoReleaseSource(PanoDibHandle *slot)
{
    if (!*slot)
        return;
    const PanoProcessState &state = PanoState();
    if (state.callbacks.releaseSource)
        state.callbacks.releaseSource(slot, state.user);
    *slot = nullptr;
}

int PanoNotifyOutput(PanoDibHandle dib)
{
    const PanoProcessState &state = PanoState();
    return state.callbacks.notifyOutput ? state.callbacks.notifyOutput(dib, state.user) : 0;
}

bool PanoHasNotifyOutput()
{
    return PanoState().callbacks.notifyOutput != nullptr;
}

PanoDibHandle PanoAlloc(std::uint64_t bytes)
{
    // Tested before the narrowing cast below, which would turn 4294967296 bytes into a request for
    // 0.
    if (bytes > std::numeric_limits<std::uint32_t>::max())
        return nullptr;
    if (!zt::fitsInAvailableMemory(static_cast<std::int64_t>(bytes)))
        return nullptr;
    return PanoState().callbacks.alloc(static_cast<std::uint32_t>(bytes));
}

BITMAPINFOHEADER *PanoLock(PanoDibHandle dib)
{
    return dib ? PanoState().callbacks.lock(dib) : nullptr;
}

bool PanoUnlock(PanoDibHandle dib)
{
    return dib ? PanoState().callbacks.unlock(dib) : false;
}

void PanoFree(PanoDibHandle dib)
{
    if (dib)
        PanoState().callbacks.free(dib);
}
