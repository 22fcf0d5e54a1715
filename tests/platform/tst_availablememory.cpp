/*
 * Checks the figure of available memory, first against made-up system files and then against the
 * running process. figures_data() describes a case as a map from paths below a root to file
 * contents; figures() writes that map into a temporary folder, points zt::MemorySources at it and
 * compares the result. The other two tests lower the address-space limit of the test process
 * itself, so they put the old limit back before checking what they measured.
 */
#include "testmain.h"

#include "availablememory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Typed as qint64 so that products such as 20 * GiB are computed in 64 bits; in int they would
// overflow.
constexpr qint64 MiB = qint64(1) << 20;
constexpr qint64 GiB = qint64(1) << 30;
// What a cgroup v1 memory.limit_in_bytes reads without a limit.
const QByteArray v1Unlimited = "9223372036854771712\n";

using Files = QMap<QString, QByteArray>;

QByteArray number(qint64 bytes)
{
    return QByteArray::number(bytes) + '\n';
}

// The file counts in kB, so 20 GiB becomes 20971520. MemTotal and MemFree hold other values, so
// reading the wrong line fails the comparison.
QByteArray meminfo(qint64 available)
{
    return "MemTotal:       32000000 kB\nMemFree:         1000000 kB\nMemAvailable:   "
        + QByteArray::number(available / 1024) + " kB\nBuffers:          100000 kB\n";
}

// VmPeak differs from VmSize, so a row fails if the peak is taken for the current size.
QByteArray status(qint64 size)
{
    return "Name:\ttst\nVmPeak:\t 9999999 kB\nVmSize:\t " + QByteArray::number(size / 1024)
        + " kB\nVmRSS:\t   1000 kB\n";
}

} // namespace

class TestAvailableMemory : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void addressSpaceLimitOfTheProcess();
    void threadsUnderAnAddressSpaceLimit();
};

void TestAvailableMemory::figures_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<qint64>("addressSpaceLimit");
    QTest::addColumn<qint64>("expected");

    const Files host { { "proc/meminfo", meminfo(20 * GiB) } };
    // Entries of more replace those of the host under the same path, since insert() overwrites an
    // existing key.
    auto with = [&host](const Files &more) {
        Files files = host;
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            files.insert(it.key(), it.value());
        return files;
    };

    // With no source at all the result is -1, which stays distinct from 0, memory known to be used
    // up.
    QTest::newRow("nothing told") << Files() << qint64(-1) << qint64(-1);
    QTest::newRow("system only") << host << qint64(-1) << 20 * GiB;

    // cgroup v2: one hierarchy at /sys/fs/cgroup; the root group has no limit files.
    const Files v2 { { "proc/self/cgroup", "0::/user.slice/app.scope\n" },
        { "sys/fs/cgroup/cgroup.controllers", "cpu memory pids\n" }, { "sys/fs/cgroup/user.slice/memory.max", "max\n" },
        { "sys/fs/cgroup/user.slice/memory.current", number(6 * GiB) } };
    // The limit and usage go to the inner group; its parent has "max" and so does not narrow the
    // result. An empty stat leaves memory.stat out altogether.
    auto v2With = [&](const QByteArray &max, qint64 current, const QByteArray &stat = {}) {
        Files files = with(v2);
        files.insert("sys/fs/cgroup/user.slice/app.scope/memory.max", max);
        files.insert("sys/fs/cgroup/user.slice/app.scope/memory.current", number(current));
        if (!stat.isEmpty())
            files.insert("sys/fs/cgroup/user.slice/app.scope/memory.stat", stat);
        return files;
    };
    QTest::newRow("v2 limit") << v2With(number(4 * GiB), 1 * GiB) << qint64(-1) << 3 * GiB;
    QTest::newRow("v2 max") << v2With("max\n", 1 * GiB) << qint64(-1) << 20 * GiB;
    // Usage is 1 MiB above the limit; the difference must stop at 0 and not come out negative.
    QTest::newRow("v2 over its limit") << v2With(number(4 * GiB), 4 * GiB + MiB) << qint64(-1) << qint64(0);
    // 4 - 3 GiB leaves 1 GiB, and the inactive file pages add 1 GiB. The active_file line comes
    // first because its name is contained in inactive_file: a loose match would pick up the 5.
    QTest::newRow("v2 inactive files are free")
        << v2With(number(4 * GiB), 3 * GiB, "anon 1000\nactive_file 5\ninactive_file " + QByteArray::number(GiB) + "\n")
        << qint64(-1) << 2 * GiB;
    // The inner group has no limit, but its parent has 2 - 1.5 GiB left, so groups further up the
    // path must be looked at too.
    Files v2Parent = v2With("max\n", 1 * GiB);
    v2Parent.insert("sys/fs/cgroup/user.slice/memory.max", number(2 * GiB));
    v2Parent.insert("sys/fs/cgroup/user.slice/memory.current", number(GiB + GiB / 2));
    QTest::newRow("v2 parent tighter") << v2Parent << qint64(-1) << GiB / 2;
    // A limit that is not a number counts as no limit, which leaves the 20 GiB of the host.
    QTest::newRow("v2 unreadable limit") << v2With("lots\n", 1 * GiB) << qint64(-1) << 20 * GiB;

    // cgroup v1: the memory controller has a hierarchy of its own.
    auto v1With = [&](const QByteArray &limit, qint64 usage) {
        return with({ { "proc/self/cgroup", "5:cpu,cpuacct:/docker/abc\n4:memory:/docker/abc\n0::/\n" },
            { "sys/fs/cgroup/memory/memory.limit_in_bytes", v1Unlimited },
            { "sys/fs/cgroup/memory/memory.usage_in_bytes", number(30 * GiB) },
            { "sys/fs/cgroup/memory/docker/memory.limit_in_bytes", v1Unlimited },
            { "sys/fs/cgroup/memory/docker/memory.usage_in_bytes", number(8 * GiB) },
            { "sys/fs/cgroup/memory/docker/abc/memory.limit_in_bytes", limit },
            { "sys/fs/cgroup/memory/docker/abc/memory.usage_in_bytes", number(usage) },
            { "sys/fs/cgroup/memory/docker/abc/memory.stat",
                "cache 10\ninactive_file 7\ntotal_inactive_file " + QByteArray::number(GiB / 4) + "\n" },
            { "sys/fs/cgroup/unified/cgroup.procs", "1\n" } });
    };
    // 4 - 1.25 GiB plus the 0.25 GiB of total_inactive_file gives 3 GiB. Taking the plain
    // inactive_file line, which says 7 bytes, would miss that.
    QTest::newRow("v1 limit") << v1With(number(4 * GiB), GiB + GiB / 4) << qint64(-1) << 3 * GiB;
    QTest::newRow("v1 unlimited") << v1With(v1Unlimited, GiB) << qint64(-1) << 20 * GiB;
    // The parent's limit is higher, 9 against 4 GiB, yet it has less room: 9 - 8 = 1 GiB against 4
    // - 1 + 0.25 = 3.25 GiB. What is left must be compared, not the limits.
    Files v1Parent = v1With(number(4 * GiB), GiB);
    v1Parent.insert("sys/fs/cgroup/memory/docker/memory.limit_in_bytes", number(9 * GiB));
    QTest::newRow("v1 parent tighter") << v1Parent << qint64(-1) << 1 * GiB;

    // A container sees its own group at the mount point: mountinfo names the
    // group mounted there, so the path from /proc/self/cgroup is not looked
    // up below it.
    QTest::newRow("v1 in a container") << with({ { "proc/self/cgroup", "4:memory:/docker/abc\n" },
        { "proc/self/mountinfo",
            "30 25 0:26 / /sys/fs/cgroup rw - tmpfs tmpfs rw\n"
            "35 30 0:31 /docker/abc /sys/fs/cgroup/memory rw,nosuid shared:9 - cgroup cgroup rw,memory\n" },
        { "sys/fs/cgroup/memory/memory.limit_in_bytes", number(4 * GiB) },
        { "sys/fs/cgroup/memory/memory.usage_in_bytes", number(1 * GiB) } })
                                       << qint64(-1) << 3 * GiB;
    // The mount point holds its comma as the octal escape \054, which must be decoded before the
    // path matches the folder "cpu,memory".
    QTest::newRow("v1 controllers mounted together") << with({ { "proc/self/cgroup", "3:cpu,memory:/g\n" },
        { "proc/self/mountinfo", "35 30 0:31 / /sys/fs/cgroup/cpu\\054memory rw - cgroup cgroup rw,cpu,memory\n" },
        { "sys/fs/cgroup/cpu,memory/g/memory.limit_in_bytes", number(5 * GiB) },
        { "sys/fs/cgroup/cpu,memory/g/memory.usage_in_bytes", number(1 * GiB) } })
                                                     << qint64(-1) << 4 * GiB;
    QTest::newRow("v2 in a container") << with({ { "proc/self/cgroup", "0::/\n" },
        { "proc/self/mountinfo", "40 30 0:40 / /sys/fs/cgroup ro - cgroup2 cgroup rw\n" },
        { "sys/fs/cgroup/memory.max", number(4 * GiB) }, { "sys/fs/cgroup/memory.current", number(3 * GiB) } })
                                       << qint64(-1) << 1 * GiB;

    // The address-space limit counts what the process has mapped already.
    QTest::newRow("address space") << with({ { "proc/self/status", status(512 * MiB) } }) << 2 * GiB
                                   << 2 * GiB - 512 * MiB;
    QTest::newRow("address space used up") << with({ { "proc/self/status", status(3 * GiB) } }) << 2 * GiB << qint64(0);
    // Three sources compete: the host has 3 GiB, the group 4 - 2 = 2 GiB and the address space 2.5
    // - 1 = 1.5 GiB, which wins.
    Files all = v2With(number(4 * GiB), 2 * GiB);
    all.insert("proc/meminfo", meminfo(3 * GiB));
    all.insert("proc/self/status", status(GiB));
    QTest::newRow("smallest of all") << all << 2 * GiB + GiB / 2 << GiB + GiB / 2;
}

void TestAvailableMemory::figures()
{
    QFETCH(Files, files);
    QFETCH(qint64, addressSpaceLimit);
    QFETCH(qint64, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The file object ends with each turn of the loop, which flushes and closes the file before
    // availableMemory() reads it.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root.filePath(it.key());
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), it.value().size());
    }
    // Folders of groups that exist but tell nothing.
    QVERIFY(QDir().mkpath(root.filePath("sys/fs/cgroup/unified/user.slice")));

    zt::MemorySources sources;
    sources.root = QFile::encodeName(root.path()).toStdString();
    sources.addressSpaceLimit = addressSpaceLimit;
    QCOMPARE(qint64(zt::availableMemory(sources)), expected);
}

// The check of the running process obeys its address-space limit.
void TestAvailableMemory::addressSpaceLimitOfTheProcess()
{
    const qint64 asked = GiB;
    // Without this check, a refusal further down could come from a machine short of memory instead
    // of the lowered limit.
    if (!zt::fitsInAvailableMemory(asked))
        QSKIP("this machine has less than 1 GiB available beside the margin");

    rlimit before {};
    QCOMPARE(getrlimit(RLIMIT_AS, &before), 0);
    const qint64 size = zt::processStatusBytes("VmSize");
    QVERIFY(size > 0);
    // Copying the old values keeps the hard limit. Only the soft one is lowered, so the process
    // may raise it again without privileges.
    rlimit lowered = before;
    // Room for the margin and a quarter of what is asked.
    lowered.rlim_cur = rlim_t(size + zt::memoryMargin() + 256 * MiB);
    QCOMPARE(setrlimit(RLIMIT_AS, &lowered), 0);
    // The answers are stored and checked after the limit is restored: a failing QVERIFY returns at
    // once and would leave the low limit to later tests. With 256 MiB beside the margin, 1 GiB
    // must not fit and 16 MiB must.
    const bool fits = zt::fitsInAvailableMemory(asked);
    const bool smallFits = zt::fitsInAvailableMemory(16 * MiB);
    QCOMPARE(setrlimit(RLIMIT_AS, &before), 0);
    QVERIFY(!fits);
    QVERIFY(smallFits);
}

// Under an address-space limit, threads that allocate share the allocator's
// arenas: sixteen of them take their stacks and a few arenas of the limit, not
// an arena (64 MiB) each. Their stacks are of a set size, whatever the
// default that the stack limit (ulimit -s) gives threads.
void TestAvailableMemory::threadsUnderAnAddressSpaceLimit()
{
    rlimit before {};
    QCOMPARE(getrlimit(RLIMIT_AS, &before), 0);
    const qint64 size = zt::processStatusBytes("VmSize");
    QVERIFY(size > 0);
    rlimit lowered = before;
    lowered.rlim_cur = rlim_t(size + 8 * GiB);
    // A soft limit already below the new value is kept, so the test does not loosen it.
    if (before.rlim_cur != RLIM_INFINITY && before.rlim_cur < lowered.rlim_cur)
        lowered.rlim_cur = before.rlim_cur;
    QCOMPARE(setrlimit(RLIMIT_AS, &lowered), 0);
    // Called while the limit is in force; the threads below start after it is lifted, so the
    // setting has to outlast it.
    const bool shared = zt::shareAllocatorArenasUnderAddressSpaceLimit();
    QCOMPARE(setrlimit(RLIMIT_AS, &before), 0);
    QVERIFY(shared);

    // Sixteen threads, each holding a small allocation until all have one.
    constexpr int threads = 16;
    constexpr qint64 stack = MiB;
    // The mutex guards allocated, done and whileRunning. One condition variable serves both
    // directions, hence notify_all(): a single wake-up could reach a waiting worker instead of the
    // main thread.
    std::mutex mutex;
    std::condition_variable changed;
    int allocated = 0;
    bool done = false;
    qint64 whileRunning = 0;
    std::vector<std::unique_ptr<QThread>> running;
    for (int i = 0; i < threads; ++i) {
        running.emplace_back(QThread::create([&] {
            // Kept in a volatile so that the compiler cannot leave the pair out.
            void *volatile block = std::malloc(256);
            // Locked after malloc(), so that the threads can allocate at the same time and compete
            // for arenas.
            std::unique_lock lock(mutex);
            ++allocated;
            changed.notify_all();
            changed.wait(lock, [&] { return done; });
            lock.unlock();
            std::free(block);
        }));
        // The stack size has to be set before start(); a running thread keeps the one it has.
        running.back()->setStackSize(uint(stack));
        running.back()->start();
    }
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return allocated == threads; });
        // Read while all sixteen threads wait, so that their stacks and blocks are still mapped.
        whileRunning = zt::processStatusBytes("VmSize");
        done = true;
    }
    changed.notify_all();
    // The threads refer to local variables of this function and must not be destroyed while
    // running, so all are joined before the check that may return early.
    for (const std::unique_ptr<QThread> &thread : running)
        thread->wait();
    // A stack each and at most four arenas; with an arena each the growth is
    // 16 x (1 + 64) MiB.
    const qint64 grown = whileRunning - size;
    // The bound is 16 x (1 + 32) = 528 MiB, between the 16 + 4 x 64 = 272 MiB of shared arenas and
    // the 1040 MiB of separate ones.
    QVERIFY2(grown < threads * (stack + 32 * MiB), qPrintable(QStringLiteral("grown by %1 MiB").arg(grown / MiB)));
}

ZT_TEST_MAIN(TestAvailableMemory)
#include "tst_availablememory.moc"
