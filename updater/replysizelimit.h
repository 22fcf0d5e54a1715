#pragma once

#include <QtGlobal>

class QNetworkReply;

// Keeps a network reply from growing past a size: a reply whose headers
// announce more, or that delivers more, is aborted (OperationCanceledError)
// as the data arrives, and no more than about that size is ever buffered.
namespace ReplySizeLimit {

// Call right after the request is made, before the event loop runs.
void apply(QNetworkReply *reply, qint64 maximum);

} // namespace ReplySizeLimit
