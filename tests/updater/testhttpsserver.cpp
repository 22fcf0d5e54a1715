/*
 * Serves canned replies over TLS on the loopback interface. A connection gets its own socket and
 * byte buffer; once a full request head has arrived it is parsed, recorded and answered from the
 * route table. Small bodies are queued in one go, while large ones are fed in as the client drains
 * the socket. The work is driven by socket signals, so a test has to run the event loop, and
 * start() must come first because it supplies the certificate and key.
 */
#include "testhttpsserver.h"

#include <QHostAddress>
#include <QSslSocket>

#include <memory>

bool TestHttpsServer::start(const QSslCertificate &certificate, const QSslKey &key)
{
    m_certificate = certificate;
    m_key = key;
    // No port is given, so the system picks a free one; the address builders ask serverPort() for
    // it.
    return listen(QHostAddress::LocalHost);
}

QString TestHttpsServer::url(const QString &path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

QString TestHttpsServer::plainUrl(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

bool TestHttpsServer::wasRequested(const QString &path) const
{
    for (const Request &request : m_requests) {
        if (request.path == path)
            return true;
    }
    return false;
}

void TestHttpsServer::incomingConnection(qintptr handle)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    auto *buffer = new QByteArray;
    connect(socket, &QSslSocket::disconnected, socket, [socket, buffer] {
        delete buffer;
        socket->deleteLater();
    });
    connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer->left(end);
        buffer->remove(0, end + 4);
        answer(socket, head);
    });
    socket->startServerEncryption();
}

void TestHttpsServer::answer(QSslSocket *socket, const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.path = QString::fromLatin1(requestLine.value(1));
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "user-agent")
            request.userAgent = line.mid(colon + 1).trimmed();
    }
    m_requests.append(request);

    Response response;
    response.status = 404;
    response.body = "not found";
    response = m_routes.value(request.path, response);
    // The request is already recorded here, so a test can wait for it to arrive although no reply
    // follows.
    if (response.hang)
        return;

    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    for (const auto &header : response.headers)
        out += header.first + ": " + header.second + "\r\n";
    if (response.sendLength) {
        const qint64 length
            = response.body.size() + response.filler.size() * response.fillerRepeats + response.tail.size();
        out += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    out += "Connection: close\r\n\r\n";
    out += response.body;
    socket->write(out);
    if (response.fillerRepeats > 0) {
        streamFiller(socket, response);
        return;
    }
    socket->write(response.tail);
    socket->disconnectFromHost();
}

void TestHttpsServer::streamFiller(QSslSocket *socket, const Response &response)
{
    // Only a little is queued at a time, so the server holds next to nothing
    // of the body itself, however large it is.
    constexpr qint64 queued = 256 * 1024;
    // connect() keeps a copy of the lambda, and the direct call below uses another; both must
    // count down the same number.
    auto left = std::make_shared<qint64>(response.fillerRepeats);
    const auto refill = [socket, response, left] {
        // Unencrypted and encrypted bytes both wait in memory, so they count together. With filler
        // blocks of 64 KiB, about four are queued at a time.
        while (*left > 0 && socket->state() == QAbstractSocket::ConnectedState
            && socket->bytesToWrite() + socket->encryptedBytesToWrite() < queued) {
            socket->write(response.filler);
            --*left;
        }
        // The value -1 marks the end, so a later signal does not send the tail a second time.
        if (*left == 0) {
            *left = -1;
            socket->write(response.tail);
            socket->disconnectFromHost();
        }
    };
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, refill);
    refill();
}
