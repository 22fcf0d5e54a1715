#include "terminationrequest.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace zt {

namespace {

std::atomic<bool> requested { false };
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

std::timed_mutex &writes()
{
    static std::timed_mutex mutex;
    return mutex;
}

// The process is ending: no write starts any more.
std::atomic<bool> ending { false };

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

UninterruptedWrite::UninterruptedWrite()
{
    // A write that would start as the process ends waits for its end.
    while (ending.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    writes().lock();
}

UninterruptedWrite::~UninterruptedWrite()
{
    writes().unlock();
}

void holdWrites()
{
    ending.store(true);
    // Never let go: the process is ending.
    [[maybe_unused]] const bool held
        = writes().try_lock_for(std::chrono::milliseconds(UninterruptedWrite::WriteWaitLimitMs));
}

} // namespace zt
