/*
 * Compares two descriptors by squared Euclidean distance in integers; leaving out the square root
 * does not change which of two distances is smaller.
 */
#include "keypoint.h"

#include <cassert>
#include <cstddef>

std::int32_t Keypoint::DistanceSquared(const Keypoint *k) const
{
    // Two empty descriptors pass and give 0.
    assert(itsOriFV.size() == k->itsOriFV.size());
    // 128 differences of at most 255 squared stay below 2^24.
    std::int32_t sum = 0;
    const std::uint8_t *p = itsOriFV.data();
    const std::uint8_t *q = k->itsOriFV.data();
    for (std::size_t i = 0, n = itsOriFV.size(); i < n; ++i) {
        const std::int32_t d = std::int32_t(p[i]) - std::int32_t(q[i]);
        sum += d * d;
    }
    return sum;
}
