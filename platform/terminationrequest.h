#pragma once

namespace zt {

// Whether the process has been asked to terminate. The request is noted by
// the signal handler itself, so work that keeps the event loop from running
// (a photo decoding, a picture rendering on the GUI thread) can see it and
// stop at its next step instead of running to its end first.
bool terminationRequested();

// Notes the request; safe in a signal handler.
void requestTermination();

// Forgets a request, for a process that goes on (a new watcher of the
// signals starts without one).
void clearTerminationRequest();

// While one lives, a request to terminate that ends the process at once
// (the watchdog of TerminationSignals, when the event loop is held) waits
// for it, up to WriteWaitLimitMs: a file being replaced (its temporary file
// written, then put in place) is finished rather than left beside the old.
// One thread at a time holds one.
class UninterruptedWrite
{
public:
    static constexpr int WriteWaitLimitMs = 30000;
    UninterruptedWrite();
    ~UninterruptedWrite();
    UninterruptedWrite(const UninterruptedWrite &) = delete;
    UninterruptedWrite &operator=(const UninterruptedWrite &) = delete;
};

// Waits for the write in progress, if any, and keeps any other from
// starting: for the end of the process.
void holdWrites();

} // namespace zt
