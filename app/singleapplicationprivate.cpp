/*
 * Keeps the shared record of who is primary and speaks the local-socket protocol between
 * instances. Record and socket sit in one private folder under a name hashed from the program's
 * identity, so only instances that compute the same name meet. A client sends an introduction and
 * then messages, each as a length followed by the bytes, and waits for an acknowledgement after
 * either part. The server keeps a stage per socket, which processFrames() moves from the
 * introduction on to message length and message in turn. Methods that change the block expect its
 * lock to be held and renew the checksum.
 */
#include "singleapplicationprivate.h"

#include "privatesharedmemory.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

// Both ends must encode alike, so the format is pinned and does not follow the Qt version an
// instance runs with.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_5_6;

// With a timeout of 1000, 300 ms gone leaves 700 and 1200 ms gone leaves 0. The result must not go
// negative, because the socket's wait calls take -1 as no limit at all.
int timeLeft(int timeout, const QElapsedTimer &timer)
{
    return int(std::max<qint64>(0, timeout - timer.elapsed()));
}

} // namespace

SingleApplicationPrivate::SingleApplicationPrivate(SingleApplication *owner)
    : m_owner(owner)
{
}

SingleApplicationPrivate::~SingleApplicationPrivate()
{
    if (m_socket) {
        m_socket->close();
        delete m_socket;
        m_socket = nullptr;
    }
    if (m_memory) {
        m_memory->lock();
        // The server goes while the lock is held, so no starting instance can open its own under
        // the same name in between.
        if (m_server) {
            m_server->close();
            delete m_server;
            m_server = nullptr;
            // Only the primary the block names clears it; an instance that
            // was taken over from must not unmark its successor.
            InstanceBlock *b = block();
            if (b && b->primaryPid == QCoreApplication::applicationPid()) {
                b->primaryRunning = false;
                b->primaryPid = -1;
                b->primaryUser[0] = '\0';
                b->checksum = blockChecksum();
            }
        }
        m_memory->unlock();
        delete m_memory;
        m_memory = nullptr;
    }
}

QString SingleApplicationPrivate::userName()
{
    // The login name from the user database, else from the environment.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry {};
    passwd *found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name
        && *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}

void SingleApplicationPrivate::sleepRandomly()
{
    // bounded(10) gives 0 to 9, so the pause lasts 8 to 17 ms.
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
}

QString SingleApplicationPrivate::privateFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (isPrivateFolder(runtime))
        return runtime;

    // Without a runtime folder of its own (the shared temporary folder's
    // stand-in may have been taken by another account), a folder in the
    // user's cache, one per machine in case the home folder is shared.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString folder = cache + QLatin1String("/SingleApplication-") + QSysInfo::machineHostName();
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat info
    {
    };
    // Wider permissions are narrowed, but only on a real folder of this user's, as chmod() would
    // follow a link.
    if (::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid())
        ::chmod(path.constData(), 0700);
    return isPrivateFolder(folder) ? folder : QString();
}

bool SingleApplicationPrivate::isPrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat info
    {
    };
    // Mode 0700 passes, since 0700 & 077 is 0; 0755 leaves 055 and fails. lstat() makes a link
    // fail S_ISDIR.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

void SingleApplicationPrivate::addUserData(const QString &data)
{
    m_userData.append(data);
}

// Instances must feed the same pieces in the same order to arrive at the same name, so a start
// with other options or user data may form a group of its own.
void SingleApplicationPrivate::computeBlockName()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("SingleApplication", 17));
    hash.addData(QCoreApplication::applicationName().toUtf8());
    hash.addData(QCoreApplication::organizationName().toUtf8());
    hash.addData(QCoreApplication::organizationDomain().toUtf8());
    if (!m_userData.isEmpty())
        hash.addData(m_userData.join(QString()).toUtf8());
    if (!(m_options & SingleApplication::IgnoreVersion))
        hash.addData(QCoreApplication::applicationVersion().toUtf8());
    if (!(m_options & SingleApplication::IgnoreFilePath))
        hash.addData(QCoreApplication::applicationFilePath().toLower().toUtf8());
    if (m_options & SingleApplication::PerUser)
        hash.addData(userName().toUtf8());
    // The Base64 alphabet contains '/', which would split the file name. The 32 hash bytes become
    // 44 characters.
    m_blockName = QString::fromLatin1(hash.result().toBase64().replace('/', '_'));
}

QString SingleApplicationPrivate::blockPath() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/') + m_blockName + QLatin1String(".block");
}

QString SingleApplicationPrivate::socketPath() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/') + m_blockName;
}

InstanceBlock *SingleApplicationPrivate::block() const
{
    return m_memory ? static_cast<InstanceBlock *>(m_memory->data()) : nullptr;
}

quint16 SingleApplicationPrivate::blockChecksum() const
{
    // Covers just the bytes in front of the checksum field, so a field declared after it in
    // InstanceBlock would not be included.
    return qChecksum(
        QByteArrayView(static_cast<const char *>(m_memory->constData()), offsetof(InstanceBlock, checksum)));
}

void SingleApplicationPrivate::resetBlock()
{
    InstanceBlock *b = block();
    b->primaryRunning = false;
    b->secondaryCount = 0;
    b->primaryPid = -1;
    b->primaryUser[0] = '\0';
    b->checksum = blockChecksum();
}

void SingleApplicationPrivate::startAsPrimary()
{
    InstanceBlock *b = block();
    b->primaryRunning = true;
    b->primaryPid = QCoreApplication::applicationPid();
    qstrncpy(b->primaryUser, userName().toUtf8().constData(), sizeof b->primaryUser);
    b->checksum = blockChecksum();
    m_instanceNumber = 0;

    // A server left behind by an instance that crashed is removed first, as is
    // anything else that took the socket's name.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer();
    // Set before listen(), which applies the access rights when it creates the socket.
    m_server->setSocketOptions(
        (m_options & SingleApplication::PerUser) ? QLocalServer::UserAccessOption : QLocalServer::WorldAccessOption);
    m_server->listen(socketPath());
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplicationPrivate::slotConnectionEstablished);
}

void SingleApplicationPrivate::startAsSecondary()
{
    InstanceBlock *b = block();
    // The count is not lowered when a secondary ends: after numbers 1 and 2 the next is 3, even if
    // both have gone.
    b->secondaryCount += 1;
    b->checksum = blockChecksum();
    m_instanceNumber = b->secondaryCount;
}

bool SingleApplicationPrivate::primaryProcessGone() const
{
    // After a crash the block still names the primary; its process is gone
    // (or a zombie that nobody has reaped yet) and will never answer.
    const qint64 pid = block()->primaryPid;
    // kill() reads zero and negative ids as process groups, and a larger value would change in the
    // cast, so such ids must not reach it.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return true;
    // Signal 0 only asks whether the process exists; EPERM would mean that it does.
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // "pid (command) state ...": the command may hold spaces and brackets.
        const qsizetype close = line.lastIndexOf(')');
        // In "1234 (my (app)) Z 1" the last bracket is at index 14 and the state at 16, past one
        // space.
        if (close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z')
            return true;
    }
    return false;
}

bool SingleApplicationPrivate::connectToPrimaryInstance(int timeout, ConnectionKind kind)
{
    QElapsedTimer timer;
    timer.start();
    if (!m_socket)
        m_socket = new QLocalSocket();
    if (m_socket->state() == QLocalSocket::ConnectedState)
        return true;

    for (;;) {
        sleepRandomly();
        // A refused attempt leaves the socket unconnected, and the next round connects again until
        // the time is up. One attempt is made even with a timeout of 0.
        if (m_socket->state() != QLocalSocket::ConnectingState)
            m_socket->connectToServer(socketPath(), QIODevice::ReadWrite);
        if (m_socket->state() == QLocalSocket::ConnectingState)
            m_socket->waitForConnected(timeLeft(timeout, timer));
        if (m_socket->state() == QLocalSocket::ConnectedState) {
            // A server of another account is no primary of this user's: as
            // good as none.
            if (peerIsCurrentUser(m_socket))
                break;
            m_socket->abort();
        }
        if (timer.elapsed() >= timeout)
            return false;
    }

    // The name takes 4 length bytes and 44 characters, the kind 1 byte and the number 4; the
    // checksum covers these 53 bytes and makes the frame 55.
    QByteArray introduction;
    QDataStream out(&introduction, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << m_blockName.toLatin1();
    out << qint8(kind);
    out << qint32(m_instanceNumber);
    const quint16 checksum = qChecksum(QByteArrayView(introduction));
    out << qint16(checksum);

    return writeConfirmedFrame(timeLeft(timeout, timer), introduction);
}

bool SingleApplicationPrivate::writeConfirmedFrame(int timeout, const QByteArray &payload)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << qint64(payload.size());
    // The receiver drops the connection on a length it will not take, so the payload waits for the
    // first acknowledgement. Both parts share one timeout.
    if (!writeWithAck(timeLeft(timeout, timer), header))
        return false;
    return writeWithAck(timeLeft(timeout, timer), payload);
}

bool SingleApplicationPrivate::writeWithAck(int timeout, const QByteArray &data)
{
    m_socket->write(data);
    m_socket->flush();
    // An acknowledgement may already be buffered, and waitForReadyRead() waits only for new data.
    if (m_socket->bytesAvailable() > 0 || m_socket->waitForReadyRead(timeout)) {
        m_socket->read(1);
        return true;
    }
    return false;
}

void SingleApplicationPrivate::slotConnectionEstablished()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if ((m_options & SingleApplication::PerUser) && !peerIsCurrentUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The entry must exist before readyRead can fire, since processFrames() ignores a socket
        // without one.
        m_connections.insert(socket, ClientConnection());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { processFrames(socket); });
        connect(socket, &QLocalSocket::aboutToClose, this, [this, socket] {
            if (socket->bytesAvailable() > 0)
                slotClientConnectionClosed(socket, m_connections.value(socket).instanceNumber);
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QLocalSocket::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_connections.remove(socket); });
    }
}

void SingleApplicationPrivate::processFrames(QLocalSocket *socket)
{
    // A well-behaved sender waits for each acknowledgement, so one frame
    // arrives at a time; whatever else arrived is taken frame by frame.
    for (;;) {
        // Looked up anew in each round, because a handler may drop the connection and its entry.
        const auto it = m_connections.constFind(socket);
        if (it == m_connections.constEnd() || socket->state() != QLocalSocket::ConnectedState)
            return;
        const quint8 stage = it->stage;
        switch (stage) {
        case AwaitInitLength:
            readFrameLength(socket, AwaitInitFrame);
            break;
        case AwaitInitFrame:
            readInitFrame(socket);
            break;
        case AwaitMessageLength:
            readFrameLength(socket, AwaitMessage);
            break;
        case AwaitMessage:
            slotDataAvailable(socket, it->instanceNumber);
            break;
        }
        const auto after = m_connections.constFind(socket);
        // An unchanged stage means the frame is still incomplete; the next readyRead comes back
        // here.
        if (after == m_connections.constEnd() || after->stage == stage)
            return;
        // An empty message is complete as soon as it is announced.
        const bool emptyMessage = after->stage == AwaitMessage && after->expectedLength == 0;
        if (socket->bytesAvailable() == 0 && !emptyMessage)
            return;
    }
}

bool SingleApplicationPrivate::readFrameLength(QLocalSocket *socket, ConnectionStage next)
{
    const auto it = m_connections.find(socket);
    // Fewer than 8 bytes are left in the socket until the rest arrives.
    if (it == m_connections.end() || socket->bytesAvailable() < qint64(sizeof(qint64)))
        return false;

    QDataStream in(socket);
    in.setVersion(streamVersion);
    qint64 length = 0;
    in >> length;
    const qint64 limit = next == AwaitInitFrame ? MaxIntroductionLength : MaxMessageLength;
    // Checked before the length is stored, so isFrameComplete() never waits for a frame beyond the
    // limit.
    if (in.status() != QDataStream::Ok || length < 0 || length > limit) {
        dropConnection(socket);
        return false;
    }
    it->expectedLength = length;
    it->stage = next;
    writeAck(socket);
    return true;
}

bool SingleApplicationPrivate::isFrameComplete(QLocalSocket *socket)
{
    const auto it = m_connections.constFind(socket);
    return it != m_connections.constEnd() && socket->bytesAvailable() >= it->expectedLength;
}

void SingleApplicationPrivate::readInitFrame(QLocalSocket *socket)
{
    if (!isFrameComplete(socket))
        return;
    const auto it = m_connections.find(socket);
    const QByteArray bytes = socket->read(it->expectedLength);

    QDataStream in(bytes);
    in.setVersion(streamVersion);
    QByteArray name;
    qint8 kind = 0;
    qint32 instance = 0;
    qint16 checksum = 0;
    in >> name >> kind >> instance >> checksum;

    const qsizetype end = name.indexOf('\0');
    const QString readName = QString::fromLatin1(end >= 0 ? name.left(end) : name);
    // chopped(2) needs at least two bytes, so the size is tested first. The checksum travels
    // signed: 0x9000 arrives as -28672, and the cast gives 36864 back.
    const bool valid = in.status() == QDataStream::Ok && readName == m_blockName && bytes.size() >= 2
        && quint16(checksum) == qChecksum(QByteArrayView(bytes).chopped(2));
    if (!valid) {
        dropConnection(socket);
        return;
    }

    // The entry is brought up to date before the signal, whose slots may run an event loop and
    // lose the connection.
    it->instanceNumber = quint32(instance);
    it->stage = AwaitMessageLength;
    if (kind == StartupConnection || (kind == SecondaryConnection && (m_options & SingleApplication::NotifySecondary)))
        emit m_owner->instanceStarted();
    writeAck(socket);
}

void SingleApplicationPrivate::writeAck(QLocalSocket *socket)
{
    // One byte is what the sender takes off per part, and flush() sends it at once because the
    // sender is blocked waiting.
    socket->putChar('\n');
    socket->flush();
}

void SingleApplicationPrivate::slotDataAvailable(QLocalSocket *socket, uint instanceNumber)
{
    // Only a connection that introduced itself and announced a frame sends
    // messages; bytes in any other stage are not one.
    const auto it = m_connections.find(socket);
    if (it == m_connections.end() || it->stage != AwaitMessage || !isFrameComplete(socket))
        return;
    const QByteArray message = socket->read(it->expectedLength);
    it->stage = AwaitMessageLength;
    // Directly connected receivers finish before the acknowledgement goes out, so a slow one can
    // make the sender time out although the message has arrived.
    emit m_owner->receivedMessage(instanceNumber, message);
    // A receiver may have let the connection go, and the socket with it; looking up the pointer
    // does not touch the socket.
    if (m_connections.contains(socket))
        writeAck(socket);
}

void SingleApplicationPrivate::slotClientConnectionClosed(QLocalSocket *socket, uint instanceNumber)
{
    // Takes a last message that was complete before the close; slotDataAvailable() ignores a
    // partial one.
    if (socket->bytesAvailable() > 0)
        slotDataAvailable(socket, instanceNumber);
}

void SingleApplicationPrivate::dropConnection(QLocalSocket *socket)
{
    // The entry goes first, so that signals sent by abort() find nothing to process. deleteLater()
    // is needed because this runs inside the socket's own readyRead handler.
    m_connections.remove(socket);
    socket->abort();
    socket->deleteLater();
}

bool SingleApplicationPrivate::peerIsCurrentUser(QLocalSocket *socket)
{
    // Permissions already keep other users out; the kernel's word on who is
    // at the other end settles it.
    ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::geteuid();
}
