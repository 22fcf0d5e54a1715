#pragma once

#include <cstdint>
#include <string>

namespace zt {

// Where the memory figures of a Linux system are read: the proc files and the
// control-group trees under `root` ("/" for the running system), and the
// process's address-space limit (RLIMIT_AS) in bytes, -1 for none.
struct MemorySources
{
    std::string root = "/";
    std::int64_t addressSpaceLimit = -1;
};

// Memory the process can be given now without swapping or being killed, in
// bytes: the smallest of
// - the system's available memory (MemAvailable),
// - for the memory control group of the process and each of its parents
//   (cgroup v2 or v1), its limit minus its usage; file cache the group may
//   drop (its inactive files) counts as free, as the kernel reclaims it
//   before it kills;
// - the address-space limit minus the process's current size (VmSize).
// -1 when none of them is told.
std::int64_t availableMemory(const MemorySources &sources);

// The same for the running process.
std::int64_t availableMemory();

// The running process's own figure `key` of /proc/self/status ("VmSize",
// "VmRSS", "VmHWM"), in bytes; -1 when not told.
std::int64_t processStatusBytes(const std::string &key);

// The memory kept free for the rest of the process beside any large piece of
// work weighed against the available memory, in bytes.
std::int64_t memoryMargin();

// What may be allocated now beside the safety margin the rest of the process
// keeps: the available memory less that margin, 0 when less is left; -1 when
// the system does not tell.
std::int64_t spareMemory();

// True when `bytes` (plus a safety margin for the rest of the process) fits in
// the available memory, or when the system does not tell.
//
// A large allocation here succeeds whatever its size and the process is killed
// later, when the pages are touched; work that may need gigabytes asks first.
bool fitsInAvailableMemory(std::int64_t bytes);

// Under an address-space limit (RLIMIT_AS), keeps the allocator from
// reserving address space for an arena of its own (64 MB) for every thread that
// allocates: threads share a few arenas instead, so that a handful of threads
// does not take gigabytes of the limit while holding a few kilobytes. Called
// once as the process starts, before its threads; true when the arenas were
// bounded.
bool shareAllocatorArenasUnderAddressSpaceLimit();

// Gives the memory pages that lie wholly inside [begin, end) back to the
// system while they stay the caller's: their contents are lost (they read as
// zero), and the block they belong to is freed as usual. For a large block
// whose bytes have been used up before it is freed. Returns the first byte
// given back (end when no whole page lies inside), to pass as the end of the
// next call over the range just below, so that no page in between is missed.
unsigned char *discardWholePages(unsigned char *begin, unsigned char *end);

} // namespace zt
