#include "terminationrequest.h"

#include <atomic>

namespace zt {

namespace {

std::atomic<bool> requested { false };
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

} // namespace

bool terminationRequested()
{
    return requested.load(std::memory_order_relaxed);
}

void requestTermination()
{
    requested.store(true, std::memory_order_relaxed);
}

void clearTerminationRequest()
{
    requested.store(false, std::memory_order_relaxed);
}

} // namespace zt
