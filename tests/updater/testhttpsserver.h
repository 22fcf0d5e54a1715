#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

// A loopback HTTPS server for the updater tests: each path answers with a
// canned response; the requests it saw are recorded.
class TestHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        // A body far larger than a test wants to hold: after body, filler is
        // sent fillerRepeats times, then tail, each part as the client takes it.
        QByteArray filler;
        qint64 fillerRepeats = 0;
        QByteArray tail;
        QList<QPair<QByteArray, QByteArray>> headers;
        // Without a length the body runs until the connection closes, so the
        // client cannot know the total size.
        bool sendLength = true;
        // Never answer: the request stays open until the client gives up.
        bool hang = false;
    };

    struct Request
    {
        // The request target as sent: the path with its query.
        QString path;
        QByteArray userAgent;
    };

    using QTcpServer::QTcpServer;

    // Listens on 127.0.0.1 with the given certificate and key.
    bool start(const QSslCertificate &certificate, const QSslKey &key);

    void setRoute(const QString &path, const Response &response) { m_routes.insert(path, response); }
    // "https://127.0.0.1:<port><path>"
    QString url(const QString &path) const;
    // The same address with "http:", which this server does not speak.
    QString plainUrl(const QString &path) const;

    QList<Request> requests() const { return m_requests; }
    bool wasRequested(const QString &path) const;

protected:
    void incomingConnection(qintptr handle) override;

private:
    void answer(class QSslSocket *socket, const QByteArray &head);
    void streamFiller(QSslSocket *socket, const Response &response);

    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QString, Response> m_routes;
    QList<Request> m_requests;
};
