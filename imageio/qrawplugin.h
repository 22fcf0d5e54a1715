#pragma once

#include <QImageIOPlugin>

// Factory of the read-only camera RAW handler (sixteen camera formats).
// Compiled in and registered as a static plugin; see staticimageplugins.h.
class QRawPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "rawplugin.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device, const QByteArray &format = QByteArray()) const override;
};
