#include "testmain.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <cerrno>
#include <functional>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a wait for a helper process may last before the test gives up: a
// guard against a hang, far beyond the fraction of a second these take on a
// quiet machine, since a loaded one starts processes many times slower.
constexpr int patienceMs = 60000;

QString helperPath()
{
    return QFileInfo(QStringLiteral(SINGLEAPP_HELPER)).canonicalFilePath();
}

QString loginName(uid_t uid)
{
    const passwd *entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// The identity digest, worked out from what it is made of: the fixed prefix,
// the application name (the program file's base name), no organisation name or
// domain, the user data, no version, the lower-cased program path, the user.
QString blockName(const QString &program, const QString &tag, const QString &user)
{
    QByteArray input = "SingleApplication";
    input += QFileInfo(program).fileName().toUtf8();
    input += tag.toUtf8();
    input += program.toLower().toUtf8();
    input += user.toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(input, QCryptographicHash::Sha256).toBase64().replace('/', '_'));
}

// The block as it lies in memory.
struct Block
{
    bool primaryRunning;
    quint32 secondaryCount;
    qint64 primaryPid;
    char primaryUser[128];
    quint16 checksum;
};

// The block's bytes with a valid checksum, or a damaged one.
QByteArray blockBytes(bool primaryRunning, qint64 pid, const QByteArray &user, bool damaged = false)
{
    QByteArray bytes(152, '\0');
    auto *block = reinterpret_cast<Block *>(bytes.data());
    block->primaryRunning = primaryRunning;
    block->primaryPid = pid;
    qstrncpy(block->primaryUser, user.constData(), sizeof block->primaryUser);
    block->checksum = qChecksum(QByteArrayView(bytes).first(144)) ^ (damaged ? 0x5a5a : 0);
    return bytes;
}

// Where the helpers keep the block and the socket: the runtime folder they
// inherit from this process.
QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString blockFile(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name + QLatin1String(".block");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A local account made for one test and removed again with everything it left,
// also when the test fails: its System V objects, its files in /tmp (its home
// folder among them), the account and its group. Processes started as it must
// have ended before (declare their Instances after the account). Accounts of
// earlier runs whose test process died are removed first.
class ThrowawayAccount
{
public:
    ThrowawayAccount()
    {
        if (::geteuid() != 0) {
            m_unavailable = QStringLiteral("making an account needs the superuser");
            return;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("useradd")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("userdel")).isEmpty()) {
            m_unavailable = QStringLiteral("making an account needs useradd and userdel");
            return;
        }
        removeStaleAccounts();
        m_name = QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(QCoreApplication::applicationPid());
        m_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1String("/zt-account-XXXXXX"));
        QString error;
        if (!m_home->isValid()
            || !run(QStringLiteral("useradd"),
                { QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"), m_home->path(),
                    QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), m_name },
                &error)) {
            m_unavailable = QStringLiteral("useradd failed: ") + error;
            return;
        }
        m_created = true;
        const passwd *entry = ::getpwnam(m_name.toLocal8Bit().constData());
        if (!entry) {
            m_unavailable = QStringLiteral("the new account cannot be found");
            return;
        }
        m_uid = entry->pw_uid;
        m_gid = entry->pw_gid;
        const QString runtime = m_home->filePath(QStringLiteral("runtime"));
        const QString program = m_home->filePath(QStringLiteral("singleapphelper"));
        if (!QDir().mkpath(runtime) || !QFile::copy(helperPath(), program) || !own(m_home->path(), 0700)
            || !own(runtime, 0700) || !own(program, 0755))
            m_unavailable = QStringLiteral("the account's home cannot be prepared");
    }

    ~ThrowawayAccount()
    {
        if (!m_created)
            return;
        removeLeftovers(m_uid, m_name);
        QString error;
        if (!run(QStringLiteral("userdel"), { m_name }, &error))
            qWarning("userdel %s failed: %s", qPrintable(m_name), qPrintable(error));
    }

    ThrowawayAccount(const ThrowawayAccount &) = delete;
    ThrowawayAccount &operator=(const ThrowawayAccount &) = delete;

    // Empty when the account is ready, else why a test cannot have one.
    QString unavailable() const { return m_unavailable; }
    QString name() const { return m_name; }
    uid_t uid() const { return m_uid; }
    QString home() const { return m_home->path(); }
    // The account's own copy of the helper program.
    QString helper() const { return m_home->filePath(QStringLiteral("singleapphelper")); }

    // Makes a process run as the account with a plain environment of its own:
    // its home and, unless withRuntimeFolder is false, its runtime folder.
    std::function<void(QProcess &)> runAs(bool withRuntimeFolder = true) const
    {
        return [this, withRuntimeFolder](QProcess &process) {
            QProcessEnvironment environment;
            environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
            environment.insert(QStringLiteral("HOME"), home());
            environment.insert(QStringLiteral("USER"), m_name);
            environment.insert(QStringLiteral("LOGNAME"), m_name);
            environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            if (withRuntimeFolder)
                environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->filePath(QStringLiteral("runtime")));
            process.setProcessEnvironment(environment);
            process.setWorkingDirectory(home());
            const uid_t uid = m_uid;
            const gid_t gid = m_gid;
            process.setChildProcessModifier([uid, gid] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                    ::_exit(127);
            });
        };
    }

private:
    static constexpr const char *prefix = "ztsi";

    static bool run(const QString &program, const QStringList &arguments, QString *error)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            *error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
            return false;
        }
        return true;
    }

    bool own(const QString &path, mode_t mode) const
    {
        const QByteArray encoded = QFile::encodeName(path);
        return ::chown(encoded.constData(), m_uid, m_gid) == 0 && ::chmod(encoded.constData(), mode) == 0;
    }

    // The System V objects and the files in /tmp an account has made, and
    // the runtime folder a test made in its name there.
    static void removeLeftovers(uid_t uid, const QString &name)
    {
        const auto removeIpc = [uid](const char *table, const std::function<void(int)> &remove) {
            QFile file(QString::fromLatin1(table));
            if (!file.open(QIODevice::ReadOnly))
                return;
            const QList<QByteArray> rows = file.readAll().split('\n');
            const QList<QByteArray> header = rows.value(0).simplified().split(' ');
            const qsizetype uidColumn = header.indexOf("uid");
            const qsizetype cuidColumn = header.indexOf("cuid");
            for (const QByteArray &row : rows.mid(1)) {
                const QList<QByteArray> fields = row.simplified().split(' ');
                if (fields.size() <= std::max(uidColumn, cuidColumn))
                    continue;
                if (fields.at(uidColumn).toUInt() == uid || fields.at(cuidColumn).toUInt() == uid)
                    remove(fields.at(1).toInt());
            }
        };
        removeIpc("/proc/sysvipc/shm", [](int id) { ::shmctl(id, IPC_RMID, nullptr); });
        removeIpc("/proc/sysvipc/sem", [](int id) { ::semctl(id, 0, IPC_RMID); });
        removeIpc("/proc/sysvipc/msg", [](int id) { ::msgctl(id, IPC_RMID, nullptr); });

        const QDir temporary(QStringLiteral("/tmp"));
        const QStringList entries
            = temporary.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            const QString path = temporary.filePath(entry);
            struct stat info
            {
            };
            if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
                continue;
            if (info.st_uid != uid && entry != QLatin1String("runtime-") + name)
                continue;
            if (S_ISDIR(info.st_mode))
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    }

    // Accounts left by a run that was killed before it could remove them.
    static void removeStaleAccounts()
    {
        QList<QPair<QString, uid_t>> stale;
        ::setpwent();
        while (const passwd *entry = ::getpwent()) {
            const QString name = QString::fromLocal8Bit(entry->pw_name);
            bool isNumber = false;
            const qint64 pid = name.mid(int(qstrlen(prefix))).toLongLong(&isNumber);
            if (name.startsWith(QLatin1String(prefix)) && isNumber && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
                stale.append({ name, entry->pw_uid });
        }
        ::endpwent();
        for (const auto &[name, uid] : stale) {
            removeLeftovers(uid, name);
            QString error;
            run(QStringLiteral("userdel"), { name }, &error);
        }
    }

    QString m_unavailable;
    QString m_name;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    std::unique_ptr<QTemporaryDir> m_home;
    bool m_created = false;
};

QByteArray frameHeader(qint64 length)
{
    QByteArray header;
    QDataStream(&header, QIODevice::WriteOnly) << length;
    return header;
}

// An introduction written field by field: length-prefixed name, kind,
// instance number, then the checksum of all bytes before it.
QByteArray introduction(const QByteArray &name, qint8 kind, qint32 instance, int checksumOffset = 0)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << quint32(name.size());
    out.writeRawData(name.constData(), int(name.size()));
    out << kind << instance;
    out << quint16(qChecksum(QByteArrayView(bytes)) + checksumOffset);
    return bytes;
}

// Writes one frame as a well-behaved sender does and returns the primary's
// acknowledgement (empty when none came).
QByteArray sendFrame(QLocalSocket &socket, const QByteArray &bytes)
{
    socket.write(bytes);
    socket.flush();
    if (!socket.bytesAvailable() && !socket.waitForReadyRead(patienceMs))
        return QByteArray();
    return socket.read(1);
}

// One run of the helper program.
class Instance
{
public:
    explicit Instance(const QString &tag, const QStringList &extra = {}, const QString &program = helperPath(),
        const std::function<void(QProcess &)> &setup = {})
    {
        m_process.setProgram(program);
        m_process.setArguments(QStringList { tag } + extra);
        if (setup)
            setup(m_process);
        m_process.start();
    }

    ~Instance()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(3000)) {
                m_process.kill();
                m_process.waitForFinished(3000);
            }
        }
    }

    QProcess &process() { return m_process; }

    QByteArrayList lines()
    {
        m_output += m_process.readAllStandardOutput();
        QByteArrayList result = m_output.split('\n');
        result.removeAll(QByteArray());
        return result;
    }

    int count(const QByteArray &line) { return int(lines().count(line)); }

    bool isPrimary()
    {
        const QByteArrayList all = lines();
        return !all.isEmpty() && all.first() == "primary " + QByteArray::number(m_process.processId());
    }

    // Quits a primary the ordinary way and returns its exit code.
    int quit()
    {
        m_process.write("quit\n");
        m_process.waitForFinished(patienceMs);
        return m_process.exitCode();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Starts the program once more with the same identity: it must hand over to
// primary, which hears of it, and leave with code 0.
bool startHandsOver(Instance &primary, const QString &tag, const QString &program = helperPath(),
    const std::function<void(QProcess &)> &setup = {})
{
    const int before = primary.count("started");
    Instance second(tag, {}, program, setup);
    return second.process().waitForFinished(patienceMs) && second.process().exitStatus() == QProcess::NormalExit
        && second.process().exitCode() == 0
        && QTest::qWaitFor([&] { return primary.count("started") == before + 1; }, patienceMs);
}

} // namespace

class TestSingleApplication : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sharedBlockRecordsPrimary();
    void secondStartHandsOver();
    void killedPrimaryIsReplaced();
    void normalExitLetsNextStartBePrimary();
    void simultaneousStartsGiveOnePrimary();
    void copyInAnotherFolderIsSeparate();
    void wireFormat();
    void malformedClientsAreDropped_data();
    void malformedClientsAreDropped();
    void serverIsForItsUserOnly();
    void serverOfAnotherAccountIsNoPrimary();
    void anotherAccountCannotHoldTheNames();
    void runtimeFolderTakenByAnotherAccount();
    void blockPathTaken_data();
    void blockPathTaken();
    void secondaryInstanceMessages();
    void damagedBlockIsResetAfterFiveSeconds();

private:
    // A fresh identity for every test, so tests never meet each other's primaries.
    QString m_tag;
};

void TestSingleApplication::init()
{
    m_tag = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void TestSingleApplication::sharedBlockRecordsPrimary()
{
    Instance primary(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), patienceMs);

    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));
    QCOMPARE(name.size(), 44);
    QFile file(blockFile(runtimeFolder(), name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 152);
    Block block;
    std::memcpy(&block, bytes.constData(), sizeof block);

    QVERIFY(block.primaryRunning);
    QCOMPARE(block.secondaryCount, 0u);
    QCOMPARE(block.primaryPid, primary.process().processId());
    QCOMPARE(QString::fromUtf8(block.primaryUser), loginName(::geteuid()));
    QCOMPARE(block.checksum, qChecksum(QByteArrayView(bytes).first(144)));
}

void TestSingleApplication::secondStartHandsOver()
{
    Instance primary(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), patienceMs);

    Instance second(m_tag);
    QVERIFY(second.process().waitForFinished(patienceMs));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QVERIFY2(second.lines().isEmpty(), second.lines().join(' ').constData());

    QTRY_COMPARE(primary.count("started"), 1);
    // A message sent after the newcomer has gone reaches the primary only
    // after it has read the newcomer's connection to its end (the message
    // takes several exchanges, each after that end was there to read): any
    // further "started" for the newcomer would be printed before it.
    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));
    QLocalSocket messenger;
    messenger.connectToServer(runtimeFolder() + QLatin1Char('/') + name);
    QVERIFY2(messenger.waitForConnected(patienceMs), qPrintable(messenger.errorString()));
    const QByteArray intro = introduction(name.toLatin1(), 2, 7); // a secondary: no "started" without --notify
    const QByteArray message("after");
    for (const QByteArray &frame : { frameHeader(intro.size()), intro, frameHeader(message.size()), message })
        QCOMPARE(sendFrame(messenger, frame), QByteArray("\n"));
    QTRY_COMPARE(primary.count("message 7 " + message.toHex()), 1);
    QCOMPARE(primary.count("started"), 1);
    QCOMPARE(primary.process().state(), QProcess::Running);
}

void TestSingleApplication::killedPrimaryIsReplaced()
{
    {
        Instance crashed(m_tag);
        QTRY_VERIFY_WITH_TIMEOUT(crashed.isPrimary(), patienceMs);
        crashed.process().kill();
        QVERIFY(crashed.process().waitForFinished(patienceMs));
    }
    // The block still claims the dead primary and its socket file remains.
    Instance next(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(next.isPrimary(), patienceMs);
    QVERIFY(startHandsOver(next, m_tag));
}

void TestSingleApplication::normalExitLetsNextStartBePrimary()
{
    {
        Instance first(m_tag);
        QTRY_VERIFY_WITH_TIMEOUT(first.isPrimary(), patienceMs);
        QCOMPARE(first.quit(), 0);
    }
    Instance next(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(next.isPrimary(), patienceMs);
}

void TestSingleApplication::simultaneousStartsGiveOnePrimary()
{
    constexpr int starts = 6;
    std::vector<std::unique_ptr<Instance>> instances;
    for (int i = 0; i < starts; ++i)
        instances.push_back(std::make_unique<Instance>(m_tag));

    // Everyone but the primary leaves with code 0.
    QTRY_VERIFY_WITH_TIMEOUT(std::count_if(instances.begin(), instances.end(),
                                 [](const auto &i) { return i->process().state() == QProcess::NotRunning; })
            == starts - 1,
        10000);
    Instance *primary = nullptr;
    for (const auto &instance : instances) {
        if (instance->process().state() == QProcess::NotRunning) {
            QCOMPARE(instance->process().exitCode(), 0);
            QVERIFY(instance->lines().isEmpty());
        } else {
            primary = instance.get();
        }
    }
    QVERIFY(primary);
    QTRY_VERIFY(primary->isPrimary());
    QTRY_COMPARE(primary->count("started"), starts - 1);
}

void TestSingleApplication::copyInAnotherFolderIsSeparate()
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("singleapphelper"));
    QVERIFY(QFile::copy(helperPath(), copy));

    Instance original(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(original.isPrimary(), patienceMs);
    Instance other(m_tag, {}, copy);
    QTRY_VERIFY_WITH_TIMEOUT(other.isPrimary(), patienceMs);
}

void TestSingleApplication::wireFormat()
{
    Instance primary(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), patienceMs);

    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));
    QLocalSocket socket;
    socket.connectToServer(runtimeFolder() + QLatin1Char('/') + name);
    QVERIFY2(socket.waitForConnected(patienceMs), qPrintable(socket.errorString()));

    const QByteArray intro = introduction(name.toLatin1(), 1, 0);
    QCOMPARE(intro.size(), 55);
    QCOMPARE(frameHeader(intro.size()), QByteArray::fromHex("0000000000000037"));
    QCOMPARE(sendFrame(socket, frameHeader(intro.size())), QByteArray("\n"));
    QCOMPARE(sendFrame(socket, intro), QByteArray("\n"));
    QTRY_COMPARE(primary.count("started"), 1);

    for (const QByteArray &message : { QByteArray("hello"), QByteArray(), QByteArray(70000, 'x') }) {
        QCOMPARE(sendFrame(socket, frameHeader(message.size())), QByteArray("\n"));
        if (!message.isEmpty())
            QCOMPARE(sendFrame(socket, message), QByteArray("\n"));
        QTRY_COMPARE(primary.count("message 0 " + message.toHex()), 1);
        if (message.isEmpty())
            break;
    }
}

void TestSingleApplication::malformedClientsAreDropped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("started");

    QTest::newRow("wrong name") << 0 << 0;
    QTest::newRow("wrong checksum") << 1 << 0;
    QTest::newRow("negative length") << 2 << 0;
    QTest::newRow("introduction longer than any") << 3 << 0;
    QTest::newRow("name longer than the frame") << 4 << 0;
    QTest::newRow("message longer than allowed") << 5 << 1;
}

void TestSingleApplication::malformedClientsAreDropped()
{
    QFETCH(int, kind);
    QFETCH(int, started);

    Instance primary(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), patienceMs);
    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));

    QLocalSocket socket;
    socket.connectToServer(runtimeFolder() + QLatin1Char('/') + name);
    QVERIFY2(socket.waitForConnected(patienceMs), qPrintable(socket.errorString()));
    const auto sendFrame = [&socket](const QByteArray &bytes) {
        socket.write(bytes);
        socket.flush();
        socket.waitForReadyRead(1000);
        return socket.read(1);
    };

    QByteArray intro;
    switch (kind) {
    case 0:
        intro = introduction(QByteArray(name.toLatin1()).replace(0, 1, "#"), 1, 0);
        break;
    case 1:
        intro = introduction(name.toLatin1(), 1, 0, 1);
        break;
    case 4:
        // The name claims 200 bytes; the frame ends long before.
        intro = introduction(name.toLatin1(), 1, 0);
        intro.replace(0, 4, QByteArray::fromHex("000000c8"));
        break;
    default:
        intro = introduction(name.toLatin1(), 1, 0);
        break;
    }
    const qint64 announced = kind == 2 ? -1 : kind == 3 ? (qint64(1) << 40) : intro.size();
    if (sendFrame(frameHeader(announced)) == "\n") {
        sendFrame(intro);
        if (kind == 5)
            sendFrame(frameHeader(qint64(1) << 32));
    }
    // The primary hangs up on the bad frame and carries on.
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QTRY_COMPARE(primary.count("started"), started);
    const QByteArrayList lines = primary.lines();
    QVERIFY(std::none_of(lines.begin(), lines.end(), [](const QByteArray &l) { return l.startsWith("message"); }));

    Instance second(m_tag);
    QVERIFY(second.process().waitForFinished(patienceMs));
    QCOMPARE(second.process().exitCode(), 0);
    QTRY_COMPARE(primary.count("started"), started + 1);
}

void TestSingleApplication::serverIsForItsUserOnly()
{
    Instance primary(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), patienceMs);
    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));

    // The socket lies in the user's own runtime folder and lets no one else in.
    const QByteArray path = QFile::encodeName(runtimeFolder() + QLatin1Char('/') + name);
    struct stat info
    {
    };
    QCOMPARE(::stat(path.constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    QCOMPARE(info.st_mode & 077, mode_t(0));

    // The superuser passes file permissions; the primary of another account
    // must still turn it away.
    ThrowawayAccount other;
    if (!other.unavailable().isEmpty())
        QSKIP(qPrintable(QStringLiteral("Connecting across accounts: ") + other.unavailable()));
    Instance otherPrimary(m_tag, {}, other.helper(), other.runAs());
    QTRY_VERIFY2_WITH_TIMEOUT(
        otherPrimary.isPrimary(), otherPrimary.process().readAllStandardError().constData(), patienceMs);

    QLocalSocket socket;
    const QString otherName = blockName(other.helper(), m_tag, other.name());
    socket.connectToServer(other.home() + QLatin1String("/runtime/") + otherName);
    QVERIFY2(socket.waitForConnected(patienceMs), qPrintable(socket.errorString()));
    socket.write(frameHeader(55) + introduction(otherName.toLatin1(), 1, 0));
    socket.flush();
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(socket.readAll(), QByteArray());
    // It hung up before this side saw the end; once it has quit, all it ever
    // printed has been read, and it never heard of a newcomer.
    QCOMPARE(otherPrimary.quit(), 0);
    QCOMPARE(otherPrimary.count("started"), 0);
}

void TestSingleApplication::serverOfAnotherAccountIsNoPrimary()
{
    ThrowawayAccount other;
    if (!other.unavailable().isEmpty())
        QSKIP(qPrintable(other.unavailable()));
    Instance server(QStringLiteral("--hold"), { m_tag }, other.helper(), other.runAs());
    QTRY_VERIFY_WITH_TIMEOUT(server.lines().value(0).startsWith("holding "), patienceMs);
    const QString serverSocket = QString::fromUtf8(server.lines().value(0).mid(8));

    // The block names a running primary, and a link in place of its socket
    // leads to the other account's server.
    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));
    QVERIFY(writeFile(blockFile(runtimeFolder(), name), blockBytes(true, server.process().processId(), "root")));
    const QString socketPath = runtimeFolder() + QLatin1Char('/') + name;
    QVERIFY(QFile::link(serverSocket, socketPath));
    const auto removeLink = qScopeGuard([&socketPath] { QFile::remove(socketPath); });

    // Reaching it is as good as reaching nothing: the start waits for its
    // time-out and leaves, and tells that server nothing.
    Instance newcomer(m_tag);
    QVERIFY(newcomer.process().waitForFinished(patienceMs));
    QCOMPARE(newcomer.process().exitCode(), 0);
    QTRY_VERIFY(server.count("connection") > 0);
    QCOMPARE(server.count("received"), 0);
}

void TestSingleApplication::anotherAccountCannotHoldTheNames()
{
    ThrowawayAccount other;
    if (!other.unavailable().isEmpty())
        QSKIP(qPrintable(other.unavailable()));
    // The other account takes the block's and the socket's names wherever
    // every account may create them, marked as a running primary.
    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));
    Instance holder(QStringLiteral("--hold"), { name }, other.helper(), other.runAs());
    QTRY_VERIFY2_WITH_TIMEOUT(holder.lines().value(0).startsWith("holding "),
        holder.process().readAllStandardError().constData(), patienceMs);

    Instance primary(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), patienceMs);
    QVERIFY(startHandsOver(primary, m_tag));
    QCOMPARE(holder.count("connection"), 0);
}

void TestSingleApplication::runtimeFolderTakenByAnotherAccount()
{
    ThrowawayAccount user;
    if (!user.unavailable().isEmpty())
        QSKIP(qPrintable(user.unavailable()));
    // Without a runtime folder of its own the account's stand-in in /tmp is
    // used, and another account (here the superuser) has made it first.
    const QString taken = QStringLiteral("/tmp/runtime-") + user.name();
    QVERIFY(QDir().mkpath(taken));

    Instance primary(m_tag, {}, user.helper(), user.runAs(false));
    QTRY_VERIFY2_WITH_TIMEOUT(primary.isPrimary(), primary.process().readAllStandardError().constData(), patienceMs);
    QVERIFY(startHandsOver(primary, m_tag, user.helper(), user.runAs(false)));

    // The guard moved to a private folder in the account's cache.
    const QString folder = user.home() + QLatin1String("/.cache/SingleApplication-") + QSysInfo::machineHostName();
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
    QCOMPARE(info.st_uid, user.uid());
    QCOMPARE(info.st_mode & 077, mode_t(0));
    QVERIFY(QFile::exists(blockFile(folder, blockName(user.helper(), m_tag, user.name()))));
    QVERIFY(QDir(taken).isEmpty());
}

void TestSingleApplication::blockPathTaken_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("link to a file of the user") << true;
    QTest::newRow("file of another account") << false;
}

void TestSingleApplication::blockPathTaken()
{
    QFETCH(bool, link);
    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));
    const QString path = blockFile(runtimeFolder(), name);
    // What lies there claims a running primary: this very process.
    const QByteArray claim = blockBytes(true, QCoreApplication::applicationPid(), "root");
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("notes.txt"));
    if (link) {
        QVERIFY(writeFile(target, claim));
        QVERIFY(QFile::link(target, path));
    } else {
        if (::geteuid() != 0)
            QSKIP("Giving a file to another account needs the superuser");
        QVERIFY(writeFile(path, claim));
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }

    // Not the user's block, so as good as none: the start becomes primary in
    // a block of its own and leaves the file it found alone.
    Instance primary(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), patienceMs);
    struct stat info
    {
    };
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    if (link) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), claim);
    }
}

void TestSingleApplication::secondaryInstanceMessages()
{
    Instance primary(m_tag, { QStringLiteral("--notify") });
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), patienceMs);

    for (const int number : { 1, 2 }) {
        Instance secondary(m_tag,
            { QStringLiteral("--secondary"), QStringLiteral("--notify"), QStringLiteral("--send"),
                QStringLiteral("hi %1").arg(number) });
        QVERIFY(secondary.process().waitForFinished(patienceMs));
        QCOMPARE(secondary.process().exitCode(), 0);
        QCOMPARE(secondary.lines(), QByteArrayList({ "secondary " + QByteArray::number(number), "sent" }));
        QTRY_COMPARE(primary.count("message " + QByteArray::number(number) + ' '
                         + QByteArray("hi " + QByteArray::number(number)).toHex()),
            1);
    }
    QCOMPARE(primary.count("started"), 2);
}

void TestSingleApplication::damagedBlockIsResetAfterFiveSeconds()
{
    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));
    QVERIFY(writeFile(
        blockFile(runtimeFolder(), name), blockBytes(true, QCoreApplication::applicationPid(), "root", true)));

    QElapsedTimer timer;
    timer.start();
    Instance instance(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(instance.isPrimary(), patienceMs);
    QVERIFY2(timer.elapsed() >= 5000, "a damaged block is trusted only after it has stayed damaged for 5 s");
}

ZT_TEST_MAIN(TestSingleApplication)
#include "tst_singleapplication.moc"
