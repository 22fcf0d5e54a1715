#include "replysizelimit.h"

#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcReplySizeLimit, "zt.updater.limit")

namespace ReplySizeLimit {

namespace {

void abortTooLarge(QNetworkReply *reply, qint64 size, qint64 maximum)
{
    qCWarning(lcReplySizeLimit).nospace() << "aborting " << reply->url().toDisplayString() << ": " << size
                                          << " bytes, more than the " << maximum << " allowed";
    reply->abort();
}

} // namespace

void apply(QNetworkReply *reply, qint64 maximum)
{
    // The network layer stops reading from the connection once this much waits
    // unread, so little more than the limit is ever held.
    reply->setReadBufferSize(maximum + 1);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maximum] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > maximum)
            abortTooLarge(reply, announced, maximum);
    });
    // Progress reports are spaced in time, and a fast connection delivers
    // megabytes between two; every arrival is looked at instead.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maximum] {
        if (reply->bytesAvailable() > maximum)
            abortTooLarge(reply, reply->bytesAvailable(), maximum);
    });
}

} // namespace ReplySizeLimit
