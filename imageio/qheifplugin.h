#pragma once

#include <QImageIOPlugin>

// Factory of the HEIF family reader and writer (single images "heic"/"heif",
// sequences "heics"/"heifs"). Compiled in and registered as a static plugin; see
// staticimageplugins.h.
class QHeifPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "heifplugin.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device, const QByteArray &format = QByteArray()) const override;
};
