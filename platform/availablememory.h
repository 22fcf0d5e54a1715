#pragma once

#include <cstdint>

namespace zt {

// Memory the system can give this process now without swapping, in bytes;
// -1 when the system does not tell.
std::int64_t availableMemory();

// True when `bytes` (plus a safety margin for the rest of the process) fits in
// the available memory, or when the system does not tell.
//
// A large allocation here succeeds whatever its size and the process is killed
// later, when the pages are touched; work that may need gigabytes asks first.
bool fitsInAvailableMemory(std::int64_t bytes);

} // namespace zt
