// A small program that starts through the single-instance guard, for the tests
// that need several real processes. Usage:
//   singleapphelper TAG [--secondary] [--notify] [--send TEXT]
//   singleapphelper --hold NAME
// TAG becomes the guard's user data, so each test gets an identity of its own.
// A primary prints "primary PID", then "started" for each newcomer and
// "message ID HEX" for each message, and quits on "quit" or the end of its
// input. A secondary prints "secondary NUMBER" (and "sent" or "not sent").
// With --hold, run by another account, it takes NAME in every place all
// accounts share, without the guard: a shared-memory block marked as held by
// a running primary and a local server open to everyone. It prints "holding
// SOCKET", then "connection" and "received" as clients come and write.
#include "singleapplication.h"
#include "singleapplicationprivate.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void quitOnInput(QCoreApplication &app, QSocketNotifier &input)
{
    QObject::connect(&input, &QSocketNotifier::activated, [&app] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0 || QByteArray(buffer, n).contains("quit"))
            app.quit();
    });
}

int hold(int argc, char **argv, const QString &name)
{
    QCoreApplication app(argc, argv);
    QSharedMemory memory(name);
    if (!memory.create(sizeof(InstanceBlock)) && !memory.attach()) {
        say("cannot hold the block: " + memory.errorString().toUtf8());
        return 1;
    }
    memory.lock();
    auto *block = static_cast<InstanceBlock *>(memory.data());
    block->primaryRunning = true;
    block->secondaryCount = 0;
    block->primaryPid = app.applicationPid();
    qstrncpy(block->primaryUser, qgetenv("USER").constData(), sizeof block->primaryUser);
    block->checksum = qChecksum(QByteArrayView(static_cast<const char *>(memory.constData()), 144));
    memory.unlock();

    QLocalServer server;
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    if (!server.listen(name)) {
        say("cannot hold the server: " + server.errorString().toUtf8());
        return 1;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [&server] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            say("connection");
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                socket->readAll();
                say("received");
            });
        }
    });
    say("holding " + server.fullServerName().toUtf8());
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    quitOnInput(app, input);
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--hold")
        return hold(argc, argv, QString::fromUtf8(argv[2]));

    QByteArray tag;
    QByteArray send;
    bool secondary = false;
    bool notify = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--secondary")
            secondary = true;
        else if (arg == "--notify")
            notify = true;
        else if (arg == "--send" && i + 1 < argc)
            send = argv[++i];
        else
            tag = arg;
    }

    SingleApplication::Options options = SingleApplication::PerUser;
    if (notify)
        options |= SingleApplication::NotifySecondary;
    SingleApplication app(argc, argv, secondary, options, 1000, QString::fromUtf8(tag));

    if (app.isSecondaryInstance()) {
        say("secondary " + QByteArray::number(app.instanceNumber()));
        if (!send.isEmpty())
            say(app.sendMessageToPrimary(send, 1000) ? "sent" : "not sent");
        return 0;
    }

    say("primary " + QByteArray::number(app.applicationPid()));
    QObject::connect(&app, &SingleApplication::instanceStarted, [] { say("started"); });
    QObject::connect(&app, &SingleApplication::receivedMessage,
        [](uint id, const QByteArray &message) { say("message " + QByteArray::number(id) + ' ' + message.toHex()); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    quitOnInput(app, input);
    return app.exec();
}
