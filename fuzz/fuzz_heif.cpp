// Feeds arbitrary bytes through every reading entry of the HEIF handler.

#include "qheifhandler.h"

#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A static's initialiser runs once per process, so the logging rule is set on the first input
    // only.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("zt.imageio.*=false"));
        return true;
    }();
    Q_UNUSED(quiet);

    // The buffer points at this array and the handler at the buffer, so declaration order makes
    // destruction run handler first.
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    handler.canRead();
    handler.option(QImageIOHandler::Size);
    const int count = handler.imageCount();
    QImage image;
    if (handler.read(&image) && image.isNull())
        __builtin_trap(); // success must come with a picture
    // A count of 10 tries images 0 to 3; zero or less tries none.
    for (int i = 0; i < count && i < 4; ++i) {
        if (handler.jumpToImage(i) && handler.read(&image) && image.isNull())
            __builtin_trap();
    }
    return 0;
}
