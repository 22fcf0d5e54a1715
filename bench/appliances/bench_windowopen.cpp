// How long the application's own window stays away from its event loop while
// it opens a project, watched from outside: the real executable started with
// the project as its only argument (a fresh HOME, so a single instance with
// default settings), its GUI thread (the main thread) sampled every 10 ms
// through /proc for whether it waits in poll or ppoll, where its event
// dispatcher (or a box's) waits, and for its processor time. The open has
// ended when the GUI thread has waited there and no thread has gained
// processor time for 3 s; then the screen is grabbed, the application asked
// to end (SIGTERM) and killed if it does not.
// One row per input, memory setting and executable, medians over the runs:
// - longest absence: the longest stretch of samples away from that wait, as
//   wall time and as the GUI thread's processor time over it; the first
//   stretch begins with the process, so it holds the start-up; and the
//   longest after the GUI thread first waited (wall time);
// - whole open: the start to the last sample with processor time gained or
//   the GUI thread away, the idle tail excluded;
// - peak resident memory (VmHWM) at the end, and how each run ended;
// - the processor time of the processes it started (the trial of texts),
//   counted in the whole open too, and the largest peak of one of them.
//
//   bench/appliances/window-open.sh BUILD_DIR [OPTIONS]   (gives it a display)
//   bench_windowopen [--runs N] [--filter TEXT] [--project FILE]...
//                    [--memory MB,...] [--shots FOLDER] [--inputs FOLDER] [--app PATH]
//
// --runs N         runs per row (3)
// --filter TEXT    the crafted projects of tst_hostileprojects whose name holds
//                  TEXT, camera-sized photos in its collages; an empty TEXT
//                  takes them all. Without it and without --project:
//                  "collage of 30 camera photos" (plain and with effects). The
//                  "in 3 GB" of a name is that test's address-space cap, which
//                  is not applied here: the memory column says what is.
// --project FILE   any project file; may be given again
// --memory MB,...  memory settings, each a row: 0 is no limit, else a cgroup
//                  v1 memory group of that many MiB made below this program's
//                  own group, whose limit the application reads as the memory
//                  it may use (default 0,3072)
// --shots FOLDER   a screenshot at the end of every run and the application's
//                  output go there
// --inputs FOLDER  the crafted inputs are written there and kept
// --app PATH       another executable (default: the one built beside this);
//                  may be given again: each run then opens the input with
//                  every executable, in an order that turns from run to
//                  run, so that all see the same machine
//
// Needs an X display with a window manager (window-open.sh makes one with
// xvfb and openbox); for the memory rows, root and a cgroup v1 memory
// controller at /sys/fs/cgroup/memory, else those rows are skipped with a
// message.
#include "hostilecases.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 millisecond = 1000000;
constexpr qint64 sampleInterval = 10 * millisecond;
// The GUI thread waited in its event loop and no thread of the process gained
// processor time for this long: the open has ended.
constexpr qint64 idleTail = 3000 * millisecond;
// The GUI thread away from its event loop, but no processor time gained for
// this long: it waits on something that does not come.
constexpr qint64 stuckTail = 60000 * millisecond;
constexpr qint64 runCap = 600000 * millisecond;
// The exit code of a child that could not join its memory group.
constexpr int joinFailure = 126;

qint64 monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 * millisecond + now.tv_nsec;
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The fields of a /proc stat file after the command name, which may hold
// blanks: field 3 of the file (the state) is the first.
QList<QByteArray> statFields(const QByteArray &stat)
{
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ');
}

// One look at the process from outside.
struct Sample
{
    qint64 at = 0; // since the start, ns
    bool waiting = false; // the GUI thread waits in poll or ppoll
    qint64 guiCpu = 0; // the GUI thread's processor time, ns
    qint64 processCpu = 0; // all its threads', the ended ones too, ns
    qint64 childCpu = 0; // the processes it started, as last seen, ns
};

// What one look at /proc/PID/stat and status tells of a process.
struct Seen
{
    qint64 cpu = 0; // ns
    qint64 peakKB = -1; // VmHWM
};

// Reads a running process's figures from /proc; its main thread is its GUI
// thread.
class ProcessWatch
{
public:
    explicit ProcessWatch(qint64 pid)
        : m_process(QStringLiteral("/proc/%1").arg(pid))
        , m_thread(QStringLiteral("/proc/%1/task/%1").arg(pid))
    {
    }

    // Nothing once the process has ended.
    std::optional<Sample> sample(qint64 at) const
    {
        const std::optional<QByteArray> stat = readFile(m_process + QLatin1String("/stat"));
        const std::optional<QByteArray> call = readFile(m_thread + QLatin1String("/syscall"));
        if (!stat || !call)
            return std::nullopt;
        const QList<QByteArray> fields = statFields(*stat);
        if (fields.size() < 13 || fields.at(0) == "Z" || fields.at(0) == "X")
            return std::nullopt;
        Sample sample;
        sample.at = at;
        // "running", or the number of the system call the thread sits in.
        bool isCall = false;
        const long number = call->left(call->indexOf(' ')).trimmed().toLong(&isCall);
        sample.waiting = isCall && isEventWait(number);
        sample.processCpu = (fields.at(11).toLongLong() + fields.at(12).toLongLong()) * tickNs();
        sample.guiCpu = threadCpu();
        seeChildren();
        for (const Seen &child : std::as_const(m_children))
            sample.childCpu += child.cpu;
        return sample;
    }

    // The largest VmHWM of the processes it started, in KiB; -1 for none.
    qint64 childPeakKB() const
    {
        qint64 peak = -1;
        for (const Seen &child : std::as_const(m_children))
            peak = std::max(peak, child.peakKB);
        return peak;
    }

    // VmHWM in KiB, -1 when not told.
    qint64 peakResidentKB() const { return peakOf(m_process); }

private:
    static qint64 peakOf(const QString &process)
    {
        const QList<QByteArray> lines = readFile(process + QLatin1String("/status")).value_or(QByteArray()).split('\n');
        for (const QByteArray &line : lines)
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }

    // The processes any thread started, each as last seen alive: one that
    // ended keeps what it had spent when last seen.
    void seeChildren() const
    {
        const QDir tasks(m_process + QLatin1String("/task"));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QByteArray children
                = readFile(tasks.filePath(task) + QLatin1String("/children")).value_or(QByteArray());
            for (const QByteArray &pid : children.split(' ')) {
                if (pid.trimmed().isEmpty())
                    continue;
                const QString child = QStringLiteral("/proc/") + QString::fromLatin1(pid.trimmed());
                const QList<QByteArray> fields
                    = statFields(readFile(child + QLatin1String("/stat")).value_or(QByteArray()));
                if (fields.size() < 13)
                    continue;
                Seen &seen = m_children[pid.trimmed().toLongLong()];
                seen.cpu = (fields.at(11).toLongLong() + fields.at(12).toLongLong()) * tickNs();
                seen.peakKB = std::max(seen.peakKB, peakOf(child));
            }
        }
    }

    static bool isEventWait(long number)
    {
#ifdef SYS_poll
        if (number == SYS_poll)
            return true;
#endif
        return number == SYS_ppoll;
    }

    static qint64 tickNs()
    {
        return 1000 * millisecond / sysconf(_SC_CLK_TCK);
    }

    // In nanoseconds from schedstat where the kernel keeps it, else in clock
    // ticks from stat.
    qint64 threadCpu() const
    {
        if (const std::optional<QByteArray> schedstat = readFile(m_thread + QLatin1String("/schedstat")))
            return schedstat->split(' ').value(0).toLongLong();
        const QList<QByteArray> fields = statFields(readFile(m_thread + QLatin1String("/stat")).value_or(QByteArray()));
        return (fields.value(11).toLongLong() + fields.value(12).toLongLong()) * tickNs();
    }

    QString m_process;
    QString m_thread;
    mutable QHash<qint64, Seen> m_children;
};

struct Absence
{
    qint64 wall = 0;
    qint64 cpu = 0;
};

struct Absences
{
    Absence longest;
    // The longest after the first wait: the start-up left out.
    Absence afterStart;
};

// The longest stretch of samples with the GUI thread away from its wait: from
// the first sample away (the start, for the first stretch) to the first back,
// its processor time counted from the last sample waiting before it.
Absences longestAbsence(const std::vector<Sample> &samples)
{
    Absences longest;
    Sample before; // the start: no time, no processor time
    qint64 awaySince = 0;
    bool away = true;
    bool started = false;
    const auto close = [&](const Sample &back) {
        const Absence absence { back.at - awaySince, back.guiCpu - before.guiCpu };
        if (absence.wall > longest.longest.wall)
            longest.longest = absence;
        if (started && absence.wall > longest.afterStart.wall)
            longest.afterStart = absence;
        started = true;
    };
    for (const Sample &sample : samples) {
        if (sample.waiting) {
            if (away)
                close(sample);
            away = false;
            before = sample;
        } else if (!away) {
            away = true;
            awaySince = sample.at;
        }
    }
    if (away && !samples.empty())
        close(samples.back());
    return longest;
}

// A cgroup v1 memory group below this program's own, with a limit, removed
// again when done; a process started in it reads the limit as its memory.
class MemoryGroup
{
public:
    explicit MemoryGroup(qint64 limitBytes)
    {
        const QString own = ownGroup();
        if (own.isEmpty()) {
            m_error = QStringLiteral("no cgroup v1 memory controller for this process");
            return;
        }
        static int made = 0;
        const QString folder = QStringLiteral("/sys/fs/cgroup/memory%1/zt-window-open-%2-%3")
                                   .arg(own == QLatin1String("/") ? QString() : own)
                                   .arg(getpid())
                                   .arg(++made);
        if (::mkdir(QFile::encodeName(folder).constData(), 0755) != 0) {
            m_error = QStringLiteral("cannot make %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_folder = folder;
        if (!writeFile(m_folder + QLatin1String("/memory.limit_in_bytes"), QByteArray::number(limitBytes)))
            m_error = QStringLiteral("cannot set the limit of %1").arg(m_folder);
    }
    ~MemoryGroup()
    {
        // The group's last process has been waited for; the kernel may still
        // be tearing it down for a moment.
        for (int attempt = 0; !m_folder.isEmpty() && attempt < 50; ++attempt) {
            if (::rmdir(QFile::encodeName(m_folder).constData()) == 0 || errno != EBUSY)
                break;
            usleep(100000);
        }
    }
    MemoryGroup(const MemoryGroup &) = delete;
    MemoryGroup &operator=(const MemoryGroup &) = delete;

    const QString &error() const { return m_error; }
    // The file a process writes "0" into to join the group.
    QByteArray procsFile() const { return QFile::encodeName(m_folder + QLatin1String("/cgroup.procs")); }

private:
    // This process's memory group, from "ID:CONTROLLERS:PATH" lines.
    static QString ownGroup()
    {
        const QList<QByteArray> lines
            = readFile(QStringLiteral("/proc/self/cgroup")).value_or(QByteArray()).split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> parts = line.split(':');
            if (parts.size() >= 3 && parts.at(1).split(',').contains("memory"))
                return QString::fromUtf8(line.mid(parts.at(0).size() + parts.at(1).size() + 2));
        }
        return {};
    }

    QString m_folder;
    QString m_error;
};

struct MemorySetting
{
    QString label;
    qint64 limitMiB = 0; // 0: none
};

struct Run
{
    Absences absences { { -1, -1 }, { -1, -1 } };
    qint64 open = -1;
    qint64 peakKB = -1;
    qint64 childCpu = -1;
    qint64 childPeakKB = -1;
    QString outcome;
};

// The environment of a fresh user: settings, data and the single-instance
// guard's private folder all in home.
QProcessEnvironment freshUser(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QDir dir(home);
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    dir.mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral(".local/state")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// The samples of one run, until the process has ended, its open has ended
// (the GUI thread waited in its event loop and no thread gained processor
// time for the idle tail), it seems stuck (the GUI thread away, nothing
// gained for the stuck tail), or the cap.
struct Watched
{
    std::vector<Sample> samples;
    std::size_t lastGain = 0; // the last sample with processor time gained
    std::size_t lastActive = 0; // the last one gaining or with the GUI thread away
    bool ended = false;
    bool idle = false;
    bool stuck = false;
};

Watched watch(const ProcessWatch &process, qint64 start)
{
    Watched watched;
    qint64 due = start;
    while (true) {
        // Under load the sampler may fall behind: it samples now and skips
        // what it missed rather than catching up in a burst.
        due = std::max(due + sampleInterval, monotonicNs());
        const timespec wake { time_t(due / (1000 * millisecond)), long(due % (1000 * millisecond)) };
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr);
        const std::optional<Sample> sample = process.sample(monotonicNs() - start);
        if (!sample) {
            watched.ended = true;
            break;
        }
        const bool gained = watched.samples.empty() || sample->processCpu != watched.samples.back().processCpu
            || sample->childCpu != watched.samples.back().childCpu;
        watched.samples.push_back(*sample);
        if (gained)
            watched.lastGain = watched.samples.size() - 1;
        if (gained || !sample->waiting)
            watched.lastActive = watched.samples.size() - 1;
        watched.idle = sample->at - watched.samples.at(watched.lastActive).at >= idleTail;
        watched.stuck = sample->at - watched.samples.at(watched.lastGain).at >= stuckTail;
        if (watched.idle || watched.stuck || sample->at >= runCap)
            break;
    }
    return watched;
}

Run runOnce(const QString &app, const QString &project, const MemorySetting &memory, const QString &shotBase)
{
    Run run;
    QTemporaryDir home;
    std::optional<MemoryGroup> group;
    QProcess process;
    process.setProcessEnvironment(freshUser(home.path()));
    if (memory.limitMiB > 0) {
        group.emplace(memory.limitMiB << 20);
        if (!group->error().isEmpty()) {
            run.outcome = group->error();
            return run;
        }
        const QByteArray procs = group->procsFile();
        process.setChildProcessModifier([procs] {
            const int fd = ::open(procs.constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0 || ::write(fd, "0", 1) != 1)
                ::_exit(joinFailure);
            ::close(fd);
        });
    }
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(shotBase.isEmpty() ? QProcess::nullDevice() : shotBase + QLatin1String(".log"));

    const qint64 start = monotonicNs();
    process.start(app, { project });
    if (!process.waitForStarted()) {
        run.outcome = QStringLiteral("did not start: %1").arg(process.errorString());
        return run;
    }
    const ProcessWatch processWatch(process.processId());
    const Watched watched = watch(processWatch, start);
    if (!watched.samples.empty()) {
        run.absences = longestAbsence(watched.samples);
        run.open = watched.samples.at(watched.lastActive).at;
        run.childCpu = watched.samples.back().childCpu;
        run.childPeakKB = processWatch.childPeakKB();
    }

    if (watched.ended) {
        process.waitForFinished();
        if (process.exitStatus() == QProcess::CrashExit)
            run.outcome = QStringLiteral("ended by signal %1").arg(process.exitCode());
        else if (process.exitCode() == joinFailure && group)
            run.outcome = QStringLiteral("could not join the memory group");
        else
            run.outcome = QStringLiteral("exit code %1").arg(process.exitCode());
        return run;
    }
    run.peakKB = processWatch.peakResidentKB();
    if (watched.idle)
        run.outcome = QStringLiteral("answering");
    else if (watched.stuck)
        run.outcome = QStringLiteral("GUI thread away from its event loop, no processor time for %1 s")
                          .arg(stuckTail / (1000 * millisecond));
    else
        run.outcome = QStringLiteral("still busy after %1 s").arg(runCap / (1000 * millisecond));
    if (!shotBase.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(shotBase + QLatin1String(".png"));
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        run.outcome += QStringLiteral(", killed: no end after SIGTERM");
    }
    return run;
}

// The median of the known values (-1 is unknown), "-" for none.
QString median(const QList<qint64> &values, qint64 unit)
{
    QList<qint64> known;
    std::copy_if(values.begin(), values.end(), std::back_inserter(known), [](qint64 v) { return v >= 0; });
    if (known.isEmpty())
        return QStringLiteral("-");
    std::sort(known.begin(), known.end());
    return QString::number(known.at(known.size() / 2) / unit);
}

QString slug(const QString &text)
{
    QString out;
    for (const QChar c : text.toLower())
        out += c.isLetterOrNumber() ? c : QLatin1Char('-');
    return out;
}

QString loadAverage()
{
    return QString::fromLatin1(readFile(QStringLiteral("/proc/loadavg")).value_or(QByteArray()))
        .section(QLatin1Char(' '), 0, 2);
}

struct Input
{
    QString name;
    QString project;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The crafted projects are written by the canvas and the rich-text editor.
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runsOption(
        QStringLiteral("runs"), QStringLiteral("Runs per row."), QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption filterOption(QStringLiteral("filter"),
        QStringLiteral("Crafted projects whose name holds TEXT; empty for all."), QStringLiteral("TEXT"));
    const QCommandLineOption projectOption(
        QStringLiteral("project"), QStringLiteral("A project file to open."), QStringLiteral("FILE"));
    const QCommandLineOption memoryOption(QStringLiteral("memory"), QStringLiteral("Memory limits in MiB, 0 for none."),
        QStringLiteral("MB,..."), QStringLiteral("0,3072"));
    const QCommandLineOption shotsOption(
        QStringLiteral("shots"), QStringLiteral("Screenshots and logs go there."), QStringLiteral("FOLDER"));
    const QCommandLineOption inputsOption(
        QStringLiteral("inputs"), QStringLiteral("Crafted inputs are kept there."), QStringLiteral("FOLDER"));
    const QCommandLineOption appOption(
        QStringLiteral("app"), QStringLiteral("An executable; may be given again."), QStringLiteral("PATH"));
    parser.addOptions({ runsOption, filterOption, projectOption, memoryOption, shotsOption, inputsOption, appOption });
    parser.addHelpOption();
    parser.process(application);
    const int runs = qMax(1, parser.value(runsOption).toInt());
    QStringList apps = parser.values(appOption);
    if (apps.isEmpty())
        apps << QStringLiteral(APPLICATION);
    for (QString &app : apps)
        app = QFileInfo(app).absoluteFilePath();
    const QString shots = parser.value(shotsOption);
    if (!shots.isEmpty() && !QDir().mkpath(shots)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(shots));
        return 1;
    }

    QList<MemorySetting> settings;
    for (const QString &value : parser.value(memoryOption).split(QLatin1Char(','))) {
        const qint64 mib = qMax<qint64>(value.toLongLong(), 0);
        const QString label = mib == 0 ? QStringLiteral("no limit")
            : mib % 1024               ? QStringLiteral("%1 MiB").arg(mib)
                                       : QStringLiteral("%1 GiB").arg(mib / 1024);
        if (mib > 0) {
            const MemoryGroup trial(mib << 20);
            if (!trial.error().isEmpty()) {
                std::fprintf(stderr, "rows with %s skipped: %s\n", qPrintable(label), qPrintable(trial.error()));
                continue;
            }
        }
        settings.append({ label, mib });
    }

    QList<Input> inputs;
    for (const QString &file : parser.values(projectOption))
        inputs.append({ QFileInfo(file).fileName(), QFileInfo(file).absoluteFilePath() });
    QTemporaryDir dir;
    if (parser.isSet(filterOption) || inputs.isEmpty()) {
        const QString filter
            = parser.isSet(filterOption) ? parser.value(filterOption) : QStringLiteral("collage of 30 camera photos");
        QString error;
        const QString folder = parser.isSet(inputsOption) ? parser.value(inputsOption) : dir.path();
        QDir().mkpath(folder);
        const QList<HostileCase> cases = makeHostileCases(folder, &error, HostilePhotos::CameraSized);
        if (cases.isEmpty()) {
            std::fprintf(stderr, "cannot make the inputs: %s\n", qPrintable(error));
            return 1;
        }
        for (const HostileCase &input : cases)
            if (input.arguments.first() == QLatin1String("project") && input.name.contains(filter))
                inputs.append({ input.name, input.arguments.at(1) });
    }

    std::printf("%s, %d runs per row; medians; load average %s at the start\n\n",
        qPrintable(apps.join(QLatin1String(", "))), runs, qPrintable(loadAverage()));
    std::printf("| input | memory | executable | project bytes | outcome | longest absence (wall) ms "
                "| longest absence (GUI thread CPU) ms | longest after start-up (wall) ms | whole open ms "
                "| peak RSS MB | started processes' CPU ms | their largest peak RSS MB |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    // The figures of one row.
    struct Row
    {
        QList<qint64> wall, cpu, later, open, peak, childCpu, childPeak;
        QStringList outcomes;
    };
    for (const Input &input : inputs) {
        for (const MemorySetting &memory : settings) {
            QList<Row> rows(apps.size());
            for (int run = 1; run <= runs; ++run) {
                for (int turn = 0; turn < apps.size(); ++turn) {
                    const int index = (run - 1 + turn) % int(apps.size());
                    const QString shotBase = shots.isEmpty()
                        ? QString()
                        : QDir(shots).filePath(QStringLiteral("%1-%2-%3-%4")
                                                   .arg(slug(input.name), slug(memory.label))
                                                   .arg(index + 1)
                                                   .arg(run));
                    const Run result = runOnce(apps.at(index), input.project, memory, shotBase);
                    Row &row = rows[index];
                    row.wall << result.absences.longest.wall;
                    row.cpu << result.absences.longest.cpu;
                    row.later << result.absences.afterStart.wall;
                    row.open << result.open;
                    row.peak << result.peakKB;
                    row.childCpu << result.childCpu;
                    row.childPeak << result.childPeakKB;
                    if (!row.outcomes.contains(result.outcome))
                        row.outcomes << result.outcome;
                }
            }
            for (int index = 0; index < apps.size(); ++index) {
                const Row &row = rows.at(index);
                std::printf("| %s | %s | %s | %lld | %s | %s | %s | %s | %s | %s | %s | %s |\n", qPrintable(input.name),
                    qPrintable(memory.label), qPrintable(apps.at(index)), QFileInfo(input.project).size(),
                    qPrintable(row.outcomes.join(QLatin1String(" / "))), qPrintable(median(row.wall, millisecond)),
                    qPrintable(median(row.cpu, millisecond)), qPrintable(median(row.later, millisecond)),
                    qPrintable(median(row.open, millisecond)), qPrintable(median(row.peak, 1024)),
                    qPrintable(median(row.childCpu, millisecond)), qPrintable(median(row.childPeak, 1024)));
            }
            std::fflush(stdout);
        }
    }
    std::printf("\nload average %s at the end\n", qPrintable(loadAverage()));
    return 0;
}
