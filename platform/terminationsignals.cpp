#include "terminationsignals.h"

#include "terminationrequest.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <semaphore.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcTermination, "zt.app.signals")

namespace {

constexpr int handledSignals[] = { SIGTERM, SIGINT, SIGHUP };

// The handler may only write to a descriptor: the event loop reads the other
// end of the pair.
int signalPipe[2] = { -1, -1 };

// Posted by the handler (sem_post may be called there) to wake the watchdog.
sem_t watchdogWake;
std::atomic<int> firstSignal { 0 };
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

extern "C" void onTerminationSignal(int signal)
{
    const int saved = errno;
    zt::requestTermination();
    int none = 0;
    if (firstSignal.compare_exchange_strong(none, signal))
        ::sem_post(&watchdogWake);
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &number, 1);
    errno = saved;
}

} // namespace

// Waits for a request, then for the event loop to take it; past the limit it
// ends the process by the signal, from its own thread.
class TerminationSignals::Watchdog
{
public:
    Watchdog()
    {
        ::sem_init(&watchdogWake, 0, 0);
        m_thread = std::thread([this] { watch(); });
    }

    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        ::sem_post(&watchdogWake);
        m_thread.join();
        ::sem_destroy(&watchdogWake);
        firstSignal = 0;
    }

    void served()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_served = true;
        }
        m_changed.notify_all();
    }

private:
    void watch()
    {
        while (::sem_wait(&watchdogWake) != 0 && errno == EINTR) { }
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        if (m_changed.wait_for(
                lock, std::chrono::milliseconds(ServeLimitMs), [this] { return m_served || m_stopping; }))
            return;
        const int signal = firstSignal.load();
        // A file being replaced is finished first.
        zt::holdWrites();
        // The default action ends the whole process, whichever thread the
        // signal reaches; this one must let it through.
        ::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        ::kill(::getpid(), signal);
        ::_exit(128 + signal);
    }

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_served = false;
    bool m_stopping = false;
};

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        qCWarning(lcTermination, "termination signals are not handled: no descriptor pair");
        return;
    }
    ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
    zt::clearTerminationRequest();
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);
    m_watchdog = std::make_unique<Watchdog>();

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : handledSignals)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (int signal : handledSignals)
        ::signal(signal, SIG_DFL);
    m_watchdog.reset();
    delete m_notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::onReadable()
{
    unsigned char number = 0;
    if (::read(signalPipe[1], &number, 1) != 1)
        return;
    m_watchdog->served();
    qCInfo(lcTermination, "signal %d: closing down", int(number));
    emit received(int(number));
    // Every running event loop ends, the busy dialogs' too.
    QCoreApplication::exit(0);
}
