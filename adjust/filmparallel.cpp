#include "filmparallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::atomic<int> threadLimit { 0 };

// Below this many pixels starting threads costs more than it saves.
constexpr std::int64_t MinParallelPixels = 1 << 17;
std::atomic<std::int64_t> parallelThreshold { MinParallelPixels };

int usableThreads()
{
    int cores = int(std::thread::hardware_concurrency());
    if (cores <= 0)
        cores = 1;
    // An explicit limit may exceed the cores, so a test can split a picture
    // into bands even on a small machine.
    const int limit = threadLimit.load(std::memory_order_relaxed);
    return limit > 0 ? limit : cores;
}

// Runs job(i) for i in [0, jobs) with job 0 on the calling thread; falls
// back to running the rest here too when a thread cannot be started.
void runJobs(int jobs, const std::function<void(int)> &job)
{
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(jobs > 1 ? jobs - 1 : 0));
    int started = 1;
    for (; started < jobs; ++started) {
        try {
            threads.emplace_back(job, started);
        } catch (const std::system_error &) {
            break;
        }
    }
    job(0);
    for (int i = started; i < jobs; ++i)
        job(i);
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace

void filmSetThreadLimit(int threads)
{
    threadLimit.store(std::max(0, threads), std::memory_order_relaxed);
}

int filmThreadLimit()
{
    return threadLimit.load(std::memory_order_relaxed);
}

void filmSetParallelThreshold(std::int64_t pixels)
{
    parallelThreshold.store(pixels > 0 ? pixels : MinParallelPixels, std::memory_order_relaxed);
}

int filmBandCount(int rows, std::int64_t pixelsPerRow)
{
    if (rows <= 0 || std::int64_t(rows) * pixelsPerRow < parallelThreshold.load(std::memory_order_relaxed))
        return 1;
    return std::max(1, std::min(usableThreads(), rows));
}

void filmRunIndexedBands(int rows, int bands, const std::function<void(int, int, int)> &work)
{
    if (rows <= 0)
        return;
    bands = std::clamp(bands, 1, rows);
    if (bands == 1) {
        work(0, 0, rows);
        return;
    }
    runJobs(bands, [&](int band) {
        const int first = filmBandFirstRow(rows, bands, band);
        const int end = filmBandFirstRow(rows, bands, band + 1);
        if (first < end)
            work(band, first, end);
    });
}

void filmRunBands(int rows, int bands, const std::function<void(int, int)> &work)
{
    filmRunIndexedBands(rows, bands, [&](int, int first, int end) { work(first, end); });
}

void filmForRowBands(int rows, std::int64_t pixelsPerRow, const std::function<void(int, int)> &work)
{
    filmRunBands(rows, filmBandCount(rows, pixelsPerRow), work);
}
