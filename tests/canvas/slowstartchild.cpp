// Stands in for the trial's program: spends the processor time
// SLOW_START_MS names (in this process, whose processor time the program
// then goes on counting), then becomes the program SLOW_START_PROGRAM names,
// with the same arguments. A trial's process slow to start, however busy
// the machine.
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

long long processorMs()
{
    timespec time {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<long long>(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

} // namespace

int main(int, char **argv)
{
    const char *program = std::getenv("SLOW_START_PROGRAM");
    const char *milliseconds = std::getenv("SLOW_START_MS");
    if (!program || !milliseconds)
        return 2;
    const long long until = std::atoll(milliseconds);
    while (processorMs() < until) { }
    argv[0] = const_cast<char *>(program);
    ::execv(program, argv);
    return 2;
}
