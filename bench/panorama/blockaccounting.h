#pragma once

// Memory blocks handed out through the engine's memory callbacks, counted:
// the bytes held now and the most held at once.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

struct BlockAccounting
{
    std::unordered_map<void *, std::int64_t> blocks;
    std::int64_t live = 0;
    std::int64_t peak = 0;

    void *take(std::int64_t size)
    {
        void *block = std::malloc(std::size_t(size));
        blocks[block] = size;
        live += size;
        peak = std::max(peak, live);
        return block;
    }
    void give(void *block)
    {
        live -= blocks[block];
        blocks.erase(block);
        std::free(block);
    }
};
