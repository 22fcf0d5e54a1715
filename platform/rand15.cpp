/*
 * Serves draws and reseeding from one thread-local generator, so neither needs locking.
 */
#include "rand15.h"

namespace zt {

namespace {
thread_local Rand15 threadGenerator;
}

int rand15()
{
    return threadGenerator.next();
}

void srand15(std::uint32_t seed)
{
    threadGenerator.seed(seed);
}

} // namespace zt
