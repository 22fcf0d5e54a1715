// Takes a termination request while its GUI thread is held or free, for the
// test of termination signals:
//   terminationchild held   the thread spins and never returns to the loop
//   terminationchild free   the event loop runs
// It prints "ready" once the signals are handled; a process that got to the
// end of its loop prints "served" and exits with the loop's status.
#include "terminationsignals.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>
#include <cstring>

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
    std::puts("served");
    std::fflush(stdout);
    return status;
}
