#include "availablememory.h"

#include <cstdio>
#include <cstring>

namespace zt {

namespace {
constexpr std::int64_t safetyMargin = std::int64_t(256) << 20;
}

std::int64_t availableMemory()
{
    std::FILE *file = std::fopen("/proc/meminfo", "r");
    if (!file)
        return -1;
    char line[256];
    std::int64_t kib = -1;
    while (std::fgets(line, sizeof line, file)) {
        long long value = 0;
        if (std::sscanf(line, "MemAvailable: %lld kB", &value) == 1) {
            kib = value;
            break;
        }
    }
    std::fclose(file);
    return kib < 0 ? -1 : kib * 1024;
}

bool fitsInAvailableMemory(std::int64_t bytes)
{
    if (bytes < 0)
        return false;
    const std::int64_t available = availableMemory();
    return available < 0 || bytes <= available - safetyMargin;
}

} // namespace zt
