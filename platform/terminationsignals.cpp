#include "terminationsignals.h"

#include "terminationrequest.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcTermination, "zt.app.signals")

namespace {

constexpr int handledSignals[] = { SIGTERM, SIGINT, SIGHUP };

// The handler may only write to a descriptor: the event loop reads the other
// end of the pair.
int signalPipe[2] = { -1, -1 };

extern "C" void onTerminationSignal(int signal)
{
    const int saved = errno;
    zt::requestTermination();
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &number, 1);
    errno = saved;
}

} // namespace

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
    qCInfo(lcTermination, "signal %d: closing down", int(number));
    emit received(int(number));
    // Every running event loop ends, the busy dialogs' too.
    QCoreApplication::exit(0);
}
