// Takes a termination request while its GUI thread is held or free, for the
// test of termination signals:
//   terminationchild held   the thread spins and never returns to the loop
//   terminationchild free   the event loop runs
//   terminationchild slow   the event loop runs; once it ends, closing down
//                           takes longer than the watchdog waits for the loop
// It prints "ready" once the signals are handled; a process that got to the
// end of its loop prints "served" and exits with the loop's status.
#include "terminationsignals.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const TerminationSignals termination;
    if (!termination.isActive())
        return 3;
    std::puts("ready");
    std::fflush(stdout);
    if (std::strcmp(argv[1], "held") == 0) {
        std::atomic<bool> held { true };
        while (held.load(std::memory_order_relaxed)) { }
    }
    const int status = QCoreApplication::exec();
    if (std::strcmp(argv[1], "slow") == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(TerminationSignals::ServeLimitMs + 2000));
    std::puts("served");
    std::fflush(stdout);
    return status;
}
