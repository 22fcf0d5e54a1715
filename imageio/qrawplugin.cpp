#include "qrawplugin.h"

#include "rawiohandler.h"

#include <QStringList>

namespace {

QStringList rawPluginSuffixes()
{
    return { QStringLiteral("crw"), QStringLiteral("cr2"), QStringLiteral("cr3"), QStringLiteral("arw"),
        QStringLiteral("sr2"), QStringLiteral("srf"), QStringLiteral("nef"), QStringLiteral("nrw"),
        QStringLiteral("raf"), QStringLiteral("orf"), QStringLiteral("dng"), QStringLiteral("pef"),
        QStringLiteral("mrw"), QStringLiteral("x3f"), QStringLiteral("rw2"), QStringLiteral("raw") };
}

} // namespace

QImageIOPlugin::Capabilities QRawPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    // Plain TIFF files are left to Qt's TIFF plugin: naming "tif" or "tiff" here
    // would hand them to the camera decoder, which cannot read ordinary TIFFs.
    if (rawPluginSuffixes().contains(QLatin1String(format)))
        return CanRead;
    if (!format.isEmpty() || !device || !device->isReadable())
        return {};
    return RawIOHandler::probe(device) ? Capabilities(CanRead) : Capabilities();
}

QImageIOHandler *QRawPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new RawIOHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
