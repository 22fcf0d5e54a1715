#pragma once

#include "singleapplication.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>

class PrivateSharedMemory;
class QLocalServer;
class QLocalSocket;

// The shared block every instance of one identity sees, in native byte order.
struct InstanceBlock
{
    bool primaryRunning; // a primary instance holds the server
    quint32 secondaryCount; // secondary instances that kept running
    qint64 primaryPid; // -1 when there is no primary
    char primaryUser[128]; // UTF-8, NUL-terminated
    quint16 checksum; // over the 144 bytes before it
};
static_assert(sizeof(InstanceBlock) == 152);
static_assert(offsetof(InstanceBlock, secondaryCount) == 4);
static_assert(offsetof(InstanceBlock, primaryPid) == 8);
static_assert(offsetof(InstanceBlock, primaryUser) == 16);
static_assert(offsetof(InstanceBlock, checksum) == 144);

class SingleApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    enum ConnectionKind : qint8 {
        StartupConnection = 1, // a new process that will exit
        SecondaryConnection = 2, // a secondary instance that keeps running
        MessageConnection = 3, // a secondary connecting to send a message
    };

    enum ConnectionStage : quint8 {
        AwaitInitLength = 0,
        AwaitInitFrame = 1,
        AwaitMessageLength = 2,
        AwaitMessage = 3,
    };

    struct ClientConnection
    {
        qint64 expectedLength = 0;
        quint32 instanceNumber = 0;
        quint8 stage = AwaitInitLength;
    };

    // Frames above these sizes are not what an instance sends: the connection
    // is dropped before anything is buffered for them.
    static constexpr qint64 MaxIntroductionLength = 1024;
    static constexpr qint64 MaxMessageLength = 4 * 1024 * 1024;

    explicit SingleApplicationPrivate(SingleApplication *owner);
    ~SingleApplicationPrivate() override;

    static QString userName();
    static void sleepRandomly();
    // The folder the block and the socket live in, which only this user can
    // enter; empty when there is none.
    static QString privateFolder();
    static bool isPrivateFolder(const QString &path);

    void addUserData(const QString &data);
    void computeBlockName();
    // The block's file and the server's socket in the private folder, both
    // named by the block name; empty without a private folder.
    QString blockPath() const;
    QString socketPath() const;
    InstanceBlock *block() const;
    quint16 blockChecksum() const;
    void resetBlock();
    void startAsPrimary();
    void startAsSecondary();
    bool primaryProcessGone() const;

    bool connectToPrimaryInstance(int timeout, ConnectionKind kind);
    bool writeConfirmedFrame(int timeout, const QByteArray &payload);
    bool writeWithAck(int timeout, const QByteArray &data);

    bool readFrameLength(QLocalSocket *socket, ConnectionStage next);
    bool isFrameComplete(QLocalSocket *socket);
    void readInitFrame(QLocalSocket *socket);
    void writeAck(QLocalSocket *socket);

    SingleApplication *m_owner;
    PrivateSharedMemory *m_memory = nullptr;
    QLocalSocket *m_socket = nullptr;
    QLocalServer *m_server = nullptr;
    quint32 m_instanceNumber = 0;
    QString m_blockName;
    QString m_folder;
    int m_options = 0;
    QMap<QLocalSocket *, ClientConnection> m_connections;
    QStringList m_userData;

public slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket *socket, uint instanceNumber);
    void slotClientConnectionClosed(QLocalSocket *socket, uint instanceNumber);

private:
    void processFrames(QLocalSocket *socket);
    void dropConnection(QLocalSocket *socket);
    static bool peerIsCurrentUser(QLocalSocket *socket);
};
