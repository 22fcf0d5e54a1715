// Feeds arbitrary bytes through the RAW handler's preview and develop paths.

#include "rawiohandler.h"

#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("zt.imageio.*=false"));
        return true;
    }();
    Q_UNUSED(quiet);

    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RawIOHandler handler;
    handler.setDevice(&buffer);
    if (!handler.canRead())
        return 0;
    const QSize full = handler.option(QImageIOHandler::Size).toSize();
    // Keep developing cheap: huge declared sensors only exercise the preview.
    const QSize cell(64, 48);
    handler.setOption(QImageIOHandler::ScaledSize, cell);
    QImage image;
    // A preview is fitted into the cell with its own shape.
    if (handler.read(&image) && image.size() != image.size().scaled(cell, Qt::KeepAspectRatio))
        __builtin_trap();
    if (qint64(full.width()) * full.height() <= 4'000'000) {
        handler.setOption(QImageIOHandler::ScaledSize, QSize());
        if (handler.read(&image) && image.size() != full)
            __builtin_trap();
    }
    return 0;
}
