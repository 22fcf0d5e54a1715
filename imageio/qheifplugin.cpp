/*
 * Tells Qt whether the HEIF handler can serve a format name or a device, and creates that handler
 * with both already set.
 */
#include "qheifplugin.h"

#include "qheifhandler.h"

QImageIOPlugin::Capabilities QHeifPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    // Format names are matched exactly: Qt lower-cases suffixes before asking.
    const bool known = format == "heic" || format == "heics" || format == "heif" || format == "heifs";
    if (!format.isEmpty() && !known)
        return {};
    if (!device)
        return known ? Capabilities(CanRead | CanWrite) : Capabilities();

    Capabilities caps;
    // Reading depends on the content even under a known name, whereas writing needs only a
    // writable device, also when no format is named.
    if (device->isReadable() && QHeifHandler::detectHeifFormat(device) != 0)
        caps |= CanRead;
    if (device->isWritable())
        caps |= CanWrite;
    return caps;
}

QImageIOHandler *QHeifPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new QHeifHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
