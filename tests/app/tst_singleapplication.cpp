#include "testmain.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QUuid>

#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// One run of the helper program.
class Instance
{
public:
    explicit Instance(const QString &tag, const QStringList &extra = {}, const QString &program = helperPath())
    {
        m_process.setProgram(program);
        m_process.setArguments(QStringList { tag } + extra);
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
        m_process.waitForFinished(5000);
        return m_process.exitCode();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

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
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), 5000);

    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));
    QCOMPARE(name.size(), 44);
    QSharedMemory memory(name);
    QVERIFY2(memory.attach(QSharedMemory::ReadOnly), qPrintable(memory.errorString()));
    QVERIFY(memory.size() >= 152);
    QVERIFY(memory.lock());
    Block block;
    std::memcpy(&block, memory.constData(), sizeof block);
    const quint16 expected = qChecksum(QByteArrayView(static_cast<const char *>(memory.constData()), 144));
    memory.unlock();

    QVERIFY(block.primaryRunning);
    QCOMPARE(block.secondaryCount, 0u);
    QCOMPARE(block.primaryPid, primary.process().processId());
    QCOMPARE(QString::fromUtf8(block.primaryUser), loginName(::geteuid()));
    QCOMPARE(block.checksum, expected);
}

void TestSingleApplication::secondStartHandsOver()
{
    Instance primary(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), 5000);

    Instance second(m_tag);
    QVERIFY(second.process().waitForFinished(5000));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QVERIFY2(second.lines().isEmpty(), second.lines().join(' ').constData());

    QTRY_COMPARE(primary.count("started"), 1);
    QTest::qWait(100);
    QCOMPARE(primary.count("started"), 1);
    QCOMPARE(primary.process().state(), QProcess::Running);
}

void TestSingleApplication::killedPrimaryIsReplaced()
{
    {
        Instance crashed(m_tag);
        QTRY_VERIFY_WITH_TIMEOUT(crashed.isPrimary(), 5000);
        crashed.process().kill();
        QVERIFY(crashed.process().waitForFinished(5000));
    }
    // The block still claims the dead primary and its socket file remains.
    Instance next(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(next.isPrimary(), 5000);

    Instance third(m_tag);
    QVERIFY(third.process().waitForFinished(5000));
    QCOMPARE(third.process().exitCode(), 0);
    QTRY_COMPARE(next.count("started"), 1);
}

void TestSingleApplication::normalExitLetsNextStartBePrimary()
{
    {
        Instance first(m_tag);
        QTRY_VERIFY_WITH_TIMEOUT(first.isPrimary(), 5000);
        QCOMPARE(first.quit(), 0);
    }
    Instance next(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(next.isPrimary(), 5000);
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
    QTRY_VERIFY_WITH_TIMEOUT(original.isPrimary(), 5000);
    Instance other(m_tag, {}, copy);
    QTRY_VERIFY_WITH_TIMEOUT(other.isPrimary(), 5000);
}

void TestSingleApplication::wireFormat()
{
    Instance primary(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), 5000);

    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));
    QLocalSocket socket;
    socket.connectToServer(name);
    QVERIFY2(socket.waitForConnected(3000), qPrintable(socket.errorString()));

    const QByteArray intro = introduction(name.toLatin1(), 1, 0);
    QCOMPARE(intro.size(), 55);
    QCOMPARE(frameHeader(intro.size()), QByteArray::fromHex("0000000000000037"));
    const auto sendFrame = [&socket](const QByteArray &bytes) {
        socket.write(bytes);
        socket.flush();
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(3000))
            return QByteArray();
        return socket.read(1);
    };
    QCOMPARE(sendFrame(frameHeader(intro.size())), QByteArray("\n"));
    QCOMPARE(sendFrame(intro), QByteArray("\n"));
    QTRY_COMPARE(primary.count("started"), 1);

    for (const QByteArray &message : { QByteArray("hello"), QByteArray(), QByteArray(70000, 'x') }) {
        QCOMPARE(sendFrame(frameHeader(message.size())), QByteArray("\n"));
        if (!message.isEmpty())
            QCOMPARE(sendFrame(message), QByteArray("\n"));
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
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), 5000);
    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));

    QLocalSocket socket;
    socket.connectToServer(name);
    QVERIFY2(socket.waitForConnected(3000), qPrintable(socket.errorString()));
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
    QVERIFY(second.process().waitForFinished(5000));
    QCOMPARE(second.process().exitCode(), 0);
    QTRY_COMPARE(primary.count("started"), started + 1);
}

void TestSingleApplication::serverIsForItsUserOnly()
{
    Instance primary(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), 5000);
    const QString name = blockName(helperPath(), m_tag, loginName(::geteuid()));

    // The socket file lets no other user in.
    const QByteArray path = QFile::encodeName(QDir::temp().filePath(name));
    struct stat info
    {
    };
    QCOMPARE(::stat(path.constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    QCOMPARE(info.st_mode & 077, mode_t(0));

    // The superuser passes file permissions; the primary of another user must
    // still turn it away.
    const QString runAs = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const passwd *nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || runAs.isEmpty() || !nobody)
        QSKIP("Connecting across users needs the superuser, setpriv and a user 'nobody'");
    QTemporaryDir home;
    QVERIFY(::chown(QFile::encodeName(home.path()).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("USER"), QStringLiteral("nobody"));
    other.setProcessEnvironment(environment);
    other.start(runAs,
        { QStringLiteral("--reuid=%1").arg(nobody->pw_uid), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
            QStringLiteral("--clear-groups"), helperPath(), m_tag });
    const auto cleanup = qScopeGuard([&other] {
        other.write("quit\n");
        if (!other.waitForFinished(3000))
            other.kill();
        other.waitForFinished(3000);
    });
    QByteArray otherOutput;
    QTRY_VERIFY2_WITH_TIMEOUT((otherOutput += other.readAllStandardOutput()).startsWith("primary"),
        other.readAllStandardError().constData(), 5000);

    QLocalSocket socket;
    const QString otherName = blockName(helperPath(), m_tag, QString::fromLocal8Bit(nobody->pw_name));
    socket.connectToServer(otherName);
    QVERIFY2(socket.waitForConnected(3000), qPrintable(socket.errorString()));
    socket.write(frameHeader(55) + introduction(otherName.toLatin1(), 1, 0));
    socket.flush();
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(socket.readAll(), QByteArray());
    QTest::qWait(100);
    otherOutput += other.readAllStandardOutput();
    QVERIFY2(!otherOutput.contains("started"), otherOutput.constData());
}

void TestSingleApplication::secondaryInstanceMessages()
{
    Instance primary(m_tag, { QStringLiteral("--notify") });
    QTRY_VERIFY_WITH_TIMEOUT(primary.isPrimary(), 5000);

    for (const int number : { 1, 2 }) {
        Instance secondary(m_tag,
            { QStringLiteral("--secondary"), QStringLiteral("--notify"), QStringLiteral("--send"),
                QStringLiteral("hi %1").arg(number) });
        QVERIFY(secondary.process().waitForFinished(5000));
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
    QSharedMemory memory(name);
    QVERIFY2(memory.create(152), qPrintable(memory.errorString()));
    QVERIFY(memory.lock());
    auto *block = static_cast<Block *>(memory.data());
    block->primaryRunning = true;
    block->primaryPid = QCoreApplication::applicationPid();
    block->checksum = qChecksum(QByteArrayView(static_cast<const char *>(memory.constData()), 144)) ^ 0x5a5a;
    memory.unlock();

    QElapsedTimer timer;
    timer.start();
    Instance instance(m_tag);
    QTRY_VERIFY_WITH_TIMEOUT(instance.isPrimary(), 15000);
    QVERIFY2(timer.elapsed() >= 5000, "a damaged block is trusted only after it has stayed damaged for 5 s");
}

ZT_TEST_MAIN(TestSingleApplication)
#include "tst_singleapplication.moc"
