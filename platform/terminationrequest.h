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

} // namespace zt
