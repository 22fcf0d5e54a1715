#pragma once

#include <functional>

// Splits items 0..n - 1 into groups of whole multiples of `unit` items (the
// last group takes the rest), one group per processor at most, and runs
// run(from, to) for each, the first group on the calling thread; returns when
// all are done. A group whose thread cannot be started runs on the calling
// thread. run must touch only what belongs to its own items: callers use it
// where every item's result is the same whichever thread makes it.
void PanoRunInGroups(int n, int unit, const std::function<void(int, int)> &run);
