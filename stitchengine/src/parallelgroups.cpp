/*
 * Cuts a range of items at unit boundaries, hands every group but the first to a thread, works the
 * first itself and joins the threads before returning.
 */
#include "parallelgroups.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

void PanoRunInGroups(int n, int unit, const std::function<void(int, int)> &run)
{
    const int units = (n + unit - 1) / unit;
    // hardware_concurrency may return 0, and n = 0 gives no units; the outer max still leaves one
    // group, run here.
    const int groups = std::max(1, std::min<int>(units, int(std::thread::hardware_concurrency())));
    // Group g takes units [g * units / groups, (g + 1) * units / groups).
    const auto itemsFrom = [&](int g) { return std::min(n, int(std::int64_t(g) * units / groups) * unit); };
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(groups - 1));
    for (int g = 1; g < groups; ++g) {
        try {
            workers.emplace_back(run, itemsFrom(g), itemsFrom(g + 1));
        } catch (const std::system_error &) {
            run(itemsFrom(g), itemsFrom(g + 1));
        }
    }
    run(0, itemsFrom(1));
    for (std::thread &worker : workers)
        worker.join();
}
