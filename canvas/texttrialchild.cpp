#include "texttrialchild.h"

#include "availablememory.h"
#include "texttrial.h"
#include "texttrialrequest.h"
#include "texttrialrunner.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>
#include <QtEndian>

#include <algorithm>
#include <functional>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Writes a whole line at once, unbuffered, so a kill loses none of what was
// said.
void say(const QByteArray &line)
{
    const QByteArray whole = line + '\n';
    qsizetype written = 0;
    while (written < whole.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, whole.constData() + written, size_t(whole.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += n;
    }
}

// How many times the reference workload runs: before the first request that
// asks for it, and again before one once the last measure is older than
// referenceLifeMs (the machine's load changes what the same work costs).
constexpr int referenceRuns = 3;
constexpr qint64 referenceLifeMs = 5000;

// Spends ns of processor time.
void spend(qint64 ns)
{
    const qint64 until = TextTrialRunner::processorNs() + ns;
    while (TextTrialRunner::processorNs() < until) { }
}

// What spent costs on a machine slowdown times slower: that much processor
// time, spent here.
qint64 slowedDown(qint64 spent, double slowdown)
{
    spend(qint64(double(spent) * (slowdown - 1)));
    return qint64(double(spent) * slowdown);
}

extern "C" void onOutOfMemory()
{
    static const char line[] = "memory\n";
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line, sizeof line - 1);
    ::_exit(3);
}

// Reads exactly size bytes of the standard input; false at its end.
bool readInput(char *into, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::read(STDIN_FILENO, into, size_t(std::min<qint64>(size, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        into += n;
        size -= n;
    }
    return true;
}

// The next request, its length first; false once the parent has closed the
// input.
bool readRequest(TextTrialRequest *request)
{
    quint64 length = 0;
    uchar size[8];
    if (!readInput(reinterpret_cast<char *>(size), sizeof size))
        return false;
    length = qFromBigEndian<quint64>(size);
    if (length > quint64(TextTrial::AddressSpaceLimit))
        return false;
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    if (!readInput(bytes.data(), bytes.size()))
        return false;
    QDataStream stream(bytes);
    stream >> *request;
    return stream.status() == QDataStream::Ok;
}

// The screen the texts are shown for, as the parent's: its resolution and
// pixel ratio as they are, not scaled again by Qt. The offscreen platform
// reads its screens from a file; this one is in memory only.
bool describeScreen(int argc, char **argv)
{
    if (argc < 6)
        return false;
    const int file = memfd_create("screen", 0);
    if (file < 0)
        return false;
    const QByteArray screen = QByteArrayLiteral("{\"screens\":[{\"name\":\"trial\",\"x\":0,\"y\":0,\"width\":")
        + argv[4] + ",\"height\":" + argv[5] + ",\"logicalDpi\":" + argv[2]
        + ",\"logicalBaseDpi\":96,\"dpr\":" + argv[3] + "}]}";
    if (::write(file, screen.constData(), size_t(screen.size())) != screen.size())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=/proc/self/fd/" + QByteArray::number(file));
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return true;
}

// Whether the address space in use leaves a later text less than a fresh
// process would: then a fresh one serves it.
bool spentTooMuch()
{
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return true;
    unsigned long pages = 0;
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    return !read || qint64(pages) * sysconf(_SC_PAGESIZE) > TextTrial::AddressSpaceLimit / 4;
}

// Claims core among the trial processes of one parent: a name of the
// abstract socket namespace, bound while this process lives and let go with
// it, so that two processes started at once never claim the same.
bool claimCore(pid_t parent, int core)
{
    const int claim = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (claim < 0)
        return false;
    const QByteArray name
        = "zenvoro-tarmeno-texttrial/" + QByteArray::number(parent) + "/core/" + QByteArray::number(core);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    if (::bind(claim, reinterpret_cast<const sockaddr *>(&address), length) == 0)
        return true;
    ::close(claim);
    return false;
}

// Keeps this process to one core: the one it runs on, unless another trial
// process of the same parent keeps to that one, then the next one free.
// The cores of one machine differ in speed (a hybrid processor's small and
// large ones; a virtual machine's, whose host lends some of them to others
// as well), by half and more; a process that moves among them would
// measure the reference on one and lay a text out on others, and the text
// would seem to cost what it does not. On one core, the reference and
// every text counted in it are measured alike.
void keepToOneCore(pid_t parent)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int current = ::sched_getcpu();
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0 || current < 0 || current >= CPU_SETSIZE)
        return;
    int core = current;
    for (int step = 0; step < CPU_SETSIZE; ++step) {
        const int candidate = (current + step) % CPU_SETSIZE;
        if (CPU_ISSET(candidate, &allowed) && claimCore(parent, candidate)) {
            core = candidate;
            break;
        }
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    ::sched_setaffinity(0, sizeof one, &one);
}

} // namespace

int TextTrialChild::main(int argc, char **argv)
{
    // Gone with the parent, however it ends.
    if (argc < 2 || ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != pid_t(QByteArray(argv[1]).toLongLong()))
        return 2;
    // Before any thread starts: they keep to the same core.
    keepToOneCore(::getppid());
    const rlimit limit { rlim_t(TextTrial::AddressSpaceLimit), rlim_t(TextTrial::AddressSpaceLimit) };
    ::setrlimit(RLIMIT_AS, &limit);
    zt::shareAllocatorArenasUnderAddressSpaceLimit();
    std::set_new_handler(onOutOfMemory);
    if (!describeScreen(argc, argv))
        return 2;
    // A slower machine, for tests: everything measured costs this many
    // times its processor time.
    const double slowdown = argc > 6 ? std::clamp(QByteArray(argv[6]).toDouble(), 1.0, 100.0) : 1.0;
    // For tests: every item's side costs this many references more.
    const double addedCost = argc > 7 ? std::clamp(QByteArray(argv[7]).toDouble(), 0.0, 1000.0) : 0.0;

    QApplication app(argc, argv);
    TextTrialRequest request;
    if (!readRequest(&request))
        return 2;
    // How text is shown is the first request's; the parent keeps the
    // process only for requests that show text alike.
    const TextTrialRequest::Display &display = request.display;
    if (QStyle *style = QStyleFactory::create(display.style))
        QApplication::setStyle(style);
    QFont font;
    if (font.fromString(display.font))
        QApplication::setFont(font);
    QGuiApplication::setLayoutDirection(display.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QFontDatabase::families();

    // The reference, in which the parent counts the budgets, where a request
    // asks for it (a test's added cost needs it too). Its first measure pays
    // whatever a first text would pay for being first (fonts, glyph caches,
    // the allocator's arenas). The machine's load changes what the same work
    // costs, and so do other trials side by side with this one: a reference
    // measured a while ago, or beside another number of them, is measured
    // again.
    TextTrialRunner referenceRunner(display, QString(), false);
    qint64 referenceNs = 0;
    int measuredSideBySide = 0;
    QElapsedTimer measured;
    const auto measureIfAsked = [&](const TextTrialRequest &asking) {
        if (!asking.measureFirst && addedCost <= 0)
            return false;
        if (referenceNs > 0 && !measured.hasExpired(referenceLifeMs) && asking.sideBySide == measuredSideBySide)
            return false;
        referenceNs = referenceRunner.measureReference(
            referenceRuns, [slowdown](qint64 spent) { return slowedDown(spent, slowdown); });
        measuredSideBySide = asking.sideBySide;
        measured.restart();
        return true;
    };
    measureIfAsked(request);
    say("ready " + QByteArray::number(TextTrialRunner::processorNs()) + ' ' + QByteArray::number(referenceNs));

    do {
        if (measureIfAsked(request))
            say("reference " + QByteArray::number(referenceNs));
        TextTrialRunner runner(request.display, request.folder, request.oneProject);
        for (qsizetype i = 0; i < request.texts.size(); ++i) {
            const TextTrialRequest::Text &text = request.texts.at(i);
            const QByteArray index = QByteArray::number(i);
            const auto side = [&](const char *name, const std::function<void()> &work) {
                const qint64 from = TextTrialRunner::processorNs();
                say("begin " + index + ' ' + name + ' ' + QByteArray::number(from));
                work();
                const qint64 spent = slowedDown(TextTrialRunner::processorNs() - from, slowdown);
                say("end " + index + ' ' + name + ' ' + QByteArray::number(from + spent));
            };
            runner.prepare(text);
            bool stored = true;
            const bool intoEditor = !text.paste.isNull() && !text.paste.editorHtml.isEmpty();
            if (intoEditor)
                side("editor", [&] { stored = runner.paste(text); });
            if (stored && (text.sides & TextTrialRequest::ItemSide)) {
                side("item", [&] {
                    if (!text.paste.isNull() && !intoEditor)
                        stored = runner.paste(text);
                    if (stored)
                        runner.tryItem(text);
                    spend(qint64(addedCost * double(referenceNs)));
                });
            }
            if (!text.paste.isNull())
                say((stored ? "stored " : "unstored ") + index + ' '
                    + QCryptographicHash::hash(runner.storedHtml().toUtf8(), QCryptographicHash::Sha256).toHex());
            else if (text.sides & TextTrialRequest::EditorSide)
                side("editor", [&] { runner.tryEditor(); });
            runner.finish();
        }
        // A request of no texts readies the process ahead of a trial.
        if (!request.texts.isEmpty())
            say("done");
    } while (!spentTooMuch() && readRequest(&request));
    return 0;
}
