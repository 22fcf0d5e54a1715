#pragma once

#include <cstdint>

namespace zt {

// A linear congruential generator with 15-bit results and per-thread state.
//
// Several image algorithms (tile choice, film grain, placement jitter) were
// tuned against a generator whose results lie in 0..32767: rejection loops that
// wait for a draw in a narrow window, noise scaled by 1/32767. The C library
// here returns 31-bit results from process-wide state, which changes both the
// numbers and the loops' running time, so such code draws from this instead.
class Rand15
{
public:
    static constexpr int Max = 0x7fff;

    explicit Rand15(std::uint32_t seed = 1)
        : m_state(seed)
    {
    }

    void seed(std::uint32_t seed) { m_state = seed; }

    int next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7fffu);
    }

private:
    std::uint32_t m_state;
};

// The calling thread's own generator: starts at seed 1 in every thread and is
// reseeded only by srand15 on that thread.
int rand15();
void srand15(std::uint32_t seed);

} // namespace zt
