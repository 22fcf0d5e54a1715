#pragma once

#include <functional>

// Runs a piece of work that may take seconds and returns once it is done.
// The work touches only what it was handed, so a runner may hand it to
// another thread and keep the calling thread's events going meanwhile (the
// application shows its busy dialog then); the plain runner does it in
// place.
using LongWorkRunner = std::function<void(const std::function<void()> &work)>;

inline void runInPlace(const std::function<void()> &work)
{
    work();
}
